#include "scanner/LatestStep.h"

#include <utility>

void LatestStep::put(std::function<void()> step) {
    const std::lock_guard lock(mutex_);
    step_ = std::move(step);
}

std::function<void()> LatestStep::take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(step_, nullptr);
}
