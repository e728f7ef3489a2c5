#include "scanner/MacStorageScanner.h"

#include "clean/pruning/ResultPruning.h"

// Each list is edited as a copy and published through its setter, which emits changed() when it differs.

void MacStorageScanner::pruneCleaned(const QSet<QString>& cleaned, PrunedLists lists) {
    if (lists.ruleCards) {
        QList<SafeCacheRuleCard> cards = ruleCards_;
        ResultPruning::pruneRuleCards(cards, cleaned);
        setRuleCards(cards);
    }
    if (lists.projectBloats) {
        QList<ProjectBloatItem> bloats = projectBloats_;
        ResultPruning::pruneBloats(bloats, cleaned);
        setProjectBloats(bloats);
    }
    if (lists.duplicateGroups) {
        QList<DuplicateFileGroup> groups = duplicateGroups_;
        ResultPruning::pruneDuplicateGroups(groups, cleaned);
        setDuplicateGroups(groups);
    }
    if (lists.largeFiles) {
        QList<LargeFileItem> files = largeFiles_;
        ResultPruning::pruneLargeFiles(files, cleaned);
        setLargeFiles(files);
    }
}

void MacStorageScanner::pruneCleanedApps(const QSet<QString>& cleaned, bool cleanOrphansOnly) {
    QList<InstalledAppItem> apps = installedApps_;
    ResultPruning::pruneInstalledApps(apps, cleaned, cleanOrphansOnly);
    setInstalledApps(apps);
}
