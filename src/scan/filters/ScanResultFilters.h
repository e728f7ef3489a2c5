#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QUrl>
#include <functional>

#include "core/models/DupKeepPolicy.h"
#include "core/models/DuplicateFileGroup.h"
#include "core/models/InstalledAppItem.h"
#include "core/models/LargeFileItem.h"
#include "core/models/ProjectBloatItem.h"

// What a scan leaves out of freshly built results: places a purge removed earlier in this run
// (`cleanedPaths`, compared with the location's path exactly) and, where stated, places the ignore list
// covers. Order is kept everywhere. (The cards have their own filter next to the card conventions.)
namespace ScanResultFilters {

// Build folders whose path was cleaned are removed.
QList<ProjectBloatItem> bloatsWithoutCleaned(QList<ProjectBloatItem> bloats, const QSet<QString>& cleanedPaths);

// Takes out of the entry's data folders those `goes` names, and out of its leftover size the figure the
// scan measured for each of them (0 once none is left).
void leaveOutDataFolders(InstalledAppItem& entry, const std::function<bool(const QUrl&)>& goes);

// An entry whose application location was cleaned or is ignored is removed, and so is an application (not a
// leftovers-only entry) whose location holds an ignored place: its removal would take that place. Otherwise
// its leftover folders lose the cleaned or ignored ones, and the leftover size the figure the scan measured
// for each of them (InstalledAppItem::scannedPlaces; unchanged for one without); an installed application
// always stays (leftover size 0 once none is left), a leftovers-only entry goes once none is left. Its data
// folders, which a removal takes whole, lose the cleaned or ignored ones and those that hold an ignored
// place, with their figures the same way. Every entry that stays comes back unselected.
QList<InstalledAppItem> appsWithoutCleanedOrIgnored(const QList<InstalledAppItem>& apps,
                                                    const QSet<QString>& cleanedPaths,
                                                    const QSet<QString>& ignoredSet);

// The lower-cased names of the installed applications (leftovers-only entries excluded).
QSet<QString> installedAppNames(const QList<InstalledAppItem>& apps);

// Large files whose path was cleaned are removed.
QList<LargeFileItem> largeFilesWithoutCleaned(QList<LargeFileItem> files, const QSet<QString>& cleanedPaths);

// Cleaned copies leave their group; a group left with fewer than two copies goes. Every other group
// stays as it was, its copies' order and marks included.
QList<DuplicateFileGroup> groupsWithoutCleanedCopies(QList<DuplicateFileGroup> groups,
                                                     const QSet<QString>& cleanedPaths);

// As groupsWithoutCleanedCopies, and every group that stays has its copies ordered and locked again by
// `policy`, keeping its id, title, hash summary and copy size.
QList<DuplicateFileGroup> duplicateGroupsWithoutCleaned(const QList<DuplicateFileGroup>& groups,
                                                        const QSet<QString>& cleanedPaths, DupKeepPolicy policy,
                                                        const QString& realHomePath);

}  // namespace ScanResultFilters
