#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <vector>

#include "core/guard/RunningAppGuard.h"
#include "platform/dirs/XdgHomes.h"

// The running-application guard's rules for the places of this desktop (see RunningAppGuard::busyOwnerApp).
// A program holds only what it really uses: the folders of its row of DesktopApplications, the Flatpak
// sandbox (~/.var/app/<id>) it runs in or the Snap folder (~/snap/<name>) of its name, the desktop entry of
// the data home it was launched from (or named like it), a folder of the cache, config, data or state home
// named after the application id it was launched under, a ~/Library/Caches or ~/Library/Containers folder
// of its identifier or name, and its executable or AppImage file. A folder that merely shares a process's
// name (~/.config/systemd while `systemd --user` runs) is not held. Paths are standardised.
namespace DesktopPlaceRules {

using Place = RunningAppGuard::BusyPlaces::Place;

// Every place under `homes` that `snapshot` holds, each with its owner's name, in no order: the
// applications' folders and running executables as they are named (whether there or not), and the
// sandboxes, desktop entries and named folders that are there now (their folders are listed once).
std::vector<Place> heldPlaces(const RunningAppGuard::RunningAppsSnapshot& snapshot, const QList<XdgHomes>& homes);

// The folders under `homes` whose children are places of their own, by the names they have.
struct NamedFolders {
    QStringList byAnyName;  // ~/.var/app, ~/snap, ~/Library/Caches, ~/Library/Containers: by any running name
    QStringList byId;       // the cache, config, data and state homes: by a running application id only
    QStringList entries;    // the data home's applications folder: the desktop entries
};
NamedFolders namedFolders(const QList<XdgHomes>& homes);

// The owner of a place that `path` lies in by a name of its own: the child of a folder of `folders` whose
// name runs as that folder asks, or a desktop entry whose name without ".desktop" runs. Reads nothing.
std::optional<QString> namedOwnerAbove(const QString& path, const RunningAppGuard::RunningAppsSnapshot& snapshot,
                                       const NamedFolders& folders);

}  // namespace DesktopPlaceRules
