#pragma once

#include <atomic>
#include <memory>

// A few long-lived threads that lend a hand to big folder walks. There is one set per process, one
// thread fewer than the process may use cores, shared by every walk running at once: however many
// measurements run concurrently, they never add more walker threads than that in total. The threads
// start the first time a walk asks for help, so small walks never create any.
namespace WalkHelpers {

// Work a walk hands out. help() runs on a helper thread and returns once there is nothing left to do.
class Job {
public:
    virtual ~Job() = default;
    virtual void help() = 0;

    // Helpers inside help() right now; kept by the pool.
    std::atomic<int> helpersRunning{0};
};

// How many helper threads the process has (0 on a single-core machine: walks stay on their thread).
unsigned capacity();

// Asks for up to `count` helpers; each runs job->help() once on a free helper thread.
void offer(const std::shared_ptr<Job>& job, unsigned count);

// Drops the requests of `job` that no helper has taken yet and waits until every helper that did
// take one has left help().
void withdraw(Job& job);

}  // namespace WalkHelpers
