#include "scanner/StorageScanner.h"

#include <QCoreApplication>

#include "core/access/SandboxAccessManager.h"
#include "core/history/PurgeHistoryStore.h"
#include "core/measure/DirectoryMeasure.h"
#include "core/text/DefaultLocale.h"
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

StorageScanner::StorageScanner(QObject* parent)
    : StorageScanner(StorageScannerEnvironment::current(), parent) {}

StorageScanner::StorageScanner(StorageScannerEnvironment environment, QObject* parent)
    : QObject(parent), environment_(std::move(environment)), historyWrites_(this, environment_.saveHistory) {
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

StorageScanner::~StorageScanner() {
    // A running scan's workers finish on their own; nothing of theirs is published any more.
    if (activeScanTask_) activeScanTask_->request_stop();
}

void StorageScanner::loadStoredSettings() {
    // An unknown stored policy is left in place, untouched, and the default applies.
    if (const auto stored = UserDefaults::string(dupKeepPolicyKey)) {
        if (const auto policy = dupKeepPolicyFromRawValue(*stored)) setDupKeepPolicy(*policy);
    }
    // Written back so the key exists after the first start, in the form it is written in. Already stored
    // so, the file is left alone: writing it syncs it to disk, on every start, before the window shows.
    const std::optional<QString> stored = UserDefaults::string(useTrashByDefaultKey);
    if (stored == QStringLiteral("true") || stored == QStringLiteral("false")) {
        if (assign(moveToTrashByDefault_, *stored == QStringLiteral("true"))) emit settingsChanged();
        return;
    }
    setMoveToTrashByDefault(UserDefaults::boolean(useTrashByDefaultKey).value_or(true));
}

void StorageScanner::loadPurgeHistory() {
    // The history file lives in the real home's data home, next to its Trash.
    const PurgeHistoryStore::LoadedHistory loaded = PurgeHistoryStore::loadHistory(environment_.dataHome);
    recentPurgeRecords_ = loaded.records;
    // Say what is true: the rest can be restored only when there is a rest. A journal that cannot be read
    // may hold records too: said here, once; it is left as it is, and no save fails for it.
    if (loaded.partlyUnreadable || loaded.journalError != 0) {
        setCleaningBanner(CleaningBanner::of(loaded.records.isEmpty() ? CleaningBanner::Kind::historyUnreadable
                                                                      : CleaningBanner::Kind::historyPartlyUnreadable));
    }
    historyBase_ = loaded.base;
    // A purge or a restore that never ended left its journal: write what it says into the history file now,
    // off the main thread (the window is being built).
    if (loaded.journalsLeftBehind) {
        saveHistory();
        // Made before the process goes, should it quit at once.
        if (QCoreApplication* application = QCoreApplication::instance()) {
            connect(application, &QCoreApplication::aboutToQuit, this, [this] { historyWrites_.waitForAll(); });
        }
    }
}

QString StorageScanner::bi(const QString& en, const QString& zhHans, std::optional<QString> zhHant,
                              std::optional<QString> ja) {
    return DefaultLocale::bi(en, zhHans, std::move(zhHant), std::move(ja));
}

qint64 StorageScanner::directorySize(const QUrl& url, int maxDepth) {
    return DirectoryMeasure::directorySize(url, maxDepth);
}

QStringList StorageScanner::buildTopContentPreview(const QUrl& url) {
    return DirectoryMeasure::buildTopContentPreview(url);
}

DiskOverview StorageScanner::queryDiskOverview(const QString& trashFilesDir) {
    return DiskOverviewQuery::query(trashFilesDir);
}

void StorageScanner::publishResults(ResultLists lists) {
    if (resultsBatchDepth_ > 0) {
        heldResults_ |= lists;
        return;
    }
    emit resultsChanged(lists);
}

StorageScanner::ResultsBatch::~ResultsBatch() {
    if (--scanner_.resultsBatchDepth_ > 0 || !scanner_.heldResults_) return;
    const ResultLists lists = scanner_.heldResults_;
    scanner_.heldResults_ = {};
    emit scanner_.resultsChanged(lists);
}

void StorageScanner::publishList(ResultList list, ListChange change) {
    if (change == ListChange::selection) {
        emit selectionChanged(list);
    } else {
        publishResults(list);
    }
}

void StorageScanner::setOverview(const DiskOverview& value) {
    if (assign(overview_, value)) emit overviewChanged();
}
void StorageScanner::setRuleCards(const QList<SafeCacheRuleCard>& value, ListChange change) {
    if (!assign(ruleCards_, value)) return;
    masterSmartCleanBytes_.reset();
    publishList(ResultList::ruleCards, change);
}
void StorageScanner::setProjectBloats(const QList<ProjectBloatItem>& value, ListChange change) {
    if (!assign(projectBloats_, value)) return;
    masterSmartCleanBytes_.reset();
    publishList(ResultList::projectBloats, change);
}
void StorageScanner::setDuplicateGroups(const QList<DuplicateFileGroup>& value, ListChange change) {
    if (!assign(duplicateGroups_, value)) return;
    masterSmartCleanBytes_.reset();
    publishList(ResultList::duplicateGroups, change);
}
void StorageScanner::setSunburstSlices(const QList<SunburstSlice>& value) {
    if (assign(sunburstSlices_, value)) publishResults(ResultList::sunburstSlices);
}
void StorageScanner::setLargeFiles(const QList<LargeFileItem>& value, ListChange change) {
    if (!assign(largeFiles_, value)) return;
    masterSmartCleanBytes_.reset();
    publishList(ResultList::largeFiles, change);
}
void StorageScanner::setInstalledApps(const QList<InstalledAppItem>& value, ListChange change) {
    if (assign(installedApps_, value)) publishList(ResultList::installedApps, change);
}
void StorageScanner::setScanUnreadableFolders(qint64 value) {
    if (assign(scanUnreadableFolders_, value)) emit scanStatusChanged();
}
void StorageScanner::setRecentPurgeRecords(const QList<PurgeHistoryRecord>& value) {
    if (assign(recentPurgeRecords_, value)) emit historyChanged();
}
void StorageScanner::setIsScanning(bool value) {
    if (assign(isScanning_, value)) emit scanStatusChanged();
}
void StorageScanner::setScanProgress(double value) {
    if (assign(scanProgress_, value)) emit scanStatusChanged();
}
void StorageScanner::setCurrentScanningPath(const QString& value) {
    if (assign(currentScanningPath_, value)) emit scanStatusChanged();
}
void StorageScanner::setScanStatusText(const QString& value) {
    if (assign(scanStatusText_, value)) emit scanStatusChanged();
}
void StorageScanner::setLastPurgeBanner(const std::optional<QString>& value) {
    if (assign(lastPurgeBanner_, value)) emit bannerChanged();
}
void StorageScanner::showBanner(const QString& text) { setLastPurgeBanner(text); }
void StorageScanner::dismissBanner() { setLastPurgeBanner(std::nullopt); }
void StorageScanner::setIsPurgingAnimation(bool value) {
    if (assign(isPurgingAnimation_, value)) emit cleaningChanged();
}
void StorageScanner::setPurgeProgress(double value) {
    if (assign(purgeProgress_, value)) emit purgeProgressChanged();
}
void StorageScanner::setPurgeCurrentItemName(const QString& value) {
    if (assign(purgeCurrentItemName_, value)) emit purgeProgressChanged();
}
void StorageScanner::setPurgeProcessedCount(int value) {
    if (assign(purgeProcessedCount_, value)) emit purgeProgressChanged();
}
void StorageScanner::setPurgeTotalCount(int value) {
    if (assign(purgeTotalCount_, value)) emit purgeProgressChanged();
}
void StorageScanner::setPurgeFreedSoFarBytes(qint64 value) {
    if (assign(purgeFreedSoFarBytes_, value)) emit purgeProgressChanged();
}
void StorageScanner::setCleaningWorkKind(CleaningWorkKind value) {
    if (assign(cleaningWorkKind_, value)) emit purgeProgressChanged();
}
void StorageScanner::setLastFreedBytes(qint64 value) {
    if (assign(lastFreedBytes_, value)) emit cleaningChanged();
}
void StorageScanner::setLastSkippedCount(int value) {
    if (assign(lastSkippedCount_, value)) emit cleaningChanged();
}
void StorageScanner::setSessionTotalFreedBytes(qint64 value) {
    if (assign(sessionTotalFreedBytes_, value)) emit cleaningChanged();
}

void StorageScanner::setDupKeepPolicy(DupKeepPolicy value) {
    const bool differs = assign(dupKeepPolicy_, value);
    UserDefaults::setString(dupKeepPolicyKey, rawValue(value));
    if (differs) emit settingsChanged();
}

void StorageScanner::setMoveToTrashByDefault(bool value) {
    const bool differs = assign(moveToTrashByDefault_, value);
    UserDefaults::setBool(useTrashByDefaultKey, value);
    if (differs) emit settingsChanged();
}

QString StorageScanner::realHomePath() const {
    return accessManager_ ? accessManager_->realHomeURL().path() : homeURL_.path();
}
