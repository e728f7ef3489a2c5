#include "core/models/DiskOverview.h"

#include <QHashFunctions>
#include <algorithm>

qint64 DiskOverview::usedBytes() const { return std::max<qint64>(totalBytes - availableBytes, 0); }

double DiskOverview::usedRatio() const {
    if (totalBytes <= 0) return 0.0;
    const double ratio = static_cast<double>(usedBytes()) / static_cast<double>(totalBytes);
    return std::clamp(ratio, 0.0, 1.0);
}

size_t qHash(const DiskOverview& o, size_t seed) noexcept {
    return qHashMulti(seed, o.volumeName, o.totalBytes, o.availableBytes, o.trashBytes, o.unreadableFolders);
}
