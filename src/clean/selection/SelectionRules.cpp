#include "clean/selection/SelectionRules.h"

#include <algorithm>

#include "platform/Paths.h"

namespace SelectionRules {

namespace {

// The first element whose id equals `id`, or none.
template <typename T>
T* findByID(QList<T>& list, const QString& id) {
    const auto it = std::find_if(list.begin(), list.end(), [&id](const T& item) { return item.id == id; });
    return it == list.end() ? nullptr : &*it;
}

bool hasSafeDefaultActionable(const SafeCacheRuleCard& card) {
    return std::any_of(card.subItems.cbegin(), card.subItems.cend(),
                       [](const CacheSubItem& item) { return !item.isReadOnlyGuidance && item.isSafeDefault; });
}

void unselectAll(SafeCacheRuleCard& card) {
    for (CacheSubItem& item : card.subItems) item.isSelected = false;
}

// The card passes when the sub-items its default would select are all selected.
bool hasDefaultSelection(const SafeCacheRuleCard& card) {
    const bool safeOnly = hasSafeDefaultActionable(card);
    return std::all_of(card.subItems.cbegin(), card.subItems.cend(), [safeOnly](const CacheSubItem& item) {
        if (item.isReadOnlyGuidance) return true;
        if (safeOnly && !item.isSafeDefault) return true;
        return item.isSelected;
    });
}

void markCopies(DuplicateFileGroup& group, bool selected) {
    for (DuplicateFileMember& member : group.members) {
        if (!member.isLockedOriginal) member.isSelectedForDelete = selected;
    }
}

}  // namespace

void applyCardDefault(SafeCacheRuleCard& card) {
    const bool safeOnly = hasSafeDefaultActionable(card);
    for (CacheSubItem& item : card.subItems) {
        if (item.isReadOnlyGuidance) item.isSelected = false;
        else item.isSelected = safeOnly ? item.isSafeDefault : true;
    }
}

bool areAllSafeItemsSelected(const QList<SafeCacheRuleCard>& cards) {
    if (cards.isEmpty()) return false;
    const bool anySelected = std::any_of(cards.cbegin(), cards.cend(),
                                         [](const SafeCacheRuleCard& card) { return card.selectedBytes() > 0; });
    if (!anySelected) return false;
    return std::all_of(cards.cbegin(), cards.cend(), hasDefaultSelection);
}

void setAllSafeCards(QList<SafeCacheRuleCard>& cards, bool selected) {
    for (SafeCacheRuleCard& card : cards) {
        if (selected) applyCardDefault(card);
        else unselectAll(card);
    }
}

void toggleCard(QList<SafeCacheRuleCard>& cards, const QString& cardID) {
    SafeCacheRuleCard* card = findByID(cards, cardID);
    if (!card) return;
    // Bytes, not a count: a card whose selection weighs nothing counts as unselected.
    if (card->selectedBytes() < 1) applyCardDefault(*card);
    else unselectAll(*card);
}

void toggleSubItem(QList<SafeCacheRuleCard>& cards, const QString& cardID, const QString& subItemID) {
    SafeCacheRuleCard* card = findByID(cards, cardID);
    if (!card) return;
    CacheSubItem* item = findByID(card->subItems, subItemID);
    if (!item || item->isReadOnlyGuidance) return;
    item->isSelected = !item->isSelected;
}

void setAllProjectBloats(QList<ProjectBloatItem>& bloats, bool selected) {
    for (ProjectBloatItem& item : bloats) item.isSelected = selected;
}

void toggleProjectBloat(QList<ProjectBloatItem>& bloats, const QString& id) {
    if (ProjectBloatItem* item = findByID(bloats, id)) item->isSelected = !item->isSelected;
}

void setAllDuplicates(QList<DuplicateFileGroup>& groups, bool selected) {
    for (DuplicateFileGroup& group : groups) markCopies(group, selected);
}

void toggleDuplicateGroup(QList<DuplicateFileGroup>& groups, const QString& groupID) {
    DuplicateFileGroup* group = findByID(groups, groupID);
    if (!group) return;
    markCopies(*group, !group->isAnySelectedForDelete());
}

void swapDuplicateLockedOriginal(QList<DuplicateFileGroup>& groups, const QString& groupID,
                                 const QString& newOriginalID) {
    DuplicateFileGroup* group = findByID(groups, groupID);
    if (!group || !findByID(group->members, newOriginalID)) return;
    // Only the first member with that id becomes the original, so a group keeps exactly one.
    bool placed = false;
    for (DuplicateFileMember& member : group->members) {
        const bool keep = !placed && member.id == newOriginalID;
        placed = placed || keep;
        member.isLockedOriginal = keep;
        member.isSelectedForDelete = !keep;
    }
}

void setAllLargeFiles(QList<LargeFileItem>& files, bool selected, LargeFileCategory category) {
    for (LargeFileItem& file : files) {
        if (category == LargeFileCategory::all || file.category == category) file.isSelected = selected;
    }
}

bool toggleLargeFile(QList<LargeFileItem>& files, const QString& id) {
    LargeFileItem* file = findByID(files, id);
    if (!file) return false;
    file->isSelected = !file->isSelected;
    return true;
}

void setAllInstalledApps(QList<InstalledAppItem>& apps, bool selected, bool onlyCacheMode) {
    for (InstalledAppItem& app : apps) {
        if (!selected || !app.runningApp.isEmpty()) app.isSelected = false;
        else app.isSelected = onlyCacheMode ? app.orphanSizeBytes > 0 : app.offersRemoval();
    }
}

void toggleInstalledApp(QList<InstalledAppItem>& apps, const QString& id) {
    // A running application is never ticked.
    if (InstalledAppItem* app = findByID(apps, id)) app->isSelected = !app->isSelected && app->runningApp.isEmpty();
}

QSet<QString> lockedOriginalPaths(const QList<DuplicateFileGroup>& groups) {
    QSet<QString> paths;
    for (const DuplicateFileGroup& group : groups) {
        for (const DuplicateFileMember& member : group.members) {
            if (!member.isLockedOriginal) continue;
            const QString path = member.url.path();
            paths.insert(path);
            paths.insert(Paths::standardizedPath(path));
        }
    }
    return paths;
}

bool isLocked(const QUrl& url, const QSet<QString>& locked) {
    const QString path = url.path();
    return locked.contains(path) || locked.contains(Paths::standardizedPath(path));
}

}  // namespace SelectionRules
