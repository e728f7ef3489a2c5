#pragma once

#include <QList>
#include <QMutex>
#include <QString>
#include <QUrl>
#include <atomic>
#include <memory>

#include "core/models/Models.h"
#include "scanner/ScanPhases.h"

namespace ScannerTest {

// A door a phase's worker waits at until the test opens it, or until the scan is cancelled (the worker
// then returns its result anyway, as a real engine returns what it has).
class Gate {
public:
    explicit Gate(bool open = true) : open_(open) {}
    void open() { open_ = true; }
    void close() { open_ = false; }
    void waitOnWorker() const;

private:
    std::atomic<bool> open_;
};

// What the scripted engines hand back and what they were given.
struct Script {
    Gate volumeGate, cardsGate, bloatsGate, appsGate;
    DiskOverview overview{QStringLiteral("Scripted"), 1000, 400, 10};
    QList<SafeCacheRuleCard> cards;
    QList<ProjectBloatItem> bloats;
    QList<InstalledAppItem> apps;
    FileSurveyResult survey;

    std::atomic<int> volumeCalls = 0, cardsCalls = 0, bloatsCalls = 0, appsCalls = 0, surveyCalls = 0;
    QMutex mutex;
    QStringList trashDirsMeasured;
    QList<QUrl> cardRoots;
    QStringList realHomePaths;
    QList<QUrl> appHomes;
    QSet<QString> namesGivenToSurvey;
    QList<SafeCacheRuleCard> cardsGivenToSurvey;
    QList<ProjectBloatItem> bloatsGivenToSurvey;
    QSet<QString> ignoredSetGiven;
    std::optional<DupKeepPolicy> policyGiven;
};

// Engines that answer from `script` (shared with the workers, so it outlives the scanner).
ScanPhases scriptedPhases(const std::shared_ptr<Script>& script);

// Model values for scripts.
CacheSubItem subItemAt(const QString& path, qint64 size);
SafeCacheRuleCard cardOf(const QString& id, const QList<CacheSubItem>& items);
ProjectBloatItem bloatAt(const QString& path, qint64 size);
InstalledAppItem appAt(const QString& path, const QString& name, qint64 appSize, const QList<QUrl>& leftovers,
                       qint64 leftoverSize, bool orphanOnly = false);
LargeFileItem largeFileAt(const QString& path, qint64 size);
DuplicateFileMember copyAt(const QString& path, qint64 size, Date modified);
DuplicateFileGroup groupOf(const QString& id, const QList<DuplicateFileMember>& members);

}  // namespace ScannerTest
