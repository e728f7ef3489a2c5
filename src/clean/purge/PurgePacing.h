#pragma once

#include <QtGlobal>
#include <chrono>
#include <optional>

namespace PurgePacing {

// The pause after each item a purge deleted, moved or failed to remove, in nanoseconds, for a batch of
// `itemCount` items (skipped ones included): 35 ms below 11 items, 360 ms shared out below 37 (integer
// division), else 10 ms. The overlay then shows each item for a moment without slowing large batches.
qint64 itemPauseNs(qsizetype itemCount);

// When a pause of `pause` that starts `now` ends, the previous one having ended at `previousEnd`: one
// pause after the previous end, so the time the item in between took counts towards it and a purge of n
// items lasts about n pauses; never before `now` (an item slower than a pause starts the cadence anew,
// without a burst to catch up); a first pause lasts in full.
std::chrono::steady_clock::time_point pauseEnd(std::optional<std::chrono::steady_clock::time_point> previousEnd,
                                               std::chrono::steady_clock::time_point now,
                                               std::chrono::nanoseconds pause);

}  // namespace PurgePacing
