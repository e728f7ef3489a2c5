#include "rules/shared/NeverOffered.h"

#include <array>

#include "platform/Paths.h"
#include "rules/shared/DotCacheOwners.h"

namespace ExtendedRulesEngine {

namespace {

constexpr std::array<const char*, 6> neverOfferedPlaces{
    ".m2/repository", ".local/share/Trash", ".local/share/keyrings", ".gnupg", ".ssh", ".password-store"};

// The same two places of the data home, wherever the desktop keeps it.
constexpr std::array<const char*, 2> dataHomePlaces{"Trash", "keyrings"};

constexpr std::array<const char*, 8> profileDataNames{"Cookies",   "Local Storage", "IndexedDB", "Session Storage",
                                                      "History",   "Login Data",    "Web Data",  "Preferences"};

bool isProfileDataName(const QString& name) {
    for (const char* data : profileDataNames) {
        if (name == QLatin1String(data)) return true;
    }
    return false;
}

// Whether a folder on the way from `base` down to `standardized` has a name no card may touch.
bool namesProtectedDataBelow(const QString& standardized, const QString& base) {
    if (!Paths::isSameOrInside(standardized, base) || standardized == base) return false;
    const QString below = standardized.mid(base == QLatin1String("/") ? 1 : base.size() + 1);
    for (const QString& name : below.split(u'/', Qt::SkipEmptyParts)) {
        if (namesNeverOfferedData(name)) return true;
    }
    return false;
}

}  // namespace

bool namesNeverOfferedData(const QString& name) { return isProfileDataName(name) || namesCredentialStore(name); }

bool namesProfileData(const QString& name) { return isProfileDataName(name); }

bool isNeverOffered(const QString& path, const QString& home) {
    const QString standardized = Paths::standardizedPath(path);
    const QString homePath = Paths::standardizedPath(home);
    for (const char* place : neverOfferedPlaces) {
        if (Paths::overlaps(standardized, Paths::appending(homePath, QString::fromUtf8(place)))) return true;
    }
    return namesProtectedDataBelow(standardized, homePath);
}

bool isNeverOffered(const QString& path, const XdgHomes& homes) {
    if (isNeverOffered(path, homes.home)) return true;
    const QString standardized = Paths::standardizedPath(path);
    const QString dataHome = Paths::standardizedPath(homes.dataHome);
    for (const char* place : dataHomePlaces) {
        if (Paths::overlaps(standardized, Paths::appending(dataHome, QString::fromUtf8(place)))) return true;
    }
    // The program's own settings and history, wherever they lie (a settings home may lie in the cache home).
    for (const QString& own : homes.ownFolders) {
        if (Paths::overlaps(standardized, own)) return true;
    }
    for (const QString* folder : {&homes.cacheHome, &homes.configHome, &homes.dataHome, &homes.stateHome}) {
        if (folder->isEmpty()) continue;
        const QString base = Paths::standardizedPath(*folder);
        if (Paths::isSameOrInside(base, standardized)) return true;
        if (namesProtectedDataBelow(standardized, base)) return true;
    }
    return false;
}

}  // namespace ExtendedRulesEngine
