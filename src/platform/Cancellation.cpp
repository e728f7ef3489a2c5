#include "platform/Cancellation.h"

namespace {
thread_local std::stop_token tCurrent;
}

CancellationScope::CancellationScope(std::stop_token token) : previous_(std::move(tCurrent)) {
    tCurrent = std::move(token);
}

CancellationScope::~CancellationScope() { tCurrent = std::move(previous_); }

bool isTaskCancelled() { return tCurrent.stop_requested(); }

std::stop_token currentStopToken() { return tCurrent; }
