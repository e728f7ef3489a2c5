#include "core/models/InstalledAppItem.h"

#include <QHashFunctions>
#include <algorithm>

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

QList<qint64> InstalledAppItem::placeBytes(const QList<QUrl>& urls, qint64 listBytes) const {
    QList<qint64> bytes;
    bytes.reserve(urls.size());
    qint64 known = 0;
    qsizetype unknown = 0;
    for (const QUrl& url : urls) {
        const auto it = scannedPlaces.constFind(url.path());
        if (it == scannedPlaces.cend()) {
            ++unknown;
            bytes.append(-1);
        } else {
            known += it->sizeBytes;
            bytes.append(it->sizeBytes);
        }
    }
    if (unknown == 0) return bytes;
    const qint64 share = std::max<qint64>(listBytes - known, 0) / unknown;
    for (qint64& b : bytes) {
        if (b < 0) b = share;
    }
    return bytes;
}

std::optional<SeenIdentity> InstalledAppItem::seenAt(const QUrl& url) const {
    const auto it = scannedPlaces.constFind(url.path());
    return it == scannedPlaces.cend() ? std::nullopt : it->seen;
}

size_t qHash(const ScannedPlace& place, size_t seed) {
    return qHashMulti(seed, place.sizeBytes, place.seen.has_value(), place.seen.value_or(SeenIdentity{}));
}

size_t qHash(const CardOfferedPlace& place, size_t seed) {
    return qHashMulti(seed, place.url, place.sizeBytes, place.cardTitle);
}

size_t qHash(const InstalledAppItem& i, size_t seed) {
    // A hash of the map that its order does not change.
    size_t places = 0;
    for (auto it = i.scannedPlaces.cbegin(); it != i.scannedPlaces.cend(); ++it) places += qHashMulti(seed, it.key(), it.value());
    return qHashMulti(seed, i.id, i.appURL, i.name, i.bundleId, i.appSizeBytes, i.orphanURLs, i.orphanSizeBytes,
                      i.isUninstalledOrphan, i.isSelected, int(i.origin), i.packageName, i.leftoverURLs,
                      i.leftoverSizeBytes, i.iconPath, i.cardOfferedPlaces, places, i.runningApp);
}
