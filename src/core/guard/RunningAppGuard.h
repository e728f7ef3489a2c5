#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

#include "platform/apps/RunningProcesses.h"
#include "platform/dirs/XdgHomes.h"

// Keeps cleaning away from files that a running application is using. A snapshot of the running
// applications is taken once (per scan, per purge) and handed to workers as a value.
namespace RunningAppGuard {

struct RunningAppsSnapshot {
    // Every reported identifier twice: as reported and lower-cased.
    QSet<QString> bundleIDs;
    // Every reported application name, lower-cased.
    QSet<QString> appNamesLower;
    // Every running executable and every AppImage file a process was started from, sorted, each once.
    QStringList executablePaths;

    bool operator==(const RunningAppsSnapshot&) const = default;
};

// The applications running for this user now (from /proc).
RunningAppsSnapshot captureSnapshot();

// The snapshot of the processes under another /proc root, all owners (fixtures).
RunningAppsSnapshot captureSnapshot(const QString& procRoot);

// The snapshot of a given list of processes. Identifiers: the enclosing bundle's identifier and the
// desktop id. Names: the process name, the executable's file name and the bundle's name. Paths: the
// executable and the AppImage file.
RunningAppsSnapshot snapshotOf(const QList<RunningProcess>& processes);

// The display name of the running application that owns `location`, or none. Pure apart from
// reading the Info.plist of a ".app" location that no other rule decided, and listing ~/.var/app and
// ~/snap for a location that holds them.
//
// Besides the original platform's places, the places of this desktop under each of `homes` (their
// cache, config, data and state folders wherever they lie, their ~/.var/app and ~/snap): a folder of a
// program of DesktopAppOwners while it runs, what lies inside it or a folder holding it, answered with
// its name; the ~/.var/app/<id> of a Flatpak whose id runs and the ~/snap/<name> of a running Snap, or
// a folder holding one; a desktop entry of the data home whose id runs (or
// names a running program); a folder of the cache, config, data or state home named after a running
// program or desktop id (runsUnderName), answered with the folder's name; and,
// under any home, a running executable or AppImage file or a folder holding one, answered with its
// file name.
std::optional<QString> busyOwnerApp(const QUrl& location, const RunningAppsSnapshot& snapshot,
                                    const QList<XdgHomes>& homes);

// True when something called `name` runs: `name` as given, or lower-cased, is a running identifier, or
// `name` lower-cased is a running application's name. Exact comparisons only; "com.foo.App.helper" is
// not "com.foo.App".
bool runsUnderName(const RunningAppsSnapshot& snapshot, const QString& name);

}  // namespace RunningAppGuard
