#include "core/models/InstalledAppItem.h"

#include <QHashFunctions>

#include "platform/names/CommandOperandNames.h"

bool InstalledAppItem::offersRemoval() const {
    if (isUninstalledOrphan) return true;
    switch (origin) {
    case AppOrigin::bundle:
    case AppOrigin::appImage:
    case AppOrigin::userLocal:
        return true;
    case AppOrigin::flatpakUser:
        return isRemovedByCommand();
    case AppOrigin::systemPackage:
    case AppOrigin::flatpakSystem:
    case AppOrigin::snap:
    case AppOrigin::cacheFolder:
        return false;
    }
    return false;
}

bool InstalledAppItem::isRemovedByCommand() const {
    // The id comes from a desktop entry in the home: only a well-formed one is ever handed to Flatpak.
    return origin == AppOrigin::flatpakUser && !isUninstalledOrphan && CommandOperandNames::isFlatpakAppId(packageName);
}

size_t qHash(const CardOfferedPlace& place, size_t seed) {
    return qHashMulti(seed, place.url, place.sizeBytes, place.cardTitle);
}

size_t qHash(const InstalledAppItem& i, size_t seed) {
    return qHashMulti(seed, i.id, i.appURL, i.name, i.bundleId, i.appSizeBytes, i.orphanURLs, i.orphanSizeBytes,
                      i.isUninstalledOrphan, i.isSelected, int(i.origin), i.packageName, i.leftoverURLs,
                      i.leftoverSizeBytes, i.iconPath, i.cardOfferedPlaces);
}
