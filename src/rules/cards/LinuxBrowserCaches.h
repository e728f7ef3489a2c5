#pragma once

#include <QList>
#include <QString>

#include "core/guard/RunningAppGuard.h"
#include "core/models/CacheSubItem.h"
#include "rules/conventions/CardRoots.h"
#include "rules/conventions/PreviewBuilder.h"

namespace ExtendedRulesEngine {

// The browser caches a Linux desktop keeps, appended to `items` unsorted, for every browser of
// DesktopApplications where its row says it keeps them: for each Chromium browser (Chrome, Chromium,
// Brave, Edge, Vivaldi, Opera; also as Flatpak and Snap) the disk caches of every profile ("Default",
// "Profile N") in its cache home, the profile caches in its config home and the shader caches at the top
// of its config home; for Firefox and LibreWolf (also as Flatpak and Snap) "cache2" and "startupCache" of
// every profile in their cache home. The folder names are those WebEngineCacheFolders gives for each place. Only these named cache folders are
// ever candidates: cookies, logins, history, local storage and preferences live beside them and are
// never offered. Measured 7 levels deep, kept above 3 MiB, selected, "Session-Safe Cache", unless the
// running-application guard gives the place to a running browser: then the item says so and waits
// unticked (RunningNote). The cache and config homes are those of `roots`; the Flatpak and Snap folders
// lie under its home.
void appendLinuxBrowserCaches(QList<CacheSubItem>& items, const CardRoots& roots,
                              const RunningAppGuard::RunningAppsSnapshot& running, const PreviewBuilder& preview);

}  // namespace ExtendedRulesEngine
