#pragma once

#include <QList>
#include <QString>

#include "core/guard/RunningAppGuard.h"
#include "core/models/CacheSubItem.h"
#include "rules/conventions/CardRoots.h"
#include "rules/conventions/PreviewBuilder.h"

namespace ExtendedRulesEngine {

// The Chromium-engine caches that Electron applications keep in their folder of the config home
// (~/.config/<App>/, and ~/.var/app/<id>/config/<App>/ for their Flatpak forms), for every Electron
// application of DesktopApplications (Slack, Discord, Microsoft Teams, Teams for Linux, Obsidian, Signal,
// Element, Figma for Linux, VS Code, VSCodium, Cursor). Only the engine's caches kept there and the
// application's own rebuilt folders (WebEngineCacheFolders: "Cache", "Code Cache", "GPUCache",
// "DawnCache", "CachedData", "CachedExtensionVSIXs", "logs") are candidates; Local Storage, IndexedDB,
// Cookies, Session Storage and the applications' own data live beside them and are never offered.
// Measured 6 levels deep, kept above 3 MiB, appended to `items` unsorted; selected unless the
// running-application guard gives the place to a running application, in which case the item says so and
// waits unticked (RunningNote). The config home is that of `roots`; the Flatpak forms lie under its home.
void appendElectronAppCaches(QList<CacheSubItem>& items, const CardRoots& roots,
                             const RunningAppGuard::RunningAppsSnapshot& running, const PreviewBuilder& preview);

}  // namespace ExtendedRulesEngine
