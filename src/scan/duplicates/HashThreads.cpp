#include "scan/duplicates/HashThreads.h"

#include "platform/UsableCores.h"

#include <sys/sysmacros.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace HashThreads {

unsigned defaultCount() { return usableCores(); }

bool isRotating(dev_t device) {
    const std::string folder =
        "/sys/dev/block/" + std::to_string(major(device)) + ':' + std::to_string(minor(device));
    // A partition has no queue of its own; its disk's is one level up.
    for (const char* flag : {"/queue/rotational", "/../queue/rotational"}) {
        std::ifstream in(folder + flag);
        int rotational = 0;
        if (in >> rotational) return rotational == 1;
    }
    return false;
}

}  // namespace HashThreads
