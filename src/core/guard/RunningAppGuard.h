#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>
#include <vector>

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

// What a snapshot holds under some homes, gathered once (per purge, per card list) so that the question
// for each item costs a few look-ups: the places of DesktopPlaceRules, sorted by path. Building it lists
// the sandbox folders (~/.var/app, ~/snap), the base folders of each home and its desktop entries once.
class BusyPlaces {
public:
    struct Place {
        QString path;   // standardised
        QString owner;  // the name the guard answers with
        int rank = 0;   // which owner answers when a path meets places of several: the lowest
    };

    BusyPlaces() = default;
    BusyPlaces(const RunningAppsSnapshot& snapshot, const QList<XdgHomes>& homes);

    // The owner of the place that the standardised `path` is, lies in or holds; none when it meets none.
    std::optional<QString> ownerMeeting(const QString& path) const;
    // The owner of a place that `path` lies in by a name of its own (DesktopPlaceRules::namedOwnerAbove).
    std::optional<QString> namedOwnerAbove(const QString& path) const;
    const RunningAppsSnapshot& snapshot() const { return snapshot_; }

private:
    RunningAppsSnapshot snapshot_;
    std::vector<Place> places_;  // by path
    QStringList byAnyName_;
    QStringList byId_;
    QStringList entries_;
};

// The display name of the running application that owns `location`, or none. Pure apart from reading
// the Info.plist of a ".app" location that no other rule decided.
//
// The owners, in this order: an application known by the places it keeps in a ~/Library folder (Google
// Chrome's ~/Library/Caches/Google, VS Code's ~/Library/Application Support/Code, a Final Cut Pro
// library); a folder of ~/Library/Caches or ~/Library/Containers named after what runs (the deepest name
// of the location); a place of this desktop that `busy` holds (DesktopPlaceRules), which the location is,
// lies in or holds, whatever made that place busy; a ".app" bundle whose identifier runs. Updater folders
// are nobody's.
std::optional<QString> busyOwnerApp(const QUrl& location, const BusyPlaces& busy);

// The same, gathering the places of `snapshot` under `homes` for this one question (listing the folders
// BusyPlaces lists): for one location; many ask one BusyPlaces.
std::optional<QString> busyOwnerApp(const QUrl& location, const RunningAppsSnapshot& snapshot,
                                    const QList<XdgHomes>& homes);

// True when something called `name` runs: `name` as given, or lower-cased, is a running identifier, or
// `name` lower-cased is a running application's name. Exact comparisons only; "com.foo.App.helper" is
// not "com.foo.App".
bool runsUnderName(const RunningAppsSnapshot& snapshot, const QString& name);

}  // namespace RunningAppGuard
