#include "scanner/StorageScanner.h"

#include "clean/pruning/ResultPruning.h"

namespace {

// Each list is edited as a copy and published through its setter when it differs.
template <typename T>
QList<T> prunedCopy(QList<T> list, const QSet<QString>& cleaned, void (*prune)(QList<T>&, const QSet<QString>&)) {
    prune(list, cleaned);
    return list;
}

}  // namespace

void StorageScanner::pruneCleaned(const QSet<QString>& cleaned, PrunedLists lists) {
    const ResultsBatch batch(*this);
    if (lists.ruleCards) {
        setRuleCards(prunedCopy(ruleCards_, cleaned, ResultPruning::pruneRuleCards));
        // The applications stop showing the cleaned caches as offered on a card.
        setInstalledApps(prunedCopy(installedApps_, cleaned, ResultPruning::pruneCardOfferedPlaces));
    }
    if (lists.projectBloats) setProjectBloats(prunedCopy(projectBloats_, cleaned, ResultPruning::pruneBloats));
    if (lists.duplicateGroups) {
        setDuplicateGroups(prunedCopy(duplicateGroups_, cleaned, ResultPruning::pruneDuplicateGroups));
    }
    if (lists.largeFiles) setLargeFiles(prunedCopy(largeFiles_, cleaned, ResultPruning::pruneLargeFiles));
}

void StorageScanner::pruneCleanedApps(const QSet<QString>& cleaned, bool cleanOrphansOnly) {
    const ResultsBatch batch(*this);
    QList<InstalledAppItem> apps = installedApps_;
    ResultPruning::pruneInstalledApps(apps, cleaned, cleanOrphansOnly);
    // A removal took the applications' data folders whole, with any card's places inside them.
    if (!cleanOrphansOnly) {
        const QSet<QString> taken = ResultPruning::cardPlacesInside(ruleCards_, cleaned);
        if (!taken.isEmpty()) {
            setRuleCards(prunedCopy(ruleCards_, taken, ResultPruning::pruneRuleCards));
            ResultPruning::pruneCardOfferedPlaces(apps, taken);
        }
    }
    setInstalledApps(apps);
}
