#include "core/measure/WalkHelpers.h"

#include "platform/UsableCores.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

namespace WalkHelpers {
namespace {

class Pool {
public:
    explicit Pool(unsigned threads) {
        // Detached and never stopped: a walk still running while the process exits must not find
        // its helpers gone, and an idle helper only sleeps on the condition.
        // Where no more threads can be made (a process or container limit), the walks make do with
        // the ones that started; requests just wait a little longer, and a walk never needs a helper.
        for (unsigned i = 0; i < threads; ++i) {
            try {
                std::thread([this] { serve(); }).detach();
            } catch (const std::system_error&) {
                break;
            }
        }
    }

    void offer(const std::shared_ptr<Job>& job, unsigned count) {
        {
            const std::lock_guard lock(mutex_);
            for (unsigned i = 0; i < count; ++i) requests_.push_back(job);
        }
        if (count == 1) wake_.notify_one();
        else wake_.notify_all();
    }

    void withdraw(Job& job) {
        {
            const std::lock_guard lock(mutex_);
            std::erase_if(requests_, [&](const std::shared_ptr<Job>& queued) { return queued.get() == &job; });
        }
        // Helpers count themselves in under the lock above, so none can join after this point.
        for (int running = job.helpersRunning.load(std::memory_order_acquire); running != 0;
             running = job.helpersRunning.load(std::memory_order_acquire)) {
            job.helpersRunning.wait(running, std::memory_order_acquire);
        }
    }

private:
    void serve() {
        for (;;) {
            std::shared_ptr<Job> job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return !requests_.empty(); });
                job = std::move(requests_.front());
                requests_.pop_front();
                job->helpersRunning.fetch_add(1, std::memory_order_relaxed);
            }
            job->help();
            job->helpersRunning.fetch_sub(1, std::memory_order_acq_rel);
            job->helpersRunning.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Job>> requests_;
};

Pool& pool() {
    static Pool* const instance = new Pool(capacity());  // lives until the process ends, see Pool()
    return *instance;
}

}  // namespace

unsigned capacity() { return usableCores() - 1; }

void offer(const std::shared_ptr<Job>& job, unsigned count) {
    if (count == 0 || capacity() == 0) return;
    pool().offer(job, std::min(count, capacity()));
}

void withdraw(Job& job) {
    if (capacity() == 0) return;
    pool().withdraw(job);
}

}  // namespace WalkHelpers
