#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>

#include "clean/banner/CleaningBanner.h"
#include "clean/restore/BatchRestore.h"
#include "core/models/PurgeHistoryRecord.h"

// One undo or restore from start to end, as a value: it takes a copy of the history, brings the chosen
// records back through the given file operations, and says what the history becomes, what the session
// gets back and which banner ends it. Nothing here touches a service, so it runs on a worker; the owner
// publishes the outcome on its own thread.
namespace RestoreRun {

enum class Kind {
    undo,        // the newest batch (one record of it speaks as a single restore)
    restoreAll,  // every record of the history
    single,      // the record named by `recordId`
};

struct Job {
    Kind kind = Kind::undo;
    QList<PurgeHistoryRecord> history;  // newest first
    QString recordId;                   // single only
};

// After each record tried: its name, how many were tried of how many, the bytes back so far.
struct Progress {
    QString currentItemName;
    int processedCount = 0;
    int totalCount = 0;
    qint64 restoredBytes = 0;
};
using ProgressFn = std::function<void(const Progress&)>;

struct Outcome {
    QList<PurgeHistoryRecord> history;  // the history afterwards
    bool historyChanged = false;        // `history` differs from the job's and must be saved
    QSet<QString> restoredOriginalPaths;
    qint64 restoredBytes = 0;
    std::optional<CleaningBanner> banner;  // none: nothing happened (an unknown record, an empty history)
    // A restore was attempted, so the volume figures and the results are out of date.
    bool restoreAttempted = false;

    bool operator==(const Outcome&) const = default;
};

// How many records the job will try, as far as the history tells before any file is looked at (an undo
// may find fewer once the records whose Trash copy is gone are left out).
int plannedCount(const Job& job);

// Runs the job: `restore` moves one record's item back, `exists` tells whether its copy is still ours in
// the Trash. The banners are those of the batch and single restores (see CleaningBanner).
Outcome run(const Job& job, const BatchRestore::RestoreFn& restore, const BatchRestore::ExistsFn& exists,
            const ProgressFn& progress = nullptr);

}  // namespace RestoreRun
