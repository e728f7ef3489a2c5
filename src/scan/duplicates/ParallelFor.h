#pragma once

#include "platform/Cancellation.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

// Runs fn(i) for every i in [0, count) on up to `threads` threads (the calling one included) and
// returns when all are done. Each index is handled exactly once, so writing result i into slot i
// gives the same results as a loop. The caller's cancellation token follows the work onto every thread.
template <typename Fn>
void parallelFor(std::size_t count, unsigned threads, Fn fn) {
    if (count == 0) return;
    const std::size_t workers = std::clamp<std::size_t>(threads, 1, count);
    std::atomic<std::size_t> next{0};
    const std::stop_token token = currentStopToken();
    auto drain = [&] {
        CancellationScope scope(token);
        for (std::size_t i = next.fetch_add(1, std::memory_order_relaxed); i < count;
             i = next.fetch_add(1, std::memory_order_relaxed)) {
            fn(i);
        }
    };
    std::vector<std::jthread> helpers;
    helpers.reserve(workers - 1);
    for (std::size_t t = 1; t < workers; ++t) helpers.emplace_back(drain);
    drain();
}
