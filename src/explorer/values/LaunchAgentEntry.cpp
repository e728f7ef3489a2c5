#include "explorer/values/LaunchAgentEntry.h"

#include <QHashFunctions>

size_t qHash(const LaunchAgentEntry& entry, size_t seed) noexcept {
    return qHashMulti(seed, entry.id, entry.url, entry.label, entry.programSummary, entry.sizeBytes,
                      entry.isRunning, int(entry.kind), entry.isEnabled, entry.runningKnown,
                      entry.offersRemoval, entry.enableLinks);
}
