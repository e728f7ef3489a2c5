#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "core/models/Models.h"
#include "scanner/StorageScanner.h"

// Test-only: places fixture values into a scanner's published fields, which only the scanner's own
// operations assign in the program. Each assignment publishes like the scanner's would (a list as a
// change of contents), so the views under test follow it.
class ScannerTestAccess {
public:
    explicit ScannerTestAccess(StorageScanner& scanner) : scanner_(scanner) {}

    void setOverview(const DiskOverview& value) { scanner_.setOverview(value); }
    void setRuleCards(const QList<SafeCacheRuleCard>& value) { scanner_.setRuleCards(value); }
    void setProjectBloats(const QList<ProjectBloatItem>& value) { scanner_.setProjectBloats(value); }
    void setDuplicateGroups(const QList<DuplicateFileGroup>& value) { scanner_.setDuplicateGroups(value); }
    void setSunburstSlices(const QList<SunburstSlice>& value) { scanner_.setSunburstSlices(value); }
    void setLargeFiles(const QList<LargeFileItem>& value) { scanner_.setLargeFiles(value); }
    void setInstalledApps(const QList<InstalledAppItem>& value) { scanner_.setInstalledApps(value); }
    void setRecentPurgeRecords(const QList<PurgeHistoryRecord>& value) { scanner_.setRecentPurgeRecords(value); }
    void setIsScanning(bool value) { scanner_.setIsScanning(value); }
    void setScanProgress(double value) { scanner_.setScanProgress(value); }
    void setCurrentScanningPath(const QString& value) { scanner_.setCurrentScanningPath(value); }
    void setScanStatusText(const QString& value) { scanner_.setScanStatusText(value); }
    void setLastPurgeBanner(const std::optional<QString>& value) { scanner_.setLastPurgeBanner(value); }
    void setIsPurgingAnimation(bool value) { scanner_.setIsPurgingAnimation(value); }
    void setPurgeTotalCount(int value) { scanner_.setPurgeTotalCount(value); }
    void setPurgeProcessedCount(int value) { scanner_.setPurgeProcessedCount(value); }
    void setPurgeCurrentItemName(const QString& value) { scanner_.setPurgeCurrentItemName(value); }
    void setLastFreedBytes(qint64 value) { scanner_.setLastFreedBytes(value); }
    void setSessionTotalFreedBytes(qint64 value) { scanner_.setSessionTotalFreedBytes(value); }
    // History writes asked for whose outcome the scanner has not taken yet.
    int historyWritesPending() const { return scanner_.historyWrites_.pending(); }

private:
    StorageScanner& scanner_;
};
