#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>

#include "core/history/SafeRestoreOutcome.h"
#include "core/models/PurgeHistoryRecord.h"

// Bringing purged items back from the Trash, as plain functions over the history; the file operations
// come in as functions so that every outcome can be produced on purpose.
namespace BatchRestore {

using RestoreFn = std::function<SafeRestoreOutcome(const PurgeHistoryRecord&)>;
// Whether the record's item is still in the Trash (see TrashCopy::hasCopy).
using ExistsFn = std::function<bool(const PurgeHistoryRecord& record)>;

struct Result {
    QList<PurgeHistoryRecord> kept;  // the history that stays, in its order
    int restoredCount = 0;
    // Of restoredCount: came back under a new name ("… (Restored)") because a newer file held their place.
    int renamedCount = 0;
    qint64 restoredBytes = 0;
    QSet<QString> restoredOriginalPaths;  // the original paths of the restored records
    // Included records that did not come back although they were in the Trash (one already gone from it
    // is a stale record, dropped as before, and no failure).
    int failedCount = 0;
    // The one reason they share; none when they have different reasons or none failed.
    std::optional<SafeRestoreOutcome::Kind> failureKind;
    int failedStillInTrash = 0;  // of failedCount: still in the Trash now, their records kept

    bool operator==(const Result&) const = default;
};

// Walks the history in order. A record outside the restore stays. A record in it is restored; when that
// fails it stays only while its Trash copy still exists, so it can be tried again.
Result run(const QList<PurgeHistoryRecord>& history, const std::function<bool(const PurgeHistoryRecord&)>& isIncluded,
           const RestoreFn& restore, const ExistsFn& exists);

// The records whose Trash copy still exists, in order.
QList<PurgeHistoryRecord> withTrashCopies(const QList<PurgeHistoryRecord>& history, const ExistsFn& exists);

// The sum a restore takes back from the session's freed total, never going below zero.
qint64 lowered(qint64 total, qint64 restoredBytes);

}  // namespace BatchRestore
