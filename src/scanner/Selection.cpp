#include "scanner/StorageScanner.h"

#include "clean/selection/SelectionRules.h"
#include "scan/keep/KeepPolicy.h"

// Each operation edits a copy of one list and publishes it through its setter as a selection change,
// which emits selectionChanged() only when something really changed. A large-file toggle, the one that
// runs per click on the longest list, flips its file in place instead of copying and comparing the list.

bool StorageScanner::areAllSafeItemsSelected() const { return SelectionRules::areAllSafeItemsSelected(ruleCards_); }

void StorageScanner::setAllSafeCards(bool selected) {
    QList<SafeCacheRuleCard> cards = ruleCards_;
    SelectionRules::setAllSafeCards(cards, selected);
    setRuleCards(cards, ListChange::selection);
}

void StorageScanner::toggleCard(const QString& cardID) {
    QList<SafeCacheRuleCard> cards = ruleCards_;
    SelectionRules::toggleCard(cards, cardID);
    setRuleCards(cards, ListChange::selection);
}

void StorageScanner::toggleSubItem(const QString& cardID, const QString& subItemID) {
    QList<SafeCacheRuleCard> cards = ruleCards_;
    SelectionRules::toggleSubItem(cards, cardID, subItemID);
    setRuleCards(cards, ListChange::selection);
}

void StorageScanner::setAllProjectBloats(bool selected) {
    QList<ProjectBloatItem> bloats = projectBloats_;
    SelectionRules::setAllProjectBloats(bloats, selected);
    setProjectBloats(bloats, ListChange::selection);
}

void StorageScanner::toggleProjectBloat(const QString& id) {
    QList<ProjectBloatItem> bloats = projectBloats_;
    SelectionRules::toggleProjectBloat(bloats, id);
    setProjectBloats(bloats, ListChange::selection);
}

void StorageScanner::setAllDuplicates(bool selected) {
    QList<DuplicateFileGroup> groups = duplicateGroups_;
    SelectionRules::setAllDuplicates(groups, selected);
    setDuplicateGroups(groups, ListChange::selection);
}

void StorageScanner::toggleDuplicateGroup(const QString& groupID) {
    QList<DuplicateFileGroup> groups = duplicateGroups_;
    SelectionRules::toggleDuplicateGroup(groups, groupID);
    setDuplicateGroups(groups, ListChange::selection);
}

void StorageScanner::swapDuplicateLockedOriginal(const QString& groupID, const QString& newOriginalID) {
    QList<DuplicateFileGroup> groups = duplicateGroups_;
    SelectionRules::swapDuplicateLockedOriginal(groups, groupID, newOriginalID);
    setDuplicateGroups(groups, ListChange::selection);
}

void StorageScanner::setAllLargeFiles(bool selected, LargeFileCategory category) {
    QList<LargeFileItem> files = largeFiles_;
    SelectionRules::setAllLargeFiles(files, selected, category);
    setLargeFiles(files, ListChange::selection);
}

void StorageScanner::toggleLargeFile(const QString& id) {
    if (!SelectionRules::toggleLargeFile(largeFiles_, id)) return;
    masterSmartCleanBytes_.reset();
    publishList(ResultList::largeFiles, ListChange::selection);
}

void StorageScanner::setAllInstalledApps(bool selected, bool onlyCacheMode) {
    QList<InstalledAppItem> apps = installedApps_;
    SelectionRules::setAllInstalledApps(apps, selected, onlyCacheMode);
    setInstalledApps(apps, ListChange::selection);
}

void StorageScanner::toggleInstalledApp(const QString& id) {
    QList<InstalledAppItem> apps = installedApps_;
    SelectionRules::toggleInstalledApp(apps, id);
    setInstalledApps(apps, ListChange::selection);
}

void StorageScanner::deselectAppsWithoutLeftovers() {
    QList<InstalledAppItem> apps = installedApps_;
    for (InstalledAppItem& app : apps) {
        if (app.orphanSizeBytes == 0) app.isSelected = false;
    }
    setInstalledApps(apps, ListChange::selection);
}

QSet<QString> StorageScanner::lockedOriginalPaths() const {
    return SelectionRules::lockedOriginalPaths(duplicateGroups_);
}

void StorageScanner::applyDuplicateKeepPolicy(DupKeepPolicy policy) {
    // Stored even when unchanged; every group is re-sorted and re-locked, replacing the user's marks.
    setDupKeepPolicy(policy);
    const QString realHomePath = this->realHomePath();
    QList<DuplicateFileGroup> groups = duplicateGroups_;
    // Re-sorting moves members: a change of contents, not only of flags.
    for (DuplicateFileGroup& group : groups) KeepPolicy::sortAndLockMembers(group.members, policy, realHomePath);
    setDuplicateGroups(groups);
}
