#pragma once

#include <QtGlobal>

namespace PurgePacing {

// The pause after each item a purge deleted, moved or failed to remove, in nanoseconds, for a batch of
// `itemCount` items (skipped ones included): 35 ms below 11 items, 360 ms shared out below 37 (integer
// division), else 10 ms. The overlay then shows each item for a moment without slowing large batches.
qint64 itemPauseNs(qsizetype itemCount);

}  // namespace PurgePacing
