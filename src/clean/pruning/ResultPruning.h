#pragma once

#include <QList>
#include <QSet>
#include <QString>

#include "core/models/DuplicateFileGroup.h"
#include "core/models/InstalledAppItem.h"
#include "core/models/LargeFileItem.h"
#include "core/models/ProjectBloatItem.h"
#include "core/models/SafeCacheRuleCard.h"

// Takes what a purge cleaned out of the result lists in place, without a rescan. An entry counts as
// cleaned when `cleaned` holds the path of its URL exactly (no standardizing, no containment). Entries
// that stay keep every field, their selection included, unless said otherwise. No disk access.
namespace ResultPruning {

// Removes cleaned sub-items; a card left without sub-items goes.
void pruneRuleCards(QList<SafeCacheRuleCard>& cards, const QSet<QString>& cleaned);
void pruneBloats(QList<ProjectBloatItem>& bloats, const QSet<QString>& cleaned);
// Removes cleaned members; a group left with fewer than 2 goes. A group that stays is not re-locked.
void pruneDuplicateGroups(QList<DuplicateFileGroup>& groups, const QSet<QString>& cleaned);
void pruneLargeFiles(QList<LargeFileItem>& files, const QSet<QString>& cleaned);
// Only selected entries change:
// - a leftovers-only entry (in cache-only mode also one without bundle bytes) goes when every leftover
//   was cleaned, and stays exactly as it was otherwise;
// - in cache-only mode any other entry is rebuilt with its remaining leftovers, the sum of their figures
//   (InstalledAppItem::placeBytes) as leftover bytes, and unselected (also when nothing was cleaned);
// - after a full uninstall an entry goes only when its bundle was cleaned.
void pruneInstalledApps(QList<InstalledAppItem>& apps, const QSet<QString>& cleaned, bool cleanOrphansOnly);
// Removes the cleaned places from what each entry shows as offered on a card; nothing else changes.
void pruneCardOfferedPlaces(QList<InstalledAppItem>& apps, const QSet<QString>& cleaned);
// The paths of the cards' sub-items that are one of `removedFolders` or lie inside one: what a removal
// that took those folders whole also took.
QSet<QString> cardPlacesInside(const QList<SafeCacheRuleCard>& cards, const QSet<QString>& removedFolders);

}  // namespace ResultPruning
