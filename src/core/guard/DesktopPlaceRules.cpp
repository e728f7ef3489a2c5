#include "core/guard/DesktopPlaceRules.h"

#include <algorithm>

#include "core/guard/DesktopAppOwners.h"
#include "platform/Paths.h"
#include "platform/files/ChildListing.h"

namespace DesktopPlaceRules {
namespace {

using RunningAppGuard::RunningAppsSnapshot;

// `path` is `folder` or lies inside it (both standardised; no allocation, the guard runs per item).
bool isWithin(const QString& path, const QString& folder) {
    if (folder.isEmpty() || !path.startsWith(folder)) return false;
    return path.size() == folder.size() || path.at(folder.size()) == u'/' || folder == QLatin1String("/");
}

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

// `path` is `place`, lies inside it or holds it: taking `path` takes the place's files with it.
bool meets(const QString& path, const QString& place) { return isWithin(path, place) || isWithin(place, path); }

bool runs(const DesktopAppOwners::Owner& owner, const RunningAppsSnapshot& snapshot) {
    for (const QString& program : owner.programs) {
        if (snapshot.appNamesLower.contains(program)) return true;
    }
    for (const QString& id : owner.flatpakIds) {
        if (RunningAppGuard::runsUnderName(snapshot, id)) return true;
    }
    return false;
}

}  // namespace

std::optional<QString> ownerOf(const QString& path, const RunningAppsSnapshot& snapshot, const QList<XdgHomes>& homes) {
    for (const DesktopAppOwners::Owner& owner : DesktopAppOwners::owners()) {
        if (!runs(owner, snapshot)) continue;
        const QStringList places = DesktopAppOwners::allPlaces(owner);
        for (const XdgHomes& home : homes) {
            if (home.home.isEmpty()) continue;
            for (const QString& place : places) {
                if (meets(path, Paths::standardizedPath(home.place(place)))) return owner.name;
            }
        }
    }
    for (const XdgHomes& home : homes) {
        if (home.home.isEmpty()) continue;
        // A desktop entry of the data home belongs to the application launched from it, or named like it.
        const QString entries = Paths::standardizedPath(Paths::appending(home.dataHome, QStringLiteral("applications")));
        QString entry = childBelow(path, entries);
        if (entry.endsWith(QLatin1String(".desktop")) && entry.size() > 8 && path.size() == entries.size() + 1 + entry.size()) {
            entry.chop(8);
            if (RunningAppGuard::runsUnderName(snapshot, entry)) return entry;
        }
        // The folders of Flatpaks and Snaps: one that holds them all holds a running one's folder when a
        // child is named after something that runs. Listed only for such a folder, which is rarely an item.
        const QString sandboxes[] = {Paths::standardizedPath(Paths::appending(home.home, QStringLiteral(".var/app"))),
                                     Paths::standardizedPath(Paths::appending(home.home, QStringLiteral("snap")))};
        for (const QString& sandbox : sandboxes) {
            if (!isWithin(sandbox, path)) continue;
            for (const QString& name : listChildNames(sandbox)) {
                if (RunningAppGuard::runsUnderName(snapshot, name)) return name;
            }
        }
        const QString bases[] = {sandboxes[0],
                                 sandboxes[1],
                                 home.cacheHome,
                                 home.configHome,
                                 home.dataHome,
                                 home.stateHome};
        for (const QString& base : bases) {
            const QString name = childBelow(path, Paths::standardizedPath(base));
            if (!name.isEmpty() && RunningAppGuard::runsUnderName(snapshot, name)) return name;
        }
    }
    return std::nullopt;
}

std::optional<QString> heldExecutable(const QString& path, const RunningAppsSnapshot& snapshot) {
    const QStringList& executables = snapshot.executablePaths;
    // Sorted: the path itself, then (after names that only begin like it) everything inside it.
    const auto same = std::lower_bound(executables.cbegin(), executables.cend(), path);
    if (same != executables.cend() && *same == path) return Paths::lastPathComponent(*same);
    const QString inside = path.endsWith(u'/') ? path : path + u'/';
    const auto held = std::lower_bound(executables.cbegin(), executables.cend(), inside);
    if (held != executables.cend() && held->startsWith(inside)) return Paths::lastPathComponent(*held);
    return std::nullopt;
}

}  // namespace DesktopPlaceRules
