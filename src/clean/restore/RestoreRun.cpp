#include "clean/restore/RestoreRun.h"

#include "platform/Paths.h"

namespace RestoreRun {
namespace {

CleaningBanner::RestoreFailure restoreFailure(std::optional<SafeRestoreOutcome::Kind> kind) {
    using Failure = CleaningBanner::RestoreFailure;
    if (!kind) return Failure::mixed;
    switch (*kind) {
        case SafeRestoreOutcome::Kind::permissionRestricted: return Failure::permission;
        case SafeRestoreOutcome::Kind::missingFromTrash:
        case SafeRestoreOutcome::Kind::failed:
        case SafeRestoreOutcome::Kind::restored: break;
    }
    return Failure::other;
}

// Counts every record tried and reports it, with the bytes that came back so far.
struct Counting {
    const BatchRestore::RestoreFn& restore;
    const ProgressFn& progress;
    int total = 0;
    int done = 0;
    qint64 bytes = 0;

    SafeRestoreOutcome operator()(const PurgeHistoryRecord& record) {
        const SafeRestoreOutcome outcome = restore(record);
        ++done;
        if (outcome.kind == SafeRestoreOutcome::Kind::restored) bytes += record.sizeBytes;
        if (progress) progress(Progress{record.name, done, total, bytes});
        return outcome;
    }
};

void runBatch(Outcome& outcome, const std::function<bool(const PurgeHistoryRecord&)>& isIncluded, bool isUndo,
              const BatchRestore::RestoreFn& restore, const BatchRestore::ExistsFn& exists,
              const ProgressFn& progress) {
    Counting counting{restore, progress};
    for (const PurgeHistoryRecord& record : outcome.history) counting.total += isIncluded(record) ? 1 : 0;
    const BatchRestore::Result result =
        BatchRestore::run(outcome.history, isIncluded, [&counting](const PurgeHistoryRecord& r) { return counting(r); },
                          exists);
    outcome.history = result.kept;
    outcome.historyChanged = true;
    outcome.restoredOriginalPaths = result.restoredOriginalPaths;
    outcome.restoredBytes = result.restoredBytes;
    outcome.restoreAttempted = true;
    CleaningBanner banner;
    banner.kind = isUndo ? CleaningBanner::Kind::undo
                         : (result.restoredCount > 0         ? CleaningBanner::Kind::restoreAll
                            : result.failedStillInTrash > 0 ? CleaningBanner::Kind::restoreAllFailed
                                                             : CleaningBanner::Kind::restoreAllNothing);
    banner.count = result.restoredCount;
    banner.renamedCount = result.renamedCount;
    banner.bytes = result.restoredBytes;
    banner.failedCount = result.failedCount;
    banner.failureReason = restoreFailure(result.failureKind);
    outcome.banner = banner;
}

void runSingle(Outcome& outcome, const QString& id, const BatchRestore::RestoreFn& restore,
               const BatchRestore::ExistsFn& exists, const ProgressFn& progress) {
    qsizetype index = -1;
    for (qsizetype i = 0; i < outcome.history.size(); ++i) {
        if (outcome.history[i].id == id) {
            index = i;
            break;
        }
    }
    if (index < 0) return;
    const PurgeHistoryRecord record = outcome.history[index];

    CleaningBanner banner;
    banner.name = record.name;
    if (!exists(record)) {
        // Its copy is gone, and so are those of any other record: the history forgets them all at once.
        outcome.history = BatchRestore::withTrashCopies(outcome.history, exists);
        outcome.historyChanged = true;
        banner.kind = CleaningBanner::Kind::restoreSingleGone;
        outcome.banner = banner;
        return;
    }

    Counting counting{restore, progress, 1};
    const SafeRestoreOutcome result = counting(record);
    switch (result.kind) {
        case SafeRestoreOutcome::Kind::restored:
            outcome.restoredOriginalPaths.insert(record.originalURL.path());
            outcome.history.removeAt(index);
            outcome.historyChanged = true;
            outcome.restoredBytes = record.sizeBytes;
            outcome.restoreAttempted = true;
            banner.bytes = record.sizeBytes;
            if (result.wasRenamed) {
                banner.kind = CleaningBanner::Kind::restoreSingleRenamed;
                banner.name = Paths::lastPathComponent(result.url.path());
            } else {
                banner.kind = CleaningBanner::Kind::restoreSingle;
                banner.folder = Paths::lastPathComponent(Paths::parentPath(record.originalURL.path()));
            }
            break;
        case SafeRestoreOutcome::Kind::missingFromTrash:
            outcome.history.removeAt(index);
            outcome.historyChanged = true;
            banner.kind = CleaningBanner::Kind::restoreSingleMissing;
            break;
        case SafeRestoreOutcome::Kind::permissionRestricted:
        case SafeRestoreOutcome::Kind::failed: banner.kind = CleaningBanner::Kind::restoreSingleFailed; break;
    }
    outcome.banner = banner;
}

}  // namespace

int plannedCount(const Job& job) {
    switch (job.kind) {
        case Kind::single: return 1;
        case Kind::restoreAll: return int(job.history.size());
        case Kind::undo: break;
    }
    if (job.history.isEmpty()) return 0;
    int count = 0;
    for (const PurgeHistoryRecord& record : job.history) count += record.batchID == job.history.first().batchID ? 1 : 0;
    return count;
}

Outcome run(const Job& job, const BatchRestore::RestoreFn& restore, const BatchRestore::ExistsFn& exists,
            const ProgressFn& progress) {
    Outcome outcome;
    outcome.history = job.history;
    switch (job.kind) {
        case Kind::single: runSingle(outcome, job.recordId, restore, exists, progress); return outcome;
        case Kind::restoreAll:
            if (!job.history.isEmpty()) {
                runBatch(outcome, [](const PurgeHistoryRecord&) { return true; }, false, restore, exists, progress);
            }
            return outcome;
        case Kind::undo: break;
    }
    if (job.history.isEmpty()) return outcome;
    const QUuid target = job.history.first().batchID;
    // Records whose Trash copy is gone, of any batch, leave the history first.
    outcome.history = BatchRestore::withTrashCopies(job.history, exists);
    outcome.historyChanged = outcome.history.size() != job.history.size();
    QList<PurgeHistoryRecord> batch;
    for (const PurgeHistoryRecord& record : outcome.history) {
        if (record.batchID == target) batch.append(record);
    }
    if (batch.isEmpty()) {
        outcome.banner = CleaningBanner::of(CleaningBanner::Kind::undoAlreadyGone);
        return outcome;
    }
    if (batch.size() == 1) {
        // A batch of one speaks as the restore of that one record.
        const bool pruned = outcome.historyChanged;
        runSingle(outcome, batch.first().id, restore, exists, progress);
        outcome.historyChanged = outcome.historyChanged || pruned;
        return outcome;
    }
    runBatch(outcome, [target](const PurgeHistoryRecord& record) { return record.batchID == target; }, true, restore,
             exists, progress);
    return outcome;
}

}  // namespace RestoreRun
