#include "core/guard/DesktopPlaceRules.h"

#include "core/apps/DesktopApplications.h"
#include "platform/Paths.h"
#include "platform/files/ChildListing.h"

namespace DesktopPlaceRules {
namespace {

using RunningAppGuard::RunningAppsSnapshot;

// Which answer wins when a path meets places of several owners: the applications' rows in their order,
// then the places named after what runs, then executables.
constexpr int namedRank = 1000;
constexpr int executableRank = 2000;

// The name of the child of `folder` that `path` is or lies in; empty when `path` is not below `folder`.
QString childBelow(const QString& path, const QString& folder) {
    if (folder.isEmpty() || path.size() <= folder.size() + 1 || !path.startsWith(folder) ||
        path.at(folder.size()) != u'/') {
        return {};
    }
    const qsizetype start = folder.size() + 1;
    const qsizetype end = path.indexOf(u'/', start);
    return path.mid(start, end < 0 ? -1 : end - start);
}

bool runs(const DesktopApplications::Application& app, const RunningAppsSnapshot& snapshot) {
    for (const QString& program : app.programs) {
        if (snapshot.appNamesLower.contains(program)) return true;
    }
    for (const QString& id : app.flatpakIds) {
        if (RunningAppGuard::runsUnderName(snapshot, id)) return true;
    }
    return false;
}

// An application id (the one a process was launched under, as reported or lower-cased) is `name`.
bool runsUnderId(const RunningAppsSnapshot& snapshot, const QString& name) {
    return snapshot.bundleIDs.contains(name) || snapshot.bundleIDs.contains(name.toLower());
}

// The folders whose children are sandboxes of their own, by the name the child has.
QStringList sandboxFolders(const XdgHomes& home) {
    return {Paths::standardizedPath(Paths::appending(home.home, QStringLiteral(".var/app"))),
            Paths::standardizedPath(Paths::appending(home.home, QStringLiteral("snap")))};
}

QStringList libraryFolders(const XdgHomes& home) {
    return {Paths::standardizedPath(Paths::appending(home.home, QStringLiteral("Library/Caches"))),
            Paths::standardizedPath(Paths::appending(home.home, QStringLiteral("Library/Containers")))};
}

QStringList baseFolders(const XdgHomes& home) {
    return {Paths::standardizedPath(home.cacheHome), Paths::standardizedPath(home.configHome),
            Paths::standardizedPath(home.dataHome), Paths::standardizedPath(home.stateHome)};
}

QString entriesFolder(const XdgHomes& home) {
    return Paths::standardizedPath(Paths::appending(home.dataHome, QStringLiteral("applications")));
}

// The stem of a desktop entry's file name; empty for any other name.
QString entryStem(const QString& name) {
    if (!name.endsWith(QLatin1String(".desktop")) || name.size() <= 8) return {};
    return name.chopped(8);
}

}  // namespace

std::vector<Place> heldPlaces(const RunningAppsSnapshot& snapshot, const QList<XdgHomes>& homes) {
    std::vector<Place> held;
    const auto apps = DesktopApplications::all();
    for (qsizetype i = 0; i < qsizetype(apps.size()); ++i) {
        if (!runs(apps[i], snapshot)) continue;
        const QStringList places = DesktopApplications::places(apps[i]);
        for (const XdgHomes& home : homes) {
            if (home.home.isEmpty()) continue;
            for (const QString& place : places) {
                held.push_back({Paths::standardizedPath(home.place(place)), apps[i].name, int(i)});
            }
        }
    }
    // What lies in these folders under a name that runs is found by that name below them (namedOwnerAbove);
    // for a folder holding one, the ones there now are listed here, once.
    const NamedFolders folders = namedFolders(homes);
    for (const QString& folder : folders.byAnyName) {
        for (const QString& name : listChildNames(folder)) {
            if (RunningAppGuard::runsUnderName(snapshot, name)) held.push_back({Paths::appending(folder, name), name, namedRank});
        }
    }
    for (const QString& base : folders.byId) {
        for (const QString& name : listChildNames(base)) {
            if (runsUnderId(snapshot, name)) held.push_back({Paths::appending(base, name), name, namedRank});
        }
    }
    for (const QString& entries : folders.entries) {
        for (const QString& name : listChildNames(entries)) {
            const QString stem = entryStem(name);
            if (!stem.isEmpty() && RunningAppGuard::runsUnderName(snapshot, stem)) {
                held.push_back({Paths::appending(entries, name), stem, namedRank});
            }
        }
    }
    for (const QString& executable : snapshot.executablePaths) {
        held.push_back({Paths::standardizedPath(executable), Paths::lastPathComponent(executable), executableRank});
    }
    return held;
}

NamedFolders namedFolders(const QList<XdgHomes>& homes) {
    NamedFolders folders;
    for (const XdgHomes& home : homes) {
        if (home.home.isEmpty()) continue;
        folders.byAnyName += sandboxFolders(home) + libraryFolders(home);
        folders.byId += baseFolders(home);
        folders.entries << entriesFolder(home);
    }
    return folders;
}

std::optional<QString> namedOwnerAbove(const QString& path, const RunningAppsSnapshot& snapshot,
                                       const NamedFolders& folders) {
    // A desktop entry of the data home belongs to the application launched from it, or named like it.
    for (const QString& entries : folders.entries) {
        const QString entry = childBelow(path, entries);
        if (entry.isEmpty() || path.size() != entries.size() + 1 + entry.size()) continue;
        const QString stem = entryStem(entry);
        if (!stem.isEmpty() && RunningAppGuard::runsUnderName(snapshot, stem)) return stem;
    }
    for (const QString& folder : folders.byAnyName) {
        const QString name = childBelow(path, folder);
        if (!name.isEmpty() && RunningAppGuard::runsUnderName(snapshot, name)) return name;
    }
    for (const QString& base : folders.byId) {
        const QString name = childBelow(path, base);
        if (!name.isEmpty() && runsUnderId(snapshot, name)) return name;
    }
    return std::nullopt;
}

}  // namespace DesktopPlaceRules
