#include "scanner/MacStorageScanner.h"

#include "core/access/SandboxAccessManager.h"
#include "core/history/MacPurgeHistoryStore.h"
#include "core/history/PendingHistoryJournal.h"
#include "core/measure/DirectoryMeasure.h"
#include "core/text/MacDefaultLocale.h"
#include "platform/UserDefaults.h"
#include "scan/overview/DiskOverviewQuery.h"

namespace {

// Assigns and reports whether anything changed.
template <typename T>
bool assign(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
}

}  // namespace

MacStorageScanner::MacStorageScanner(QObject* parent)
    : MacStorageScanner(MacStorageScannerEnvironment::current(), parent) {}

MacStorageScanner::MacStorageScanner(MacStorageScannerEnvironment environment, QObject* parent)
    : QObject(parent), environment_(std::move(environment)) {
    overview_ = DiskOverview{DiskOverviewQuery::fallbackVolumeName(), 0, 0, 0};
    currentScanningPath_ = bi(QStringLiteral("Ready"), QStringLiteral("就绪"), QStringLiteral("就緒"),
                              QStringLiteral("準備完了"));
    scanStatusText_ = bi(QStringLiteral("Auditing local caches, developer artifacts & duplicates 100% offline..."),
                         QStringLiteral("100% 本地离线核验纯缓存、闲置构建与重复文件..."),
                         QStringLiteral("100% 本地離線核驗純快取、閒置構建與重複檔案..."),
                         QStringLiteral("キャッシュ・不要ビルド・重複ファイルを100%ローカルで検査..."));

    // Creating the access manager restores the stored folder grants before anything reads them.
    if (environment_.accessManager) accessManager_ = environment_.accessManager();
    homeURL_ = environment_.homeURL;
    loadStoredSettings();
    loadPurgeHistory();
}

MacStorageScanner::~MacStorageScanner() {
    // A running scan's workers finish on their own; nothing of theirs is published any more.
    if (activeScanTask_) activeScanTask_->request_stop();
}

void MacStorageScanner::loadStoredSettings() {
    // An unknown stored policy is left in place, untouched, and the default applies.
    if (const auto stored = UserDefaults::string(dupKeepPolicyKey)) {
        if (const auto policy = dupKeepPolicyFromRawValue(*stored)) setDupKeepPolicy(*policy);
    }
    // Written back in every case, so the key exists after the first start.
    setMoveToTrashByDefault(UserDefaults::boolean(useTrashByDefaultKey).value_or(true));
}

void MacStorageScanner::loadPurgeHistory() {
    // The history file lives in the real home's data home, next to its Trash.
    recentPurgeRecords_ = MacPurgeHistoryStore::loadRecords(environment_.dataHome);
    // A purge that never ended left its records in the journal: write them into the history file now.
    if (PendingHistoryJournal::exists(environment_.dataHome)) saveHistory();
}

QString MacStorageScanner::bi(const QString& en, const QString& zhHans, std::optional<QString> zhHant,
                              std::optional<QString> ja) {
    return MacDefaultLocale::bi(en, zhHans, std::move(zhHant), std::move(ja));
}

qint64 MacStorageScanner::directorySize(const QUrl& url, int maxDepth) {
    return DirectoryMeasure::directorySize(url, maxDepth);
}

QStringList MacStorageScanner::buildTopContentPreview(const QUrl& url) {
    return DirectoryMeasure::buildTopContentPreview(url);
}

DiskOverview MacStorageScanner::queryDiskOverview(const QString& trashFilesDir) {
    return DiskOverviewQuery::query(trashFilesDir);
}

void MacStorageScanner::setOverview(const DiskOverview& value) {
    if (assign(overview_, value)) emit changed();
}
void MacStorageScanner::setRuleCards(const QList<SafeCacheRuleCard>& value) {
    if (assign(ruleCards_, value)) emit changed();
}
void MacStorageScanner::setProjectBloats(const QList<ProjectBloatItem>& value) {
    if (assign(projectBloats_, value)) emit changed();
}
void MacStorageScanner::setDuplicateGroups(const QList<DuplicateFileGroup>& value) {
    if (assign(duplicateGroups_, value)) emit changed();
}
void MacStorageScanner::setSunburstSlices(const QList<SunburstSlice>& value) {
    if (assign(sunburstSlices_, value)) emit changed();
}
void MacStorageScanner::setLargeFiles(const QList<LargeFileItem>& value) {
    if (assign(largeFiles_, value)) emit changed();
}
void MacStorageScanner::setInstalledApps(const QList<InstalledAppItem>& value) {
    if (assign(installedApps_, value)) emit changed();
}
void MacStorageScanner::setRecentPurgeRecords(const QList<PurgeHistoryRecord>& value) {
    if (assign(recentPurgeRecords_, value)) emit changed();
}
void MacStorageScanner::setIsScanning(bool value) {
    if (assign(isScanning_, value)) emit changed();
}
void MacStorageScanner::setScanProgress(double value) {
    if (assign(scanProgress_, value)) emit changed();
}
void MacStorageScanner::setCurrentScanningPath(const QString& value) {
    if (assign(currentScanningPath_, value)) emit changed();
}
void MacStorageScanner::setScanStatusText(const QString& value) {
    if (assign(scanStatusText_, value)) emit changed();
}
void MacStorageScanner::setLastPurgeBanner(const std::optional<QString>& value) {
    if (assign(lastPurgeBanner_, value)) emit changed();
}
void MacStorageScanner::setIsPurgingAnimation(bool value) {
    if (assign(isPurgingAnimation_, value)) emit changed();
}
void MacStorageScanner::setPurgeProgress(double value) {
    if (assign(purgeProgress_, value)) emit changed();
}
void MacStorageScanner::setPurgeCurrentItemName(const QString& value) {
    if (assign(purgeCurrentItemName_, value)) emit changed();
}
void MacStorageScanner::setPurgeProcessedCount(int value) {
    if (assign(purgeProcessedCount_, value)) emit changed();
}
void MacStorageScanner::setPurgeTotalCount(int value) {
    if (assign(purgeTotalCount_, value)) emit changed();
}
void MacStorageScanner::setPurgeFreedSoFarBytes(qint64 value) {
    if (assign(purgeFreedSoFarBytes_, value)) emit changed();
}
void MacStorageScanner::setLastFreedBytes(qint64 value) {
    if (assign(lastFreedBytes_, value)) emit changed();
}
void MacStorageScanner::setLastSkippedCount(int value) {
    if (assign(lastSkippedCount_, value)) emit changed();
}
void MacStorageScanner::setSessionTotalFreedBytes(qint64 value) {
    if (assign(sessionTotalFreedBytes_, value)) emit changed();
}

void MacStorageScanner::setDupKeepPolicy(DupKeepPolicy value) {
    const bool differs = assign(dupKeepPolicy_, value);
    UserDefaults::setString(dupKeepPolicyKey, rawValue(value));
    if (differs) emit changed();
}

void MacStorageScanner::setMoveToTrashByDefault(bool value) {
    const bool differs = assign(moveToTrashByDefault_, value);
    UserDefaults::setBool(useTrashByDefaultKey, value);
    if (differs) emit changed();
}

QString MacStorageScanner::realHomePath() const {
    return accessManager_ ? accessManager_->realHomeURL().path() : homeURL_.path();
}
