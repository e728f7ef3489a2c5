#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

// Flushes one open file's data to the disk on a thread of its own, so a writer that wants its lines
// on the disk "soon" does not wait for the disk itself. Requests made while a flush waits to start
// are one flush; a request made while one runs starts another after it. The descriptor stays the
// caller's and must stay open until this object is gone.
class BackgroundDataSync {
public:
    explicit BackgroundDataSync(int fd);
    // Stops the thread: a flush that runs is finished, one only asked for is dropped (call drain()
    // first to wait for it).
    ~BackgroundDataSync();
    BackgroundDataSync(const BackgroundDataSync&) = delete;
    BackgroundDataSync& operator=(const BackgroundDataSync&) = delete;

    // Asks for a flush and returns at once.
    void request();
    // The errno of a flush that failed since the last call (0 when none did), without waiting.
    int takeError();
    // Waits until nothing is asked for or running, then takes the error as takeError() does.
    int drain();

private:
    void run();

    const int fd_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    bool wanted_ = false;
    bool running_ = false;
    bool stopping_ = false;
    int error_ = 0;
    std::thread thread_;
};
