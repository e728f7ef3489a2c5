#pragma once

#include <functional>

// Waiting on the main thread for results that workers deliver through queued calls.

// Runs the event loop until `done` holds or `timeoutMs` passes; returns `done()`. The limit only keeps
// a broken service from hanging the run.
bool spinUntil(const std::function<bool()>& done, int timeoutMs = 10000);

// Runs the event loop for `ms` milliseconds (lets queued deliveries that should not come show up).
void spinFor(int ms);
