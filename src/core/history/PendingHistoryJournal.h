#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "core/models/PurgeHistoryRecord.h"

class BackgroundDataSync;

// The records of a purge that is still running, appended one JSON object per line as each item reaches the
// Trash, before the next item is touched. The history file itself is rewritten only when the purge ends;
// until then this journal is what keeps a killed or crashed process from leaving moved items in the Trash
// with no record. A restore notes each item it is about to put back the same way, so that the records of
// items a killed restore had already put back leave the history at the next save.
//
// Every journal belongs to the one writer that made it: <root>/Kestrale/purge-history.<uuid>.pending,
// locked (flock) by its writer from before it bears that name until the writer removes it. Two processes
// that purge at once therefore never share a journal, and no process removes lines another one may still
// need: a journal is taken into the history file (see LeftBehindJournals) only once nobody holds its lock,
// that is once its writer has died or closed it. The single journal of older versions,
// <root>/Kestrale/purge-history.pending, is read and taken in the same way.
//
// What survives: every line appended before the process died (the kernel keeps what was written), which is
// every moved item except, at most, the one whose move had just returned. A power cut can also lose the
// lines of the last second: the journal is flushed to the disk at most once a second (by a thread of its
// own, so the purge does not wait for the disk) and when the writer closes it.
class PendingHistoryJournal {
public:
    // Nothing is created until the first line. No root: appends do nothing and succeed.
    explicit PendingHistoryJournal(QString root);
    // Flushes what was written to the disk and closes the journal; its file stays until a save takes it in.
    ~PendingHistoryJournal();
    PendingHistoryJournal(const PendingHistoryJournal&) = delete;
    PendingHistoryJournal& operator=(const PendingHistoryJournal&) = delete;

    // Adds one record as one line: 0, or the errno of the failed step (the record is then only in memory).
    int append(const PurgeHistoryRecord& record);
    // When an intent must be on the disk: at once, or with the appended records (at most a second later).
    enum class Flush { now, withAppends };
    // Adds the record of an item that is about to move, before it moves: 0, or the errno of the failed
    // step. The line carries "pending": true; append() of the same record confirms it once the item has
    // moved. An intent never confirmed is settled when the journal is read. Flushed to the disk at once
    // unless told otherwise: a move that writes the item's .trashinfo first has a way back of its own
    // should a power cut take the last second of the journal.
    int intend(const PurgeHistoryRecord& record, Flush flush = Flush::now);
    // Notes, before the record's item is put back from the Trash, that it is about to be: the line carries
    // "restoring": true. When the journal is taken in and the item is no longer in the Trash, the record
    // leaves the history. Reaches the disk with the next flush: a record left behind by a power cut only
    // says "already removed" at the next restore.
    int intendRestore(const PurgeHistoryRecord& record);

    // Removes the journal once a save has put what it says into the history file: what is still on its way
    // to the disk is no longer needed there. 0, or the errno of the failed removal (the journal then stays
    // and the next save takes it in).
    int discard();

    // This journal's file, once its first line was written.
    std::optional<QString> path() const;

    // <root>/Kestrale/purge-history.pending, the journal of older versions; none without a root.
    static std::optional<QString> sharedPath(const QString& root);
    // Whether a journal is there that no writer holds any more (a killed purge or restore, an older
    // version): the next save takes it in.
    static bool leftBehind(const QString& root);
    // The records of the journals left behind, as LeftBehindJournals::records.
    static QList<PurgeHistoryRecord> read(const QString& root);

private:
    int open();
    int writeLine(const QByteArray& line, bool syncNow);

    QString root_;
    QString path_;
    int fd_ = -1;
    std::optional<std::chrono::steady_clock::time_point> lastSync_;
    // The once-a-second flushes run beside the purge, which goes on moving items meanwhile.
    std::unique_ptr<BackgroundDataSync> syncer_;
};

// The journals under a root that no writer holds, taken in one at a time: each is opened, locked, read and
// released before the next, so any number of them is taken in within the open-file limit. Made under the
// history file's lock (see PurgeHistoryStore::saveRecords), so no other save takes them in meanwhile, and at
// the start. A journal its writer still holds is left alone.
class LeftBehindJournals {
public:
    explicit LeftBehindJournals(const QString& root);

    // Nothing to take in: no journal was read, and none failed to open.
    bool isEmpty() const { return journals_.empty() && error_ == 0; }
    // Their records, the newest batch first and each batch in the order its records were appended. A line
    // that does not decode is left out: the last one may have been cut short by the kill that left the
    // journal behind. An intent with no confirmation (a kill between the two) becomes a record when its
    // item is in the Trash, and is dropped otherwise: the item is then still at its place, or its move
    // failed. A record whose item is gone from its Trash folder since (emptied, put back) is dropped too.
    const QList<PurgeHistoryRecord>& records() const { return records_; }
    // The ids of records a restore was putting back whose item is no longer in the Trash.
    const QSet<QString>& restoredIds() const { return restoredIds_; }
    // 0, or the errno of the first journal that could not be opened, locked or read for a reason other than
    // a writer holding it (too many open files, no permission): that journal is not taken in, its records
    // may be missing from records(), and it stays for the next save. Never mistaken for a live writer.
    int error() const { return error_; }

    // Removes every journal read, once the history file holds what they say; each is locked again while it
    // goes. One that grew since it was read, or that someone holds now, stays: the next save takes it in
    // again, and its records count once. A journal holding a complete line that does not decode is moved
    // aside instead (see SetAside), so nothing unread is destroyed. 0 on success, else the errno of the first
    // failure.
    int discard();

private:
    struct Taken {
        QString path;
        // The file as it was read: one found changed at the removal is not removed.
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = 0;
        bool allRead = true;
    };
    std::vector<Taken> journals_;
    QList<PurgeHistoryRecord> records_;
    QSet<QString> restoredIds_;
    int error_ = 0;
};
