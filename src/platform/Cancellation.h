#pragma once

#include <QFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <stop_token>
#include <type_traits>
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

// Runs `fn` on a pool thread as soon as `before` has finished, under a scope holding `token`; when the
// token has been stopped by then, `fn` is not run and the result is a default-made value. Chains the
// steps of one job on workers without a round trip through the main thread between them.
template <typename T, typename Fn>
auto runOffAfter(QFuture<T> before, std::stop_token token, Fn fn, QThreadPool* pool = QThreadPool::globalInstance()) {
    return before.then(pool, [token = std::move(token), fn = std::move(fn)](QFuture<T>) mutable {
        using Result = std::invoke_result_t<Fn&>;
        if (token.stop_requested()) return Result{};
        CancellationScope scope(token);
        return fn();
    });
}
