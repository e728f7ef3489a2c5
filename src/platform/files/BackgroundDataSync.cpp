#include "platform/files/BackgroundDataSync.h"

#include <unistd.h>

#include <cerrno>
#include <utility>

BackgroundDataSync::BackgroundDataSync(int fd) : fd_(fd), thread_([this] { run(); }) {}

BackgroundDataSync::~BackgroundDataSync() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void BackgroundDataSync::request() {
    {
        const std::lock_guard lock(mutex_);
        wanted_ = true;
    }
    wake_.notify_one();
}

int BackgroundDataSync::takeError() {
    const std::lock_guard lock(mutex_);
    return std::exchange(error_, 0);
}

int BackgroundDataSync::drain() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !wanted_ && !running_; });
    return std::exchange(error_, 0);
}

void BackgroundDataSync::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return wanted_ || stopping_; });
        // A flush only asked for is dropped at the end: an owner that still wants the data on the disk
        // flushes it itself, and one closing the file unflushed wants no wait for it.
        if (stopping_) return;
        wanted_ = false;
        running_ = true;
        lock.unlock();
        const int error = ::fdatasync(fd_) == 0 ? 0 : errno;
        lock.lock();
        running_ = false;
        if (error != 0) error_ = error;
        if (!wanted_) idle_.notify_all();
    }
}
