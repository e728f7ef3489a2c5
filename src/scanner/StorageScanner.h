#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

#include "clean/banner/CleaningBanner.h"
#include "core/text/LanguageTexts.h"
#include "clean/purge/PurgeItem.h"
#include "clean/purge/PurgeSkipRules.h"
#include "clean/restore/RestoreRun.h"
#include "core/guard/RunningAppGuard.h"
#include "core/history/PurgeHistoryStore.h"
#include "core/history/SafeRestoreOutcome.h"
#include "core/models/Models.h"
#include "core/models/ResultLists.h"
#include "platform/Cancellation.h"
#include "platform/WhenFinished.h"
#include "platform/trash/PlatformTrash.h"
#include "scanner/CleaningWork.h"
#include "scanner/HistoryFileWrite.h"
#include "scanner/HistoryWrites.h"
#include "scanner/LatestStep.h"
#include "scanner/ReadOnce.h"
#include "scanner/StorageScannerEnvironment.h"

// The engine object of the main window: the results of the last scan, the progress of the running scan
// and purge, the purge history, the session's byte counts and the two stored settings. It lives on the
// main thread and publishes by concern: each change of a published field emits the one signal of its
// concern (see "signals" below), so that a view connects to what it shows and nothing else. Only the
// scanner's own operations assign fields; tests place fixture values through ScannerTestAccess
// (tests/support). Heavy work runs on pool workers that get copies and hand values back; a worker never
// touches the scanner.
//
// The class is split by concern over several source files:
//   StorageScannerState.cpp  construction, published fields, stored settings
//   ScanRun.cpp                 start, cancel, restart, clear, the phases of a scan
//   DiskOverviewRefresh.cpp     the volume figures outside a scan
//   Totals.cpp                  scanned totals and the reclaimable total
//   and, on the cleaning side: Purge.cpp, CleaningHistory.cpp, ItemActions.cpp, UndoRestore.cpp,
//   TrashEmptying.cpp, Selection.cpp, PurgeCommands.cpp, Pruning.cpp.
class QTimer;
namespace PurgeBatches {
struct RemovalCommand;
struct Batch;
}

class StorageScanner : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isScanning READ isScanning NOTIFY scanStatusChanged)
    Q_PROPERTY(double scanProgress READ scanProgress NOTIFY scanStatusChanged)
    Q_PROPERTY(QString currentScanningPath READ currentScanningPath NOTIFY scanStatusChanged)
    Q_PROPERTY(QString scanStatusText READ scanStatusText NOTIFY scanStatusChanged)
    Q_PROPERTY(bool isPurgingAnimation READ isPurgingAnimation NOTIFY cleaningChanged)
    Q_PROPERTY(double purgeProgress READ purgeProgress NOTIFY purgeProgressChanged)
    Q_PROPERTY(bool moveToTrashByDefault READ moveToTrashByDefault WRITE setMoveToTrashByDefault NOTIFY settingsChanged)

