#pragma once

#include <QList>
#include <QUrl>

#include "core/guard/RunningAppGuard.h"
#include "core/models/InstalledAppItem.h"
#include "scan/apps/ApplicationRoots.h"

// The app-slimming list: installed applications with their leftovers, and the leftovers of
// applications that are no longer installed.
namespace AppScan {

// The bundles at the top level of `roots.applicationsFolder` larger than 5 MiB (measured to depth 6;
// names beginning with "Safari", "Xcode" and the program itself are left out), each with the
// leftover folders it has in the Library of `home` (AppLeftovers), then the desktop's applications
// (DesktopApps, names in `languageCode`), then the leftovers of uninstalled applications
// (ExtendedRulesEngine::scanUninstalledAppOrphans, DesktopAppOrphans), ordered by total size, largest
// first, equal totals in that order. When the Applications folder has no entries at all, or cannot be
// read, and the desktop has no application either (of any size), the cache folders stand in instead
// (CacheFolderFallback). Every leftover and cache folder passes ExtendedRulesEngine::OfferablePlaces for `home`
// and the user folders of `roots.desktop.xdg`; an entry of leftovers only goes when none passes. A
// cancelled task ends the application loop early; the leftovers of
// uninstalled applications are still added.
QList<InstalledAppItem> scanAppsWithOrphans(const QUrl& home, const RunningAppGuard::RunningAppsSnapshot& running,
                                            const ApplicationRoots& roots, const QString& languageCode);

}  // namespace AppScan
