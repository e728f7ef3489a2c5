#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <utility>

// Calls `fn(future)` on `owner`'s thread once `future` has finished, unless `owner` is gone by then:
// the watcher is owner's child, so destroying the owner drops the call. This is how a worker's
// result reaches a main-thread object that refers to it weakly.
template <typename T, typename Fn>
void whenFinished(QObject* owner, QFuture<T> future, Fn fn) {
    auto* watcher = new QFutureWatcher<T>(owner);
    QObject::connect(watcher, &QFutureWatcher<T>::finished, owner, [watcher, fn = std::move(fn)]() mutable {
        watcher->deleteLater();
        fn(watcher->future());
    });
    watcher->setFuture(std::move(future));
}