public:
    using RunningAppsSnapshot = RunningAppGuard::RunningAppsSnapshot;

    // What the running (or last) cleaning job does; the purge card words its progress by it.
    enum class CleaningWorkKind { purge, trashEmptying, restore };

    // Settings keys.
    static inline const QString dupKeepPolicyKey = QStringLiteral("Kestrale.DupKeepPolicy");
    static inline const QString useTrashByDefaultKey = QStringLiteral("Kestrale.UseTrashByDefault");

    // This user's real home, Trash, settings and history.
    explicit StorageScanner(QObject* parent = nullptr);
    // Everything taken from `environment` (tests hand a fixture home). Reads the two settings (writing
    // the Trash setting back) and loads the purge history; starts no scan.
    explicit StorageScanner(StorageScannerEnvironment environment, QObject* parent = nullptr);
    ~StorageScanner() override;

    // ---- Published fields ------------------------------------------------------------------------
    const DiskOverview& overview() const { return overview_; }
    const QList<SafeCacheRuleCard>& ruleCards() const { return ruleCards_; }
    const QList<ProjectBloatItem>& projectBloats() const { return projectBloats_; }
    const QList<DuplicateFileGroup>& duplicateGroups() const { return duplicateGroups_; }
    const QList<SunburstSlice>& sunburstSlices() const { return sunburstSlices_; }
    const QList<LargeFileItem>& largeFiles() const { return largeFiles_; }
    const QList<InstalledAppItem>& installedApps() const { return installedApps_; }
    // Folders the last finished scan's walk of the personal folders could not read (their files are in
    // none of the lists); published with the scan's end, on scanStatusChanged().
    qint64 scanUnreadableFolders() const { return scanUnreadableFolders_; }
    const QList<PurgeHistoryRecord>& recentPurgeRecords() const { return recentPurgeRecords_; }
    bool isScanning() const { return isScanning_; }
    double scanProgress() const { return scanProgress_; }
    const QString& currentScanningPath() const { return currentScanningPath_; }
    const QString& scanStatusText() const { return scanStatusText_; }
    const std::optional<QString>& lastPurgeBanner() const { return lastPurgeBanner_; }
    bool isPurgingAnimation() const { return isPurgingAnimation_; }
    double purgeProgress() const { return purgeProgress_; }
    const QString& purgeCurrentItemName() const { return purgeCurrentItemName_; }
    int purgeProcessedCount() const { return purgeProcessedCount_; }
    int purgeTotalCount() const { return purgeTotalCount_; }
    qint64 purgeFreedSoFarBytes() const { return purgeFreedSoFarBytes_; }
    // Set when a job starts, before isPurgingAnimation turns true; signalled with the job's figures.
    CleaningWorkKind cleaningWorkKind() const { return cleaningWorkKind_; }
    qint64 lastFreedBytes() const { return lastFreedBytes_; }
    int lastSkippedCount() const { return lastSkippedCount_; }
    qint64 sessionTotalFreedBytes() const { return sessionTotalFreedBytes_; }
    DupKeepPolicy dupKeepPolicy() const { return dupKeepPolicy_; }
    bool moveToTrashByDefault() const { return moveToTrashByDefault_; }

    // The two stored settings: every assignment writes the setting, also when the value is unchanged,
    // and emits settingsChanged() when the value changed.
    void setDupKeepPolicy(DupKeepPolicy value);
    void setMoveToTrashByDefault(bool value);
    // Shows `text` in the banner (a note such as a copied command); takes the banner away.
    void showBanner(const QString& text);
    void dismissBanner();

    // The user's real home folder (fixed at construction).
    const QUrl& homeURL() const { return homeURL_; }
    // The machine this scanner works on.
    const StorageScannerEnvironment& environment() const { return environment_; }

    // ---- Scan (ScanRun.cpp) ---------------------------------------------------------------------
    // Starts a scan unless a scan or a purge runs (then nothing happens); returns at once.
    void startInstantScan();
    // Cancels the running scan, if any; isScanning false and the cancel text in the status line.
    void cancelScan();
    // While held, what a scan finds waits, phase after phase, instead of being published; the engines
    // go on. Releasing publishes the waiting phases at once, in their order, and lets later ones through
    // as they come. A window that starts its first scan before it is built holds the results until its
    // first frame is on screen, so that frame never waits on them.
    void holdScanResults();
    void releaseScanResults();
    bool scanResultsHeld() const { return scanResultsHeld_; }
    // Cancels and starts again so every text is rebuilt in the language now active; not during a purge.
    void restartScanForLanguageSwitch();
    // Empties every result list, with the count of folders the scan could not read, and the banner;
    // nothing else.
    void clearAllResults();

    // ---- Overview (DiskOverviewRefresh.cpp) -----------------------------------------------------
    // Measures the volume and the real home's Trash on a worker and publishes overview; not cancellable.
    void refreshDiskOverviewAsync();

    // ---- Totals (Totals.cpp) ----------------------------------------------------------------------
    // Sizes of every actionable (non-guidance) sub-item of every card.
    qint64 totalScannedSafeBytes() const;
    // Sizes of every build folder.
    qint64 totalScannedBloatBytes() const;
    // Sizes of every copy that is not a locked original.
    qint64 totalScannedDuplicateBytes() const;
    // The three totals above plus the large files that lie in none of the cards', build folders' or
    // duplicate members' places. Applications are not part of it.
    qint64 grandTotalDiscoverableBytes() const;

    // ---- Cleaning: purge, item actions, undo and restore, emptying the Trash ---------------------
    // (Purge.cpp, ItemActions.cpp, UndoRestore.cpp, TrashEmptying.cpp)

    // The one way anything leaves the disk. Refused, with nothing published and no callback, when the
    // batch is empty, a purge or an emptying of the Trash runs, or a scan runs. Otherwise publishes the
    // start state and returns at once; a worker moves each item to the Trash (or deletes it when the
    // Trash setting is off or the item is temporary), records every moved item in the history under one
    // batch, and at the end calls `onItemCleaned` once, on the main thread, with the paths (as given,
    // not standardized) of the items that are gone, then sets the banner. Cannot be cancelled.
    // Each record is journalled as soon as its item is in the Trash, so a killed process loses none (see
    // PendingHistoryJournal); a history file that cannot be written is said in the banner.
    // Whether a purge started now would leave an item alone for a lasting reason (a protected folder, the
    // Trash, a kept copy of a duplicate group or a folder holding one, Docker's data); a running
    // application, which may quit, does not count. Path checks only: safe on the main thread.
    // Those of `urls` a purge would refuse, with the rules built once.
    QSet<QUrl> purgeRefusals(const QList<QUrl>& urls) const;
    // Those of `urls` a purge started now would leave alone for any reason, a running application that
    // uses one included: the same rules, with the running applications read from /proc on a worker. For a
    // step that must come only once nothing will be refused (stopping a unit before its files go).
    QFuture<QSet<QUrl>> refusalsNow(const QList<QUrl>& urls) const;
    void executeAnimatedPurge(QList<PurgeItem> items, QString label,
                              std::function<void(QSet<QString>)> onItemCleaned);

    // ---- Selection, selected totals, purge commands (Selection.cpp, SelectedTotals.cpp,
    //      PurgeCommands.cpp, Pruning.cpp) -------------------------------------------------------------
    // Every operation changes only the selection flags of the published lists and emits
    // selectionChanged() naming the list when anything changed. An id that matches nothing changes
    // nothing. Guidance sub-items are never selected and kept duplicate originals never marked (see
    // clean/selection/SelectionRules.h).
    bool areAllSafeItemsSelected() const;
    void setAllSafeCards(bool selected);
    void toggleCard(const QString& cardID);
    void toggleSubItem(const QString& cardID, const QString& subItemID);
    void setAllProjectBloats(bool selected);
    void toggleProjectBloat(const QString& id);
    void setAllDuplicates(bool selected);
    void toggleDuplicateGroup(const QString& groupID);
    void swapDuplicateLockedOriginal(const QString& groupID, const QString& newOriginalID);
    void setAllLargeFiles(bool selected, LargeFileCategory category);
    void toggleLargeFile(const QString& id);
    void setAllInstalledApps(bool selected, bool onlyCacheMode);
    void toggleInstalledApp(const QString& id);
    // Deselects every application without leftovers (the leftovers-only mode shows none of them).
    void deselectAppsWithoutLeftovers();
    // Stores the policy (also when unchanged), then re-sorts and re-locks every group by it, which
    // replaces the user's marks.
    void applyDuplicateKeepPolicy(DupKeepPolicy policy);
    // The stored and the standardized path of every kept original, rebuilt on every read.
    QSet<QString> lockedOriginalPaths() const;
    // The purge's skip rules for this home, without a running-application snapshot.
    PurgeSkipRules::Context purgeRules() const;

    // Computed from the lists on every read; see clean/totals/ByteTotals.h.
    qint64 totalScannedLargeFileBytes() const;
    qint64 totalScannedAppOrphanBytes() const;
    qint64 totalSelectedSafeBytes() const;
    qint64 totalSelectedBloatBytes() const;
    qint64 totalSelectedDuplicateBytes() const;
    qint64 totalSelectedLargeFileBytes() const;
    qint64 totalSelectedAppOrphanBytes() const;
    qint64 totalSelectedUninstallBytes() const;
    qint64 totalMasterSmartCleanBytes() const;

    // Purge commands: each turns the current selection of its lists into one batch (see
    // clean/batches/PurgeBatches.h) and hands it to executeAnimatedPurge with its label; when the purge
    // ends, the lists are pruned of what it cleaned. Nothing selected: no purge, the banner stays.
    void purgeSelectedSafeCaches();
    void purgeSelectedProjectBloats();
    void purgeSelectedDuplicates();
    void purgeSelectedLargeFiles();
    // Returns at once only when no entry is selected; an empty batch still reaches the engine.
    void uninstallSelectedApps(bool cleanOrphansOnly);
    void purgeAllMasterSmartSelected();

    // Which lists a purge prunes.
    struct PrunedLists {
        bool ruleCards = false;
        bool projectBloats = false;
        bool duplicateGroups = false;
        bool largeFiles = false;
    };
    // Takes the entries whose URL path is in `cleaned` (exact text) out of the chosen lists; see
    // clean/pruning/ResultPruning.h.
    void pruneCleaned(const QSet<QString>& cleaned, PrunedLists lists);
    void pruneCleanedApps(const QSet<QString>& cleaned, bool cleanOrphansOnly);

    // ---- Item actions, undo and restore, emptying the Trash (ItemActions.cpp, UndoRestore.cpp,
    //      TrashEmptying.cpp) -------------------------------------------------------------------------
    // Adds the locations to the permanent ignore list and takes everything at or under them out of the
    // current results at once (no rescan), then reports it in the banner. An empty list does nothing.
    void ignoreBatchAndRemoveFromResults(const QList<QUrl>& urls, const QString& label);
    // The same for one location, named by its last path component.
    void ignorePathAndRemoveFromResults(const QUrl& url);
    // Shows the location in the file manager; opens it in its default application.
    void revealInFinder(const QUrl& url);
    void openWithDefaultApp(const QUrl& url);
    // A purge of one item named `label`; `onCompleted` runs when it has ended, never when it is refused.
    void trashSingleItem(const QUrl& url, qint64 sizeBytes, const QString& label, std::function<void()> onCompleted);
    // A purge of `items` as one batch labelled `label` (one Undo brings them all back); `onCompleted` as above.
    void trashItems(QList<PurgeItem> items, const QString& label, std::function<void()> onCompleted);

    // Restores the newest batch of the history (not while a scan, purge or emptying runs).
    void undoLastPurgeCommand();
    // Restores every record of the history (not while a scan, purge or emptying runs).
    void restoreAllRecentPurges();
    // Restores the record with this id; an unknown id does nothing.
    void restoreSingleRecord(const QString& id);

    // Removes everything in the Trash for good and clears the history of what is gone (not while a purge,
    // emptying or scan runs). Returns at once.
    void emptySystemTrashNow();

    // What the current banner reports, as a value; none when the banner was not set by a cleaning
    // operation (or was cleared or replaced since).
    std::optional<CleaningBanner> lastCleaningBanner() const;
    // What later steps of the same operation added to that banner (what a removal command did), in every
    // language; empty while lastCleaningBanner() is none.
    QList<LanguageTexts> lastBannerNotes() const;

    // Waits for a running purge or emptying of the Trash and runs its end at once: history saved,
    // callback called, banner set. Quitting the application does this by itself; destroying the scanner
    // mid-run still saves the history, without callback or banner.
    void finishCleaningWorkNow();

    // ---- Static services ----------------------------------------------------------------------------
    // The active-language text picker.
    static QString bi(const QString& en, const QString& zhHans, std::optional<QString> zhHant = std::nullopt,
                      std::optional<QString> ja = std::nullopt);
    // Allocated size of a file or folder tree down to `maxDepth` (see DirectoryMeasure).
    static qint64 directorySize(const QUrl& url, int maxDepth);
    // The content-preview lines of a location (see DirectoryMeasure).
    static QStringList buildTopContentPreview(const QUrl& url);
    // The volume figures of "/" and the size of the Trash folder `trashFilesDir`. Blocking.
    static DiskOverview queryDiskOverview(const QString& trashFilesDir);

