#include "core/models/InstalledAppItem.h"

#include <QHashFunctions>

size_t qHash(const InstalledAppItem& i, size_t seed) {
    return qHashMulti(seed, i.id, i.appURL, i.name, i.bundleId, i.appSizeBytes, i.orphanURLs, i.orphanSizeBytes,
                      i.isUninstalledOrphan, i.isSelected);
}
