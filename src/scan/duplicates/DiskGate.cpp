#include "scan/duplicates/DiskGate.h"

#include "scan/duplicates/HashThreads.h"

#include <map>
#include <memory>
#include <mutex>

DiskGate* DiskGate::forDevice(dev_t device) {
    static std::mutex mutex;
    static std::map<dev_t, std::unique_ptr<DiskGate>> gates;  // empty for a device that does not spin
    const std::lock_guard lock(mutex);
    auto found = gates.find(device);
    if (found == gates.end()) {
        found = gates.emplace(device, HashThreads::isRotating(device) ? std::make_unique<DiskGate>() : nullptr).first;
    }
    return found->second.get();
}
