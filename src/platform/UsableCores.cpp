#include "platform/UsableCores.h"

#include <algorithm>
#include <sched.h>
#include <thread>

unsigned usableCores() {
    static const unsigned cores = [] {
        cpu_set_t allowed;
        CPU_ZERO(&allowed);
        const int count = sched_getaffinity(0, sizeof allowed, &allowed) == 0
                              ? CPU_COUNT(&allowed)
                              : static_cast<int>(std::thread::hardware_concurrency());
        return static_cast<unsigned>(std::max(count, 1));
    }();
    return cores;
}
