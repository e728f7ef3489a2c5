#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QUrl>
#include <optional>

#include "core/history/RestoreFileOps.h"
#include "core/history/SafeRestoreOutcome.h"
#include "core/models/PurgeHistoryRecord.h"

// The one file in which the purge history outlives the process, how much of it is kept, and bringing a
// trashed item back without ever overwriting anything. Plain functions without state; the history file lives
// at <application support root>/Kestrale/purge-history.json, the root being handed in by the caller.
namespace PurgeHistoryStore {

// The number of purge batches the file keeps.
constexpr int kRetainedBatches = 25;

// The history file under `root`; none when no root is given. Creates the "Kestrale" folder on the way
// (a failure to create it shows later, when reading or writing fails).
std::optional<QString> historyFilePath(const QString& root);

// The stored records, newest first, cut to the newest kRetainedBatches batches: the records of a purge
// that never ended (see PendingHistoryJournal) in front of those of the history file. Every record of the
// file that can be read is loaded, also when others cannot (the next save sets such a file aside whole).
QList<PurgeHistoryRecord> loadRecords(const QString& root);

// What one writer's list has of the history file that every process shares, so that its saves change only
// what it changed itself.
struct HistoryBase {
    // Every record id the writer's list has held: one no longer in the list was removed by this writer (put
    // back, or gone with the Trash) and stays removed.
    QSet<QString> held;
    // The ids of its records that the file (or a journal left behind) held when the writer last read or
    // wrote it: whether they are there still is the file's to say, since another writer may have removed
    // them. A record of the list outside this set was added by this writer.
    QSet<QString> stored;
};

struct LoadedHistory {
    QList<PurgeHistoryRecord> records;  // as loadRecords
    bool partlyUnreadable = false;      // the file is there but not all of it could be read
    // Journals no writer holds were there, or one could not be looked at (the next save takes them in).
    bool journalsLeftBehind = false;
    // 0, or the errno of a journal that could not be opened or read (no permission, say): its records, if
    // any, are missing from `records`. It is left as it is, and no save fails for it.
    int journalError = 0;
    HistoryBase base;  // what the loaded records are of the history, for the loader's saves
};
LoadedHistory loadHistory(const QString& root);

// Keeps the newest kRetainedBatches batches of `records` (newest first) and writes them as one compact JSON
// array; an empty list writes "[]". The file is replaced atomically: a failed write leaves the old file as it
// was. A file that cannot be read is never written over: it is first moved aside beside itself (see
// SetAside), and when that fails nothing is written. Returns 0 on success, else the errno of the failed step.
//
// Every write reads the file again and writes under an exclusive lock on the lock file beside it
// (historyLockPath), merging with the history as it is at that moment, so that no process loses, or brings
// back, what another one changed. With `base` (what this writer's list has of the history; the save brings
// it up to date): a record of `records` outside base->stored was added here and is written; one of
// base->held that is no longer in `records` was removed here and stays removed; every other record is
// taken as the file and the journals left behind hold it, so a record another process removed stays
// removed, and another process's records are kept, their batches in date order among ours. Our records are
// taken as they are, though, when the file is missing or could not be read whole, or a journal could not be
// looked at: a record is never dropped on a partial view.
// Without `base` the file holds `records` alone, but for the journals below.
//
// The journals left behind by purges and restores whose process is gone (see LeftBehindJournals) are taken
// in by every write, one at a time: their records that are not in `records` (nor removed here, per `base`)
// are kept as another writer's, the records of items a killed restore had put back leave, and the journals
// are removed once the file is written. A journal its writer still holds is left alone. One that cannot be
// opened for another reason stays as it is for the next save; the file is written all the same, and the
// save succeeds (loadHistory reports such a journal).
//
// Whatever list it came from, a record whose item is gone from its Trash folder (the Trash was emptied,
// the item put back or removed by another program) is not written: so no writer brings back the record of
// an item another process emptied. One whose Trash folder is not there (a volume not mounted) is kept.
int saveRecords(const QList<PurgeHistoryRecord>& records, const QString& root, HistoryBase* base = nullptr);

// <root>/Kestrale/purge-history.lock: the file whose lock every history write holds; none without a root.
std::optional<QString> historyLockPath(const QString& root);

// The records of the first `maxBatches` distinct batches, in list order. A batch is kept or dropped whole,
// also when its records are not next to each other; the limit counts batches, not records.
QList<PurgeHistoryRecord> retainCompleteBatches(const QList<PurgeHistoryRecord>& records, int maxBatches);

// lstat of the location's path (a link is examined itself): present, deleted on ENOENT, else
// permissionRestricted.
TrashFileDisposition trashFileDisposition(const QUrl& url);

// What a failed restore move means: EPERM or EACCES is permissionRestricted; then a trashed item that is gone
// is missingFromTrash and one that cannot be examined is permissionRestricted; anything else is failed. An
// ENOENT while the item is still in the Trash (its target folder is missing) is failed, so the record that
// can still bring it back is kept.
SafeRestoreOutcome classifyMoveError(int errorNumber, const QUrl& trashedURL);

// Moves the trashed item at `from` back to `to`. A deleted item is missingFromTrash before anything is
// created. The target's folder is recreated when missing. A taken place is never overwritten: the item
// comes back as "name (Restored).ext", then "name (Restored 2).ext" up to 99, else failed with nothing
// moved. After a failed move no further name is tried.
SafeRestoreOutcome safeRestoreItem(const QUrl& from, const QUrl& to, FileOps& fm);

// The n-th restore name for an item called `name` (n from 1 to 99); a name that would pass the file
// system's 255-byte limit has its stem shortened by whole characters.
QString restoreCandidateName(const QString& name, int n);

}  // namespace PurgeHistoryStore
