#pragma once

#include <functional>
#include <thread>

// The thread of the one purge or emptying of the Trash that may run at a time, and its finishing step.
// The worker posts the finish to the owner's thread by its generation, so a finish that has already run
// (see finishNow) is never run twice nor mistaken for a later job's. Should the owner go away before the
// finish ran (the application quits), the destructor waits for the worker and runs the teardown step
// instead, so that no item moved to the Trash is left without its history record.
class CleaningWork {
public:
    CleaningWork() = default;
    ~CleaningWork();
    CleaningWork(const CleaningWork&) = delete;
    CleaningWork& operator=(const CleaningWork&) = delete;

    // Runs `work(generation)` on a new thread, after the previous one has ended. `finish` is run by
    // runFinish(generation) or finishNow(); `teardown` only by the destructor when `finish` never ran.
    void start(std::function<void(int generation)> work, std::function<void()> finish, std::function<void()> teardown);

    // On the owner's thread: runs the finish of that job if it is the current one and has not run yet.
    void runFinish(int generation);

    // Whether `generation` is the job started last.
    bool isCurrent(int generation) const { return generation == generation_; }

    // Blocks until the worker has ended, then runs its finish if it has not run yet.
    void finishNow();

private:
    std::thread thread_;
    int generation_ = 0;
    std::function<void()> finish_;
    std::function<void()> teardown_;
};
