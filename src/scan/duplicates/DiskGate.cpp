#include "scan/duplicates/DiskGate.h"

#include <sys/sysmacros.h>

#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>

bool DiskGate::isRotating(dev_t device) {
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

DiskGate* DiskGate::forDevice(dev_t device) {
    static std::mutex mutex;
    static std::map<dev_t, std::unique_ptr<DiskGate>> gates;  // empty for a device that does not spin
    const std::lock_guard lock(mutex);
    auto found = gates.find(device);
    if (found == gates.end()) {
        found = gates.emplace(device, isRotating(device) ? std::make_unique<DiskGate>() : nullptr).first;
    }
    return found->second.get();
}
