#pragma once

#include <QFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <stop_token>
#include <utility>

// Cooperative cancellation. A worker installs its job's stop token for the current thread with a
// CancellationScope; engines poll isTaskCancelled() in their loops without the token being passed
// through every signature. Scopes nest: the innermost one wins until it ends.
class CancellationScope {
public:
    explicit CancellationScope(std::stop_token token);
    ~CancellationScope();
    CancellationScope(const CancellationScope&) = delete;
    CancellationScope& operator=(const CancellationScope&) = delete;

private:
    std::stop_token previous_;
};

// True when the job running on this thread has been asked to stop. False outside any scope.
bool isTaskCancelled();

// The token of the innermost scope on this thread (a token that never stops outside any scope).
std::stop_token currentStopToken();

// Runs `fn` on a pool thread under a scope holding `token`, and hands back its result as a future.
// Continue on the main thread with QFuture::then(context, ...).
template <typename Fn>
auto runOff(std::stop_token token, Fn fn, QThreadPool* pool = QThreadPool::globalInstance()) {
    return QtConcurrent::run(pool, [token = std::move(token), fn = std::move(fn)]() mutable {
        CancellationScope scope(token);
        return fn();
    });
}
