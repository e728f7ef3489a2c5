#include "scan/filters/ScanResultFilters.h"

#include <algorithm>
#include <vector>

#include "core/ignore/IgnoreListManager.h"
#include "platform/PathIndex.h"
#include "scan/keep/KeepPolicy.h"

namespace ScanResultFilters {

QList<ProjectBloatItem> bloatsWithoutCleaned(QList<ProjectBloatItem> bloats, const QSet<QString>& cleanedPaths) {
    if (cleanedPaths.isEmpty()) return bloats;
    bloats.removeIf([&](const ProjectBloatItem& item) { return cleanedPaths.contains(item.url.path()); });
    return bloats;
}

QList<InstalledAppItem> appsWithoutCleanedOrIgnored(const QList<InstalledAppItem>& apps,
                                                    const QSet<QString>& cleanedPaths,
                                                    const QSet<QString>& ignoredSet) {
    auto isGone = [&](const QUrl& url) {
        return cleanedPaths.contains(url.path()) || IgnoreListManager::isIgnored(url, ignoredSet);
    };
    // A removal takes a data folder whole: one that holds an ignored place would take that place with it.
    const PathIndex ignored(QList<QString>(ignoredSet.cbegin(), ignoredSet.cend()));
    std::vector<qsizetype> inside;
    auto holdsIgnored = [&](const QUrl& url) {
        inside.clear();
        ignored.appendInside(url.toLocalFile(), inside);
        return !inside.empty();
    };
    QList<InstalledAppItem> kept;
    kept.reserve(apps.size());
    for (const InstalledAppItem& app : apps) {
        if (isGone(app.appURL)) continue;
        InstalledAppItem entry = app;
        // What the scan measured of a folder that goes leaves the figure with it.
        const auto leaves = [&entry](const QUrl& url, qint64& listBytes) {
            if (const auto it = entry.scannedPlaces.constFind(url.path()); it != entry.scannedPlaces.cend()) {
                listBytes = std::max<qint64>(listBytes - it->sizeBytes, 0);
                entry.scannedPlaces.erase(it);
            }
        };
        entry.orphanURLs.removeIf([&](const QUrl& url) {
            if (!isGone(url)) return false;
            leaves(url, entry.orphanSizeBytes);
            return true;
        });
        entry.leftoverURLs.removeIf([&](const QUrl& url) {
            if (!isGone(url) && !holdsIgnored(url)) return false;
            leaves(url, entry.leftoverSizeBytes);
            return true;
        });
        if (entry.leftoverURLs.isEmpty()) entry.leftoverSizeBytes = 0;
        if (entry.orphanURLs.isEmpty()) {
            if (entry.isUninstalledOrphan) continue;
            entry.orphanSizeBytes = 0;
        }
        // A folder without a figure of its own is not measured again: the next scan has the exact one.
        entry.isSelected = false;
        kept.append(entry);
    }
    return kept;
}

QSet<QString> installedAppNames(const QList<InstalledAppItem>& apps) {
    QSet<QString> names;
    for (const InstalledAppItem& app : apps) {
        if (!app.isUninstalledOrphan) names.insert(app.name.toLower());
    }
    return names;
}

QList<LargeFileItem> largeFilesWithoutCleaned(QList<LargeFileItem> files, const QSet<QString>& cleanedPaths) {
    if (cleanedPaths.isEmpty()) return files;
    files.removeIf([&](const LargeFileItem& file) { return cleanedPaths.contains(file.url.path()); });
    return files;
}

QList<DuplicateFileGroup> groupsWithoutCleanedCopies(QList<DuplicateFileGroup> groups,
                                                     const QSet<QString>& cleanedPaths) {
    for (qsizetype i = groups.size() - 1; i >= 0; --i) {
        groups[i].members.removeIf(
            [&](const DuplicateFileMember& member) { return cleanedPaths.contains(member.url.path()); });
        if (groups[i].members.size() < 2) groups.removeAt(i);
    }
    return groups;
}

QList<DuplicateFileGroup> duplicateGroupsWithoutCleaned(const QList<DuplicateFileGroup>& groups,
                                                        const QSet<QString>& cleanedPaths, DupKeepPolicy policy,
                                                        const QString& realHomePath) {
    QList<DuplicateFileGroup> kept = groupsWithoutCleanedCopies(groups, cleanedPaths);
    for (DuplicateFileGroup& group : kept) KeepPolicy::sortAndLockMembers(group.members, policy, realHomePath);
    return kept;
}

}  // namespace ScanResultFilters
