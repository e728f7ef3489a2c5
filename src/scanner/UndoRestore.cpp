#include "scanner/StorageScanner.h"

#include <algorithm>
#include <memory>

#include "clean/restore/BatchRestore.h"
#include "clean/restore/RestoreRun.h"
#include "clean/restore/TrashCopy.h"
#include "core/history/PendingHistoryJournal.h"
#include "core/history/PurgeHistoryStore.h"

namespace {

// What the worker hands back, read on the main thread once it has posted its end (or been joined).
struct RestoreShared {
    RestoreRun::Outcome outcome;
    // The history file as the worker wrote it (none: not written, the history did not change).
    std::optional<HistoryFileWrite> historyWrite;
};

}  // namespace

void StorageScanner::undoLastPurgeCommand() {
    if (isScanning_ || isPurgingAnimation_ || recentPurgeRecords_.isEmpty()) return;
    startRestoreWork({RestoreRun::Kind::undo, recentPurgeRecords_, {}});
}

void StorageScanner::restoreAllRecentPurges() {
    if (isScanning_ || isPurgingAnimation_ || recentPurgeRecords_.isEmpty()) return;
    startRestoreWork({RestoreRun::Kind::restoreAll, recentPurgeRecords_, {}});
}

void StorageScanner::restoreSingleRecord(const QString& id) {
    // One cleaning job at a time: while one runs, its overlay covers the window anyway.
    if (isPurgingAnimation_) return;
    const bool known = std::any_of(recentPurgeRecords_.cbegin(), recentPurgeRecords_.cend(),
                                   [&id](const PurgeHistoryRecord& record) { return record.id == id; });
    if (!known) return;
    startRestoreWork({RestoreRun::Kind::single, recentPurgeRecords_, id});
}

void StorageScanner::startRestoreWork(RestoreRun::Job job) {
    const int planned = RestoreRun::plannedCount(job);
    setCleaningWorkKind(CleaningWorkKind::restore);
    setIsPurgingAnimation(true);
    setPurgeTotalCount(planned);
    setPurgeProcessedCount(0);
    setPurgeProgress(0.05);
    setPurgeFreedSoFarBytes(0);
    setPurgeCurrentItemName(job.history.value(0).name);

    auto shared = std::make_shared<RestoreShared>();

    auto finish = [this, shared, startedFrom = job.history] {
        const RestoreRun::Outcome& outcome = shared->outcome;
        for (const QString& path : outcome.restoredOriginalPaths) sessionCleanedPaths_.remove(path);
        setIsPurgingAnimation(false);
        // A banner says whether the history was saved: one made here is waited for.
        const auto showBanner = [this, banner = outcome.banner](bool) {
            if (banner) setCleaningBanner(*banner);
        };
        const std::optional<bool> historySaved =
            outcome.historyChanged ? publishJobHistory(outcome.history, startedFrom, shared->historyWrite, showBanner)
                                   : std::optional<bool>(true);
        setSessionTotalFreedBytes(BatchRestore::lowered(sessionTotalFreedBytes_, outcome.restoredBytes));
        if (historySaved) showBanner(*historySaved);
        // Quitting: the figures and the results are not shown again.
        if (!outcome.restoreAttempted || quitting_) return;
        if (!outcome.restoredOriginalPaths.isEmpty()) {
            QStringList restored(outcome.restoredOriginalPaths.cbegin(), outcome.restoredOriginalPaths.cend());
            restored.sort();
            emit itemsRestored(restored);
        }
        refreshDiskOverviewAsync();
        startInstantScan();
    };

    // The scanner is going away before the finish could run: the history must still say what came back.
    auto teardown = [this, shared] {
        if (shared->outcome.historyChanged) keepJobHistory(shared->outcome.history, shared->historyWrite);
    };

    auto work = [this, job = std::move(job), shared, dataHome = environment_.dataHome,
                 lookup = environment_.trashTopDirLookup, base = historyBase_](int) {
        // The Trash folders are found from the whole history once, not again for every record restored.
        const PlatformTrash trash = historyTrash(dataHome, lookup, job.history);
        // Each item about to come back is noted first: killed half-way, the next start drops the records of
        // the items that did come back.
        PendingHistoryJournal journal(dataHome);
        shared->outcome = RestoreRun::run(
            job,
            [&trash, &journal](const PurgeHistoryRecord& record) {
                journal.intendRestore(record);
                return TrashCopy::restore(record, trash);
            },
            &TrashCopy::hasCopy,
            [this](const RestoreRun::Progress& p) {
                postCleaningProgress([this, p] {
                    publishPurgeProgress(p.currentItemName, p.processedCount,
                                         double(p.processedCount) / std::max(p.totalCount, 1), p.restoredBytes,
                                         p.totalCount);
                });
            });
        if (shared->outcome.historyChanged) {
            shared->historyWrite = writeHistoryFile(shared->outcome.history, dataHome, base);
        }
        // Nothing came back, or the file says what did: the notes are no longer needed.
        if (!shared->outcome.historyChanged || shared->historyWrite->error == 0) journal.discard();
    };
    startCleaningWork(std::move(work), std::move(finish), std::move(teardown));
}
