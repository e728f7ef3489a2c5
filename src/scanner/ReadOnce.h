#pragma once

#include <QSet>
#include <QString>
#include <functional>
#include <mutex>

#include "core/guard/RunningAppGuard.h"

// A value one scan reads from the system (the process table, the stored ignore list), read by the first
// worker that asks and kept for the phases after it, so the main thread never does the reading.
template <typename T>
class ReadOnce {
public:
    // An empty `read` gives an empty value.
    explicit ReadOnce(std::function<T()> read) : read_(std::move(read)) {}

    // Safe on any thread; the first call reads.
    const T& get() {
        std::call_once(once_, [this] {
            if (read_) value_ = read_();
        });
        return value_;
    }

private:
    std::function<T()> read_;
    std::once_flag once_;
    T value_;
};

using RunningAppsOnce = ReadOnce<RunningAppGuard::RunningAppsSnapshot>;
using IgnoredSetOnce = ReadOnce<QSet<QString>>;
