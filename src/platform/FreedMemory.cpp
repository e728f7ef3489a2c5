#include "platform/FreedMemory.h"

#include <QThreadPool>
#include <atomic>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace FreedMemory {

void returnToSystem() {
#if defined(__GLIBC__)
    ::malloc_trim(0);
#endif
}

void returnToSystemSoon() {
    static std::atomic_bool waiting = false;
    if (waiting.exchange(true)) return;
    static QThreadPool* const giver = [] {
        auto* pool = new QThreadPool;  // lives until the process ends
        pool->setMaxThreadCount(1);
        return pool;
    }();
    giver->start([] {
        // Cleared first: what is freed while this one trims is served by the next request.
        waiting = false;
        returnToSystem();
    });
}

}  // namespace FreedMemory
