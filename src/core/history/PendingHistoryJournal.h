#pragma once

#include <QList>
#include <QString>
#include <chrono>
#include <optional>

#include "core/models/PurgeHistoryRecord.h"

// The records of a purge that is still running, appended one JSON object per line to
// <root>/Kestrale/purge-history.pending as each item reaches the Trash, before the next item is touched.
// The history file itself is rewritten only when the purge ends; until then this journal is what keeps a
// killed or crashed process from leaving moved items in the Trash with no record. The history store reads
// it back together with the history file; once a save has written its records into the file, it is
// discarded.
//
// What survives: every record appended before the process died (the kernel keeps what was written),
// which is every moved item except, at most, the one whose move had just returned. A power cut can also
// lose the records of the last second: the journal is flushed to the disk at most once a second and when
// the purge ends.
class PendingHistoryJournal {
public:
    // Nothing is created until the first append. No root: appends do nothing and succeed.
    explicit PendingHistoryJournal(QString root);
    // Flushes what was appended to the disk and closes the journal.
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

    // Closes the journal without flushing it, once a save has put its records into the history file and
    // discarded it: what is still on its way to the disk is no longer needed there.
    void closeUnflushed();

    // <root>/Kestrale/purge-history.pending; none without a root.
    static std::optional<QString> path(const QString& root);
    static bool exists(const QString& root);
    // The journal's records, the batch appended last first and each batch in the order its records were
    // appended (the order of the history). A line that does not decode is left out: the last one may have
    // been cut short by the kill that left the journal behind. An intent with no confirmation (a kill
    // between the two) becomes a record when its item is in the Trash, and is dropped otherwise: the
    // item is then still at its place, or its move failed.
    static QList<PurgeHistoryRecord> read(const QString& root);
    // Removes the journal once its records are safely in the history file. A journal holding a complete
    // line that does not decode is moved aside instead (see SetAside), so nothing unread is destroyed.
    // 0 on success (also when there is no journal), else an errno.
    static int discard(const QString& root);

private:
    int open();
    int writeLine(const QByteArray& line, bool syncNow);

    QString root_;
    int fd_ = -1;
    std::optional<std::chrono::steady_clock::time_point> lastSync_;
};
