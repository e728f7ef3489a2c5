#include "clean/restore/BatchRestore.h"

#include <algorithm>

namespace BatchRestore {

Result run(const QList<PurgeHistoryRecord>& history, const std::function<bool(const PurgeHistoryRecord&)>& isIncluded,
           const RestoreFn& restore, const ExistsFn& exists) {
    Result result;
    for (const PurgeHistoryRecord& record : history) {
        if (!isIncluded(record)) {
            result.kept.append(record);
            continue;
        }
        const SafeRestoreOutcome outcome = restore(record);
        if (outcome.kind == SafeRestoreOutcome::Kind::restored) {
            result.restoredOriginalPaths.insert(record.originalURL.path());
            ++result.restoredCount;
            if (outcome.wasRenamed) ++result.renamedCount;
            result.restoredBytes += record.sizeBytes;
            continue;
        }
        // An item already gone from the Trash is a stale record, pruned as before: nothing failed there.
        if (outcome.kind == SafeRestoreOutcome::Kind::missingFromTrash) continue;
        result.failureKind = result.failedCount == 0 || result.failureKind == outcome.kind
                                 ? std::optional(outcome.kind)
                                 : std::nullopt;
        ++result.failedCount;
        if (exists(record)) {
            result.kept.append(record);
            ++result.failedStillInTrash;
        }
    }
    return result;
}

QList<PurgeHistoryRecord> withTrashCopies(const QList<PurgeHistoryRecord>& history, const ExistsFn& exists) {
    QList<PurgeHistoryRecord> kept;
    for (const PurgeHistoryRecord& record : history) {
        if (exists(record)) kept.append(record);
    }
    return kept;
}

qint64 lowered(qint64 total, qint64 restoredBytes) { return std::max<qint64>(total - restoredBytes, 0); }

}  // namespace BatchRestore
