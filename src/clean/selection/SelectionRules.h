#pragma once

#include <QList>
#include <QSet>
#include <QString>

#include "core/models/DuplicateFileGroup.h"
#include "core/models/InstalledAppItem.h"
#include "core/models/LargeFileCategory.h"
#include "core/models/LargeFileItem.h"
#include "core/models/ProjectBloatItem.h"
#include "core/models/SafeCacheRuleCard.h"

// What the checkboxes and select-all controls of the workspaces do to the result lists. Selection lives
// only in the model values. Items are found by the first element whose id equals the given text; an id
// that matches nothing changes nothing. A read-only guidance sub-item is never selected and a kept
// duplicate original is never marked for delete by anything here. No disk access.
namespace SelectionRules {

// The card's own default: when any actionable sub-item is safe by default, each actionable sub-item
// takes its isSafeDefault; otherwise every actionable sub-item is selected. Guidance is unselected.
void applyCardDefault(SafeCacheRuleCard& card);

// State of the cache workspace's select-all control: false without cards or when no card has selected
// bytes; otherwise every card must have all its safe-default actionable sub-items selected (all its
// actionable ones when it has no safe-default one). Extra selections do not spoil it.
bool areAllSafeItemsSelected(const QList<SafeCacheRuleCard>& cards);

// true: every card gets its card default; false: every sub-item is unselected.
void setAllSafeCards(QList<SafeCacheRuleCard>& cards, bool selected);
// A card whose selected sub-items add up to less than 1 byte gets its card default; any other card has
// all its sub-items unselected.
void toggleCard(QList<SafeCacheRuleCard>& cards, const QString& cardID);
// Flips one actionable sub-item of one card; a guidance sub-item stays as it is.
void toggleSubItem(QList<SafeCacheRuleCard>& cards, const QString& cardID, const QString& subItemID);

void setAllProjectBloats(QList<ProjectBloatItem>& bloats, bool selected);
void toggleProjectBloat(QList<ProjectBloatItem>& bloats, const QString& id);

// Every copy that is not a kept original gets `selected` as its delete mark.
void setAllDuplicates(QList<DuplicateFileGroup>& groups, bool selected);
// No copy marked: mark every copy; otherwise unmark every copy. Kept originals stay as they are.
void toggleDuplicateGroup(QList<DuplicateFileGroup>& groups, const QString& groupID);
// Makes `newOriginalID` the kept original of the group (not marked) and marks every other member for
// delete, in the same order. A member id that is not in the group changes nothing, so the group never
// ends up without a kept original and with every copy marked.
void swapDuplicateLockedOriginal(QList<DuplicateFileGroup>& groups, const QString& groupID,
                                 const QString& newOriginalID);

// Category `all`: every file; any other category: only the files of that category.
void setAllLargeFiles(QList<LargeFileItem>& files, bool selected, LargeFileCategory category);
// Flips the file in place (no copy of the list): false when no file has that id.
bool toggleLargeFile(QList<LargeFileItem>& files, const QString& id);

// selected and onlyCacheMode: an entry is selected exactly when it has leftover bytes; selected in full
// mode: exactly when it offers removal; not selected: every entry is cleared.
void setAllInstalledApps(QList<InstalledAppItem>& apps, bool selected, bool onlyCacheMode);
void toggleInstalledApp(QList<InstalledAppItem>& apps, const QString& id);

// The stored path and the standardized path of every kept original; no purge may touch them.
QSet<QString> lockedOriginalPaths(const QList<DuplicateFileGroup>& groups);
// Whether `url`'s path or its standardized path is one of `locked`.
bool isLocked(const QUrl& url, const QSet<QString>& locked);

}  // namespace SelectionRules
