// The program's own pools end with finishAll(): no task of theirs, nor one they queued on another pool,
// still runs once it returns, so nothing is left running while the process frees its statics.
#include <gtest/gtest.h>

#include <QThread>
#include <QThreadPool>
#include <atomic>

#include "platform/BackgroundPools.h"

TEST(BackgroundPools, FinishAllReturnsOnlyOnceEveryPoolIsIdleTogether) {
    QThreadPool* first = BackgroundPools::make(1);
    QThreadPool* second = BackgroundPools::make(1);
    std::atomic<int> done = 0;
    // A task of the first pool queues work on Qt's shared pool, which queues more on the second: each is
    // waited for, whichever order the pools are looked at in.
    first->start([&] {
        QThread::msleep(50);
        QThreadPool::globalInstance()->start([&] {
            QThread::msleep(50);
            second->start([&] {
                QThread::msleep(50);
                ++done;
            });
            ++done;
        });
        ++done;
    });
    BackgroundPools::finishAll();
    EXPECT_EQ(done.load(), 3);
    EXPECT_EQ(first->activeThreadCount(), 0);
    EXPECT_EQ(second->activeThreadCount(), 0);
}

// An adopted pool's work is asked to end first, then waited for.
TEST(BackgroundPools, AnAdoptedPoolIsAskedToStopThenWaitedFor) {
    // Adopted for the process, as the program's pools are: what it and its stop refer to lives as long.
    static QThreadPool pool;
    static std::atomic<bool> stop = false;
    static std::atomic<bool> ended = false;
    BackgroundPools::adopt(&pool, [] { stop = true; });
    pool.start([] {
        while (!stop) QThread::msleep(1);
        ended = true;
    });
    BackgroundPools::finishAll();
    EXPECT_TRUE(ended);
}
