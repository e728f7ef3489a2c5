#pragma once

#include <QString>
#include <QStringView>
#include <QStringList>
#include <array>
#include <cstddef>

// The folders each web engine fills again by itself, by their exact names, and where in an engine's
// folders it keeps each. The cache cards offer these names only where the engine keeps them; the look
// inside an offered folder (NeverOfferedInside) recognises them by the same list.
namespace WebEngineCacheFolders {

// Where a Chromium-engine cache folder sits.
enum Where : unsigned {
    nowhereOffered = 0,           // known as the engine's cache, but no card offers it
    profileInCacheHome = 1u << 0,   // in a profile of the browser's cache home folder
    profileInConfigHome = 1u << 1,  // in a profile of the browser's data folder (config home)
    dataFolderTop = 1u << 2,        // at the top of the browser's data folder, shared by its profiles
    electronAppFolder = 1u << 3,    // at the top of an Electron application's folder of the config home
};

struct Folder {
    const char* name;
    unsigned where;
};

// The Chromium engine's caches, in browsers and Electron applications alike. Never "Service
// Worker/CacheStorage": that is sites' offline data, not a cache the engine fetches again by itself.
inline constexpr std::array<Folder, 10> chromium{{
    {"Cache", profileInCacheHome | profileInConfigHome | electronAppFolder},
    {"Code Cache", profileInCacheHome | profileInConfigHome | electronAppFolder},
    {"GPUCache", profileInConfigHome | electronAppFolder},
    {"DawnCache", electronAppFolder},
    {"DawnWebGPUCache", profileInConfigHome},
    {"DawnGraphiteCache", nowhereOffered},
    {"Media Cache", nowhereOffered},
    {"ShaderCache", dataFolderTop},
    {"GrShaderCache", dataFolderTop},
    {"GraphiteDawnCache", dataFolderTop},
}};

// What an Electron application keeps beside the engine's caches in its folder and rebuilds itself: VS Code's
// compiled scripts and downloaded extension packages, and the logs.
inline constexpr std::array<const char*, 3> electronOwn{"CachedData", "CachedExtensionVSIXs", "logs"};

// The Gecko engine's caches (Firefox, LibreWolf, Thunderbird), in a profile's local folder of the cache
// home: the disk cache and the start-up cache of compiled scripts, which the browser card offers, and the
// new tab page's thumbnails, which the engine also draws again by itself.
inline constexpr std::array<Folder, 3> gecko{{
    {"cache2", profileInCacheHome},
    {"startupCache", profileInCacheHome},
    {"thumbnails", nowhereOffered},
}};

// The names of `folders` kept at `where`, in their order.
template <std::size_t N>
QStringList namesAt(const std::array<Folder, N>& folders, Where where) {
    QStringList names;
    for (const Folder& folder : folders) {
        if ((folder.where & where) != 0) names << QString::fromUtf8(folder.name);
    }
    return names;
}

// The Chromium cache names kept at `where`, in the order of `chromium`.
inline QStringList chromiumAt(Where where) { return namesAt(chromium, where); }

// The Gecko cache names kept at `where`, in the order of `gecko`.
inline QStringList geckoAt(Where where) { return namesAt(gecko, where); }

template <std::size_t N>
bool isOneOf(QStringView name, const std::array<Folder, N>& folders) {
    for (const Folder& folder : folders) {
        if (name == QLatin1String(folder.name)) return true;
    }
    return false;
}

// Whether `name` is one of the Chromium engine's cache folders (wherever it is kept).
inline bool isChromiumCache(QStringView name) { return isOneOf(name, chromium); }

// Whether `name` is one of the Gecko engine's cache folders (wherever it is kept).
inline bool isGeckoCache(QStringView name) { return isOneOf(name, gecko); }

}  // namespace WebEngineCacheFolders
