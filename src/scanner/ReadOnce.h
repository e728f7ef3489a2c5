#pragma once

#include <functional>
#include <mutex>

#include "core/guard/RunningAppGuard.h"

// The running applications of one scan, read (from /proc) by the first worker that asks and kept for
// the phases after it, so the main thread never walks the process table.
class RunningAppsOnce {
public:
    using Snapshot = RunningAppGuard::RunningAppsSnapshot;

    // An empty `capture` gives an empty snapshot.
    explicit RunningAppsOnce(std::function<Snapshot()> capture) : capture_(std::move(capture)) {}

    // Safe on any thread; the first call captures.
    const Snapshot& get() {
        std::call_once(once_, [this] {
            if (capture_) value_ = capture_();
        });
        return value_;
    }

private:
    std::function<Snapshot()> capture_;
    std::once_flag once_;
    Snapshot value_;
};
