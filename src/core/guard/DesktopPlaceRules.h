#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "core/guard/RunningAppGuard.h"
#include "platform/dirs/XdgHomes.h"

// The running-application guard's rules for the places of this desktop (see RunningAppGuard::busyOwnerApp).
// Paths are standardised.
namespace DesktopPlaceRules {

// The owner of `path` by the places under `homes`: a program of DesktopAppOwners that runs (`path` is,
// lies in or holds one of its places), then a running Flatpak's ~/.var/app/<id> or a running Snap's
// ~/snap/<name> (`path` lies in one, or holds one that is there), a desktop entry of the data home
// whose id runs, and a folder of the cache, config, data or state home named after something that runs.
std::optional<QString> ownerOf(const QString& path, const RunningAppGuard::RunningAppsSnapshot& snapshot,
                               const QList<XdgHomes>& homes);

// The file name of the running executable (or AppImage) that `path` is or holds; none when it is neither.
std::optional<QString> heldExecutable(const QString& path, const RunningAppGuard::RunningAppsSnapshot& snapshot);

}  // namespace DesktopPlaceRules
