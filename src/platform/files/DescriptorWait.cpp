#include "platform/files/DescriptorWait.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/Cancellation.h"

namespace DescriptorWait {
namespace {

// From 100 µs doubling up to 50 ms a step: about 30 s in all.
constexpr int kFirstMicroseconds = 100;
constexpr int kLongestMicroseconds = 50'000;
constexpr int kAttempts = 610;

}  // namespace

bool pause(int attempt) {
    if (attempt >= kAttempts || isTaskCancelled()) return false;
    const int shift = std::min(attempt, 10);
    const int micros = std::min(kFirstMicroseconds << shift, kLongestMicroseconds);
    std::this_thread::sleep_for(std::chrono::microseconds(micros));
    return !isTaskCancelled();
}

}  // namespace DescriptorWait
