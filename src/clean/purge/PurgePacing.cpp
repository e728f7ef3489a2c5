#include "clean/purge/PurgePacing.h"

namespace PurgePacing {

qint64 itemPauseNs(qsizetype itemCount) {
    if (itemCount < 11) return 35'000'000;
    if (itemCount < 37) return 360'000'000 / static_cast<qint64>(itemCount);
    return 10'000'000;
}

}  // namespace PurgePacing
