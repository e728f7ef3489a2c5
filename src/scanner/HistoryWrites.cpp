#include "scanner/HistoryWrites.h"

#include <QMetaObject>
#include <QSemaphore>
#include <memory>

HistoryWrites::HistoryWrites(QObject* owner, Save save) : owner_(owner), save_(std::move(save)) {
    if (!save_) save_ = [](const QList<PurgeHistoryRecord>& records, const QString& dataHome,
                           PurgeHistoryStore::HistoryBase* base) {
        return PurgeHistoryStore::saveRecords(records, dataHome, base);
    };
    // One thread: the pool runs what it was handed first first, so the writes reach the file in order.
    thread_.setMaxThreadCount(1);
}

HistoryWrites::~HistoryWrites() { waitForAll(); }

HistoryFileWrite HistoryWrites::run(const QList<PurgeHistoryRecord>& records, const QString& dataHome,
                                    PurgeHistoryStore::HistoryBase base) {
    if (learnt_) {
        base.held.unite(learnt_->held);
        base.stored = learnt_->stored;
    }
    HistoryFileWrite write;
    write.error = save_(records, dataHome, &base);
    learnt_ = base;
    write.base = std::move(base);
    return write;
}

void HistoryWrites::queue(QList<PurgeHistoryRecord> records, QString dataHome, PurgeHistoryStore::HistoryBase base,
                          std::function<void(const HistoryFileWrite&)> done) {
    ++pending_;
    thread_.start([this, records = std::move(records), dataHome = std::move(dataHome), base = std::move(base),
                   done = std::move(done)]() mutable {
        HistoryFileWrite write = run(records, dataHome, std::move(base));
        // Posted in the order the writes end, which is the order they were queued in. The owner is alive:
        // it waits for this write before it goes, and what is posted to it then is dropped with it.
        QMetaObject::invokeMethod(
            owner_,
            [this, write = std::move(write), done = std::move(done)] {
                --pending_;
                if (done) done(write);
            },
            Qt::QueuedConnection);
    });
}

HistoryFileWrite HistoryWrites::write(const QList<PurgeHistoryRecord>& records, const QString& dataHome,
                                      PurgeHistoryStore::HistoryBase base) {
    HistoryFileWrite write;
    QSemaphore made;
    thread_.start([&] {
        write = run(records, dataHome, std::move(base));
        made.release();
    });
    made.acquire();
    return write;
}

void HistoryWrites::waitForAll() { thread_.waitForDone(); }
