#include "platform/BackgroundPools.h"

#include <QCoreApplication>
#include <QList>
#include <QMutex>
#include <utility>

namespace BackgroundPools {

namespace {

struct Adopted {
    QThreadPool* pool;
    std::function<void()> stop;
};

struct Registry {
    QMutex mutex;
    QList<Adopted> pools;
    bool postRoutineAdded = false;
};

Registry& registry() {
    // Never destroyed: finishAll() may run from the application's own end, after static objects began to go.
    static Registry* const instance = new Registry;
    return *instance;
}

QList<Adopted> adoptedPools() {
    Registry& r = registry();
    const QMutexLocker lock(&r.mutex);
    return r.pools;
}

}  // namespace

void adopt(QThreadPool* pool, std::function<void()> stop) {
    if (!pool) return;
    Registry& r = registry();
    const QMutexLocker lock(&r.mutex);
    r.pools.append({pool, std::move(stop)});
    // A program that forgets finishAll() still ends these pools while the application object exists.
    if (!r.postRoutineAdded && QCoreApplication::instance()) {
        qAddPostRoutine(&finishAll);
        r.postRoutineAdded = true;
    }
}

QThreadPool* make(int maxThreads) {
    auto* pool = new QThreadPool;  // lives until the process ends; finishAll() ends its work
    pool->setMaxThreadCount(maxThreads);
    adopt(pool);
    return pool;
}

void finishAll() {
    for (const Adopted& adopted : adoptedPools()) {
        if (adopted.stop) adopted.stop();
    }
    // A task of one pool may start tasks on another (a scan phase on the shared pool measures on the
    // candidates' pool): wait until a whole round finds every pool idle.
    for (bool busy = true; busy;) {
        busy = false;
        QList<QThreadPool*> pools;
        for (const Adopted& adopted : adoptedPools()) pools.append(adopted.pool);
        pools.append(QThreadPool::globalInstance());
        for (QThreadPool* pool : pools) {
            if (pool->activeThreadCount() > 0) busy = true;
            pool->waitForDone();
        }
    }
}

}  // namespace BackgroundPools