signals:
    // The volume figures (overview()).
    void overviewChanged();
    // The contents of `lists` changed: entries came, went, were replaced or re-ordered (a scan phase, a
    // purge's pruning, an ignore). A view of those lists rebuilds them.
    void resultsChanged(ResultLists lists);
    // Only selection flags changed in `lists` (isSelected, a card's or sub-item's selection, which copy
    // of a duplicate group is kept): the same entries in the same order, so a list view compares the
    // flags of its rows and repaints the ones that differ.
    void selectionChanged(ResultLists lists);
    // The running scan's state: isScanning, scanProgress, currentScanningPath, scanStatusText; and what
    // the finished scan says of itself, scanUnreadableFolders.
    void scanStatusChanged();
    // A purge's or emptying's state apart from its running figures: isPurgingAnimation, lastFreedBytes,
    // lastSkippedCount, sessionTotalFreedBytes.
    void cleaningChanged();
    // The running purge's (or emptying's) figures changed; while it runs, at most once a frame.
    void purgeProgressChanged();
    // The purge history (recentPurgeRecords()).
    void historyChanged();
    // The banner (lastPurgeBanner()).
    void bannerChanged();
    // A restore or an undo brought items back to these places (their original paths; an item that came
    // back under another name lies in the same folder). The results follow by the rescan that comes next;
    // a list kept outside them (the explorer's) reads its folder again when it shows one of these places.
    void itemsRestored(const QStringList& originalPaths);
    // One of the two stored settings (dupKeepPolicy(), moveToTrashByDefault()).
    void settingsChanged();

