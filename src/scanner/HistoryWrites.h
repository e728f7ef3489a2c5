#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <functional>
#include <optional>

#include "core/models/PurgeHistoryRecord.h"
#include "scanner/HistoryFileWrite.h"

// The scanner's writes of the history file, made one at a time, in the order they were asked for, on
// a thread of their own. Every write looks up each record's item in its Trash (a volume's Trash may sit
// on a slow mount) and waits for the lock other processes hold: the window's thread never waits for it.
class HistoryWrites {
public:
    // Writes `records` into the history under `dataHome` as the store does, merging through `base`.
    using Save = std::function<int(const QList<PurgeHistoryRecord>& records, const QString& dataHome,
                                   PurgeHistoryStore::HistoryBase* base)>;

    // The outcomes of queued writes are handed back on `owner`'s thread; `owner` holds this object, so
    // it outlives every write. `save` empty: PurgeHistoryStore::saveRecords.
    explicit HistoryWrites(QObject* owner, Save save = {});
    // Waits for the writes still queued: none is lost when the owner goes.
    ~HistoryWrites();
    HistoryWrites(const HistoryWrites&) = delete;
    HistoryWrites& operator=(const HistoryWrites&) = delete;

    // Queues a write and returns at once; `done` runs on the owner's thread with its outcome, after the
    // outcomes of the writes queued before it (not at all when the owner goes first).
    void queue(QList<PurgeHistoryRecord> records, QString dataHome, PurgeHistoryStore::HistoryBase base,
               std::function<void(const HistoryFileWrite&)> done);

    // For a worker thread: makes the write after those queued before it and returns its outcome.
    HistoryFileWrite write(const QList<PurgeHistoryRecord>& records, const QString& dataHome,
                           PurgeHistoryStore::HistoryBase base);

    // Writes queued whose outcome has not been handed back yet (on the owner's thread).
    int pending() const { return pending_; }

    // Blocks until every queued write is made.
    void waitForAll();

private:
    HistoryFileWrite run(const QList<PurgeHistoryRecord>& records, const QString& dataHome,
                         PurgeHistoryStore::HistoryBase base);

    QObject* owner_;
    Save save_;
    QThreadPool thread_;
    int pending_ = 0;
    // What the last write learnt of the file (only its thread touches it). A base handed in was copied
    // when its write was asked for, maybe before the writes queued ahead of it were made: what those
    // learnt is newer.
    std::optional<PurgeHistoryStore::HistoryBase> learnt_;
};
