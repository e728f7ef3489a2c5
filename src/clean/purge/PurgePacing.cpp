#include "clean/purge/PurgePacing.h"

#include <algorithm>

namespace PurgePacing {

qint64 itemPauseNs(qsizetype itemCount) {
    if (itemCount < 11) return 35'000'000;
    if (itemCount < 37) return 360'000'000 / static_cast<qint64>(itemCount);
    return 10'000'000;
}

std::chrono::steady_clock::time_point pauseEnd(std::optional<std::chrono::steady_clock::time_point> previousEnd,
                                               std::chrono::steady_clock::time_point now,
                                               std::chrono::nanoseconds pause) {
    if (!previousEnd) return now + pause;
    return std::max(*previousEnd + pause, now);
}

}  // namespace PurgePacing