private:
    friend class ScannerTestAccess;

    // How a list assignment is published: its contents changed, or only selection flags.
    enum class ListChange { contents, selection };

    // Assign a published field; an assignment that changes the value emits its concern's signal.
    void setOverview(const DiskOverview& value);
    void setRuleCards(const QList<SafeCacheRuleCard>& value, ListChange change = ListChange::contents);
    void setProjectBloats(const QList<ProjectBloatItem>& value, ListChange change = ListChange::contents);
    void setDuplicateGroups(const QList<DuplicateFileGroup>& value, ListChange change = ListChange::contents);
    void setSunburstSlices(const QList<SunburstSlice>& value);
    void setLargeFiles(const QList<LargeFileItem>& value, ListChange change = ListChange::contents);
    void setInstalledApps(const QList<InstalledAppItem>& value, ListChange change = ListChange::contents);
    void setScanUnreadableFolders(qint64 value);
    void setRecentPurgeRecords(const QList<PurgeHistoryRecord>& value);
    void setIsScanning(bool value);
    void setScanProgress(double value);
    void setCurrentScanningPath(const QString& value);
    void setScanStatusText(const QString& value);
    void setLastPurgeBanner(const std::optional<QString>& value);
    void setIsPurgingAnimation(bool value);
    void setPurgeProgress(double value);
    void setPurgeCurrentItemName(const QString& value);
    void setPurgeProcessedCount(int value);
    void setPurgeTotalCount(int value);
    void setPurgeFreedSoFarBytes(qint64 value);
    void setLastFreedBytes(qint64 value);
    void setLastSkippedCount(int value);
    void setSessionTotalFreedBytes(qint64 value);

    // Gathers the result lists assigned while it lives into one resultsChanged() when the outermost one
    // ends, so a phase or a pruning that replaces several lists is one publication.
    class ResultsBatch {
    public:
        explicit ResultsBatch(StorageScanner& scanner) : scanner_(scanner) { ++scanner_.resultsBatchDepth_; }
        ~ResultsBatch();
        ResultsBatch(const ResultsBatch&) = delete;
        ResultsBatch& operator=(const ResultsBatch&) = delete;

    private:
        StorageScanner& scanner_;
    };
    // Emits resultsChanged(lists) now, or at the end of the running batch.
    void publishResults(ResultLists lists);
    // Publishes one list's assignment as `change`.
    void publishList(ResultList list, ListChange change);
    int resultsBatchDepth_ = 0;
    ResultLists heldResults_;
    // totalMasterSmartCleanBytes() until one of the lists it reads is assigned again.
    mutable std::optional<qint64> masterSmartCleanBytes_;

    // The values a scan captures when it starts; the workers get copies.
    struct ScanContext {
        QUrl homeURL;           // the real home: the application survey
        QString realHomePath;   // shown as "~", and the survey's and build-folder finder's home
        QUrl rootURL;           // the scanned folder
        QString rootTrashFilesDir;
        QSet<QString> cleanedPaths;
        DupKeepPolicy keepPolicy = DupKeepPolicy::preferNonDownloads;
        // The stored ignore list, read from the settings by the scan's first worker, as the scan starts.
        std::shared_ptr<IgnoredSetOnce> ignoredSet;
        // Taken by the first phase that needs it, on its worker.
        std::shared_ptr<RunningAppsOnce> running;
        QString languageCode;  // the texts' language, read once when the scan starts
        // What the banner says running applications kept from a clean, and the purge's rules to ask
        // again whether they still do; no places when it says nothing of the kind.
        QList<QUrl> busyPlaces;
        PurgeSkipRules::Context busyRules;
    };

    // Hands a command's batch to the engine; `prune` runs with the cleaned paths (plus the left-out
    // places inside them) when the purge ends and the scanner still exists.
    void submitPurgeBatch(const PurgeBatches::Batch& batch, const QString& label,
                          std::function<void(StorageScanner&, const QSet<QString>&)> prune);
    // Runs the removal commands one after the other (after their applications' files went to the
    // Trash); each application removed takes its entry out of the list, and the banner says what ran
    // and that it cannot be undone, or that it failed.
    void runRemovalCommands(QList<PurgeBatches::RemovalCommand> commands);

    void loadStoredSettings();
    void loadPurgeHistory();
    ScanContext captureScanContext() const;
    QString trashFilesDirFor(const QUrl& folder) const;

    // The phases of one scan. Their engines run one after the other on workers under the scan's stop
    // token, each as soon as the one before has ended, so a busy window never holds the walk up; back
    // on the main thread each phase's result is published in the phases' order, only while that scan has
    // not been stopped.
    using Context = std::shared_ptr<const ScanContext>;
    void runScanPhases(Context context, std::stop_source scan);
    void publishVolumePhase(const DiskOverview& overview);
    void publishCardsPhase(const QList<SafeCacheRuleCard>& cards);
    void publishBloatsPhase(const QList<ProjectBloatItem>& bloats);
    void publishAppsAndFilesPhase(const AppsAndFilesResult& result);
    // Publishes at once, or keeps `publish` in line while results are held.
    void deliverScanResult(std::function<void()> publish);

    // Runs `work` on a pool worker under `token` and calls `onResult` with its value on the main thread,
    // unless the scanner is gone by then.
    template <typename Work, typename OnResult>
    void runOff(std::stop_token token, Work work, OnResult onResult);

    // The path of the user's real home as the access manager knows it (the scanner's own without one).
    QString realHomePath() const;

    StorageScannerEnvironment environment_;
    SandboxAccessManager* accessManager_ = nullptr;

    // Published fields, in the order views know them.
    DiskOverview overview_;
    QList<SafeCacheRuleCard> ruleCards_;
    QList<ProjectBloatItem> projectBloats_;
    QList<DuplicateFileGroup> duplicateGroups_;
    QList<SunburstSlice> sunburstSlices_;
    QList<LargeFileItem> largeFiles_;
    QList<InstalledAppItem> installedApps_;
    qint64 scanUnreadableFolders_ = 0;
    QList<PurgeHistoryRecord> recentPurgeRecords_;
    bool isScanning_ = false;
    double scanProgress_ = 0.0;
    QString currentScanningPath_;
    QString scanStatusText_;
    std::optional<QString> lastPurgeBanner_;
    bool isPurgingAnimation_ = false;
    double purgeProgress_ = 0.0;
    QString purgeCurrentItemName_;
    int purgeProcessedCount_ = 0;
    int purgeTotalCount_ = 0;
    qint64 purgeFreedSoFarBytes_ = 0;
    CleaningWorkKind cleaningWorkKind_ = CleaningWorkKind::purge;
    qint64 lastFreedBytes_ = 0;
    int lastSkippedCount_ = 0;
    qint64 sessionTotalFreedBytes_ = 0;
    DupKeepPolicy dupKeepPolicy_ = DupKeepPolicy::preferNonDownloads;
    bool moveToTrashByDefault_ = true;

    // Plain members shared by the scan and the cleaning side.
    QUrl homeURL_;
    // Paths removed by a purge during this run; later scans leave them out, undo and restore take them back.
    QSet<QString> sessionCleanedPaths_;
    // The stop switch of the last started scan; stopped and replaced by a new scan, stopped and cleared
    // by cancelScan() and restartScanForLanguageSwitch().
    std::optional<std::stop_source> activeScanTask_;
    bool scanResultsHeld_ = false;
    std::deque<std::function<void()>> heldScanResults_;

    // ---- Cleaning internals (Purge.cpp, CleaningHistory.cpp, ItemActions.cpp, UndoRestore.cpp, TrashEmptying.cpp)
    void setCleaningWorkKind(CleaningWorkKind kind);
    void setCleaningBanner(const CleaningBanner& banner);
    PlatformTrash cleaningTrash() const;
    // Writes the list as the history file, off the main thread, after the writes asked for before; then,
    // on the main thread, takes what the write learnt and calls `then` with whether it succeeded (on a
    // failure the list keeps every record for the next save). The write merges with the file as it is
    // then and takes in the journals that purges and restores of gone processes left behind.
    void saveHistory(std::function<void(bool saved)> then = {});
    // The same for a worker, which waits for it: writes `records` as the history file, `base` being what
    // the scanner's list had of the history when the job started.
    HistoryFileWrite writeHistoryFile(const QList<PurgeHistoryRecord>& records, const QString& dataHome,
                                      PurgeHistoryStore::HistoryBase base);
    // Takes the published history as written by `write`, as saveHistory() would have; false when that failed.
    bool acceptHistoryWrite(const HistoryFileWrite& write);
    // The end of a cleaning job whose worker wrote the history file from the list the job `startedFrom`
    // (`workerWrite`; none when it wrote nothing): publishes `history` and takes the worker's file when the
    // list is still the one the job started from, and returns whether the history is saved; else saves it
    // (saveHistory), returns none, and calls `whenSavedLater` with that once the save is made.
    std::optional<bool> publishJobHistory(const QList<PurgeHistoryRecord>& history,
                                          const QList<PurgeHistoryRecord>& startedFrom,
                                          const std::optional<HistoryFileWrite>& workerWrite,
                                          std::function<void(bool saved)> whenSavedLater);
    // The same when the scanner goes away before the job's end was published: the list becomes `history`
    // without a signal and is saved unless the worker wrote it.
    void keepJobHistory(const QList<PurgeHistoryRecord>& history, const std::optional<HistoryFileWrite>& workerWrite);
    // What our list has of the history file that every process shares: the ids it has held (one it no
    // longer holds was removed here) and those the file had when we last read or wrote it (whether they
    // are still there is the file's to say). Every save merges through it.
    PurgeHistoryStore::HistoryBase historyBase_;
    // The last save of the history failed: every banner says so until a save succeeds.
    bool historyUnsaved_ = false;
    // The overview measurement, the home Trash's size including the volume Trash folders of the history.
    std::function<DiskOverview(const QString& trashFilesDir)> overviewMeasure() const;
    // The Trash of `dataHome` with the volume Trash folders that hold records of `history`; a plain
    // function of values, so a worker can find them too.
    static PlatformTrash historyTrash(const QString& dataHome, const VolumeTrash::TopDirLookup& lookup,
                                      const QList<PurgeHistoryRecord>& history);
    // Publishes the start of an undo or restore and runs it as cleaning work; its end publishes the
    // history, the session's figures and the banner, then re-measures and rescans after a restore.
    void startRestoreWork(RestoreRun::Job job);
    // Starts a purge's or emptying's worker; once `work` returns, `finish` is posted to the main thread.
    // Quitting the application first waits for it to finish.
    void startCleaningWork(std::function<void(int generation)> work, std::function<void()> finish,
                           std::function<void()> teardown);
    // From the worker of `generation`: runs `step` on the main thread, unless a later job has started.
    void postCleaningStep(int generation, std::function<void()> step);
    // From the running worker: keeps `step` in place of any figures not yet shown. While the job runs, a
    // timer on the main thread runs the newest one once a frame, so the worker never waits for the window
    // and the window never shows more than a frame can.
    void postCleaningProgress(std::function<void()> step);
    // Runs the progress step still waiting; also, so the figures are final before the job's end is published.
    void flushCleaningProgress();
    // Assigns the running job's figures and signals once.
    void publishPurgeProgress(const QString& currentItemName, int processedCount, double progress,
                              qint64 freedSoFarBytes, std::optional<int> totalCount = std::nullopt);
    LatestStep cleaningProgress_;
    QTimer* cleaningProgressFrames_ = nullptr;  // made by the first cleaning job
    bool quitWaitsForCleaning_ = false;
    // The application is quitting: a cleaning job's end starts no new work.
    bool quitting_ = false;
    std::optional<CleaningBanner> lastCleaningBanner_;
    // The items the purge of that banner left in place for running applications.
    QList<QUrl> lastBannerBusyPlaces_;
    QString lastCleaningBannerText_;  // the text it was shown with
    QList<LanguageTexts> lastBannerNotes_;
    // Every write of the history file, one after the other off the main thread. Destroyed after the
    // cleaning work, whose teardown may still ask for one, it waits for them all.
    HistoryWrites historyWrites_;
    // Kept last: destroyed first, it waits for a running purge or emptying while everything it saves
    // into is still there.
    CleaningWork cleaningWork_;
};

template <typename Work, typename OnResult>
void StorageScanner::runOff(std::stop_token token, Work work, OnResult onResult) {
    // Delivered through the scanner's own event queue; a result that arrives after the scanner is gone
    // is dropped.
    whenFinished(this, ::runOff(std::move(token), std::move(work)),
                 [onResult = std::move(onResult)](const auto& done) mutable { onResult(done.result()); });
}

