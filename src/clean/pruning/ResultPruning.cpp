#include "clean/pruning/ResultPruning.h"

#include <algorithm>

#include "platform/Paths.h"
#include "rules/conventions/CardFilter.h"
#include "scan/filters/ScanResultFilters.h"

namespace ResultPruning {

namespace {

QList<QUrl> remainingLeftovers(const QList<QUrl>& urls, const QSet<QString>& cleaned) {
    QList<QUrl> remaining;
    for (const QUrl& url : urls) {
        if (!cleaned.contains(url.path())) remaining.append(url);
    }
    return remaining;
}

}  // namespace

void pruneRuleCards(QList<SafeCacheRuleCard>& cards, const QSet<QString>& cleaned) {
    // By the location's path; the scan's card filter compares the local file path instead, which differs
    // for a location with a host.
    removeSubItems(cards, [&cleaned](const CacheSubItem& item) { return cleaned.contains(item.url.path()); });
}

void pruneBloats(QList<ProjectBloatItem>& bloats, const QSet<QString>& cleaned) {
    bloats = ScanResultFilters::bloatsWithoutCleaned(std::move(bloats), cleaned);
}

void pruneDuplicateGroups(QList<DuplicateFileGroup>& groups, const QSet<QString>& cleaned) {
    groups = ScanResultFilters::groupsWithoutCleanedCopies(std::move(groups), cleaned);
}

void pruneLargeFiles(QList<LargeFileItem>& files, const QSet<QString>& cleaned) {
    files = ScanResultFilters::largeFilesWithoutCleaned(std::move(files), cleaned);
}

void pruneCardOfferedPlaces(QList<InstalledAppItem>& apps, const QSet<QString>& cleaned) {
    for (InstalledAppItem& app : apps) {
        app.cardOfferedPlaces.removeIf(
            [&](const CardOfferedPlace& place) { return cleaned.contains(place.url.path()); });
    }
}

QSet<QString> cardPlacesInside(const QList<SafeCacheRuleCard>& cards, const QSet<QString>& removedFolders) {
    // Each place and the folders above it are looked up among the removed ones, standardised once: a
    // removal of many applications meets a card of thousands of places without a product of the two.
    QSet<QString> removed;
    for (const QString& folder : removedFolders) {
        if (!folder.isEmpty()) removed.insert(Paths::standardizedPath(folder));
    }
    QSet<QString> inside;
    if (removed.isEmpty()) return inside;
    for (const SafeCacheRuleCard& card : cards) {
        for (const CacheSubItem& item : card.subItems) {
            const QString path = item.url.path();
            if (!path.isEmpty() && Paths::isSameOrInsideAny(Paths::standardizedPath(path), removed)) inside.insert(path);
        }
    }
    return inside;
}

void pruneInstalledApps(QList<InstalledAppItem>& apps, const QSet<QString>& cleaned, bool cleanOrphansOnly) {
    for (qsizetype i = apps.size() - 1; i >= 0; --i) {
        InstalledAppItem& app = apps[i];
        if (!app.isSelected) continue;
        if (app.isUninstalledOrphan || (cleanOrphansOnly && app.appSizeBytes == 0)) {
            if (remainingLeftovers(app.orphanURLs, cleaned).isEmpty()) apps.removeAt(i);
        } else if (cleanOrphansOnly) {
            // What is left counts what each remaining folder held (its share, for one without a figure).
            const QList<qint64> bytes = app.placeBytes(app.orphanURLs, app.orphanSizeBytes);
            QList<QUrl> remaining;
            qint64 remainingBytes = 0;
            for (qsizetype k = 0; k < app.orphanURLs.size(); ++k) {
                const QUrl& url = app.orphanURLs[k];
                if (cleaned.contains(url.path())) {
                    if (!app.leftoverURLs.contains(url)) app.scannedPlaces.remove(url.path());
                    continue;
                }
                remaining.append(url);
                remainingBytes += bytes[k];
            }
            app.orphanURLs = remaining;
            app.orphanSizeBytes = remainingBytes;
            app.isUninstalledOrphan = false;
            app.isSelected = false;
        } else if (cleaned.contains(app.appURL.path())) {
            apps.removeAt(i);
        }
    }
}

}  // namespace ResultPruning
