#pragma once

#include <QList>
#include <QStringList>
#include <QUrl>

#include "core/guard/RunningAppGuard.h"
#include "core/models/InstalledAppItem.h"
#include "scan/apps/ApplicationRoots.h"

namespace ExtendedRulesEngine {

// Folders and preference files in the home's Library (Application Support, Caches, Containers,
// Preferences) named after an application that is neither installed (see InstalledIdentifierJudge)
// nor running, grouped by identifier (letter case kept). A group of at least 512 KiB (each entry
// measured to depth 6) becomes one leftovers-only item "<last part> (Uninstalled Leftovers)", id
// "orphan-<identifier>"; largest first, equal sizes in discovery order. Never fails.
QList<InstalledAppItem> scanUninstalledAppOrphans(const QUrl& home,
                                                  const RunningAppGuard::RunningAppsSnapshot& running,
                                                  const ApplicationRoots& roots);

}  // namespace ExtendedRulesEngine
