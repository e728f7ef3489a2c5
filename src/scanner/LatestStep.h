#pragma once

#include <functional>
#include <mutex>

// A one-slot mailbox between a cleaning worker and the main thread for progress figures: the worker
// puts a step for every item, the main thread runs only the newest one. A figure that was overtaken
// before the main thread got to it is never shown, so a fast worker cannot pile up a queue of stale
// repaints behind it.
class LatestStep {
public:
    // Keeps `step` in place of any step not yet taken.
    void put(std::function<void()> step);

    // The newest step, or an empty function when none was put since the last take.
    std::function<void()> take();

private:
    std::mutex mutex_;
    std::function<void()> step_;
};
