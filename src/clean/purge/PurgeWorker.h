#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <functional>

#include "clean/purge/PurgeFileOps.h"
#include "clean/purge/PurgeItem.h"
#include "clean/purge/PurgeSkipRules.h"
#include "core/models/PurgeHistoryRecord.h"
#include "platform/Date.h"

// The file work of one purge, item by item, with no thread or object of its own: the caller runs it on a
// worker and turns its progress reports into published state.
namespace PurgeWorker {

// Everything a purge works from, captured when it starts.
struct Job {
    QList<PurgeItem> items;
    QString label;                     // names the batch in the history records
    PurgeSkipRules::Context rules;
    QString trashFilesDir;             // where an item goes under a fallback name when the Trash move fails
    bool moveToTrash = true;           // false: every item is deleted for good
    QStringList temporaryPrefixes;     // items whose path starts with one of these are deleted, never trashed
    QUuid batchID;
};

// Published after each item that was deleted, moved or failed (never after a skipped one).
struct Progress {
    QString currentItemName;
    int processedCount = 0;  // index + 1 of the item
    double progress = 0.0;   // processedCount / batch size
    qint64 freedSoFarBytes = 0;

    bool operator==(const Progress&) const = default;
};

struct Outcome {
    QSet<QString> cleanedPaths;          // the paths of the items that are gone, as given
    QStringList busyApplications;        // distinct names, in ascending order
    QList<QUrl> busyPlaces;              // the items left in place because a running application uses them
    int cleanedCount = 0;
    int skippedCount = 0;                // every item left in place, those below included
    int deletedCount = 0;                // of cleanedCount: removed for good (temporary, or the Trash off)
    int unrecordedCount = 0;             // left in place because no way back could be written before the move
    int changedCount = 0;                // left in place instead of a removal for good: changed since the scan
    int deniedCount = 0;                 // left in place: the user may not move or remove it (its folder is not
                                         // writable, a read-only file system: EACCES, EPERM, EROFS)
    int moveFailedCount = 0;             // left in place: the move or removal failed for another reason
    qint64 freedBytes = 0;
    QList<PurgeHistoryRecord> records;   // one per item that reached the Trash, in batch order

    bool operator==(const Outcome&) const = default;
};

struct Hooks {
    std::function<void(const Progress&)> publish;  // may be empty
    // Called with each record as soon as its item has reached the Trash, before the next item is touched,
    // so that the record can be stored while the batch goes on; may be empty.
    std::function<void(const PurgeHistoryRecord&)> recorded;
    // Called with an item's record, its Trash place filled in, just before the item moves, so that the way
    // back is on the disk before the item leaves its place: 0 when it was written, else an errno. A move
    // that leaves no .trashinfo behind (the fallback move) is then not made and the item stays where it
    // is. Empty: nothing to write, the moves go ahead.
    std::function<int(const PurgeHistoryRecord&)> intend;
    // Called in place of `intend` before the regular Trash move, which writes the item's .trashinfo
    // before the item moves: that file is a way back of its own, so this record need not be on the disk
    // before the move (waiting for the disk there would hold up every item). Empty: `intend` serves.
    std::function<void(const PurgeHistoryRecord&)> intendBesideTrashInfo;
    std::function<void(qint64 ns)> pause;          // may be empty (no pause)
    std::function<Date()> now;                     // empty: the clock
    std::function<QString()> newRecordId;          // empty: a fresh upper-case UUID
};

// Runs the whole batch; never stops early.
Outcome run(const Job& job, PurgeFileOps& ops, const Hooks& hooks = {});

// The name an item gets in the Trash folder when the regular Trash move fails: "KR-<seconds>-<index>-<name>".
QString fallbackName(qint64 unixSeconds, qsizetype index, const QString& lastComponent);

// Whether the item is deleted in place rather than moved to the Trash.
bool deletesForGood(const QString& path, const Job& job);

}  // namespace PurgeWorker
