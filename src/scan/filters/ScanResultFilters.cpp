#include "scan/filters/ScanResultFilters.h"

#include <algorithm>

#include "core/ignore/IgnoreListManager.h"
#include "core/ignore/IgnoredPlaces.h"
#include "scan/keep/KeepPolicy.h"

namespace ScanResultFilters {

QList<ProjectBloatItem> bloatsWithoutCleaned(QList<ProjectBloatItem> bloats, const QSet<QString>& cleanedPaths) {
    if (cleanedPaths.isEmpty()) return bloats;
    bloats.removeIf([&](const ProjectBloatItem& item) { return cleanedPaths.contains(item.url.path()); });
    return bloats;
}

namespace {

// Takes out of one of the entry's lists (`urls`, whose figure is `listBytes`) the places `goes` names, each
// with the figure the scan measured for it; a list left empty has the figure 0.
void leaveOut(InstalledAppItem& entry, QList<QUrl>& urls, qint64& listBytes,
              const std::function<bool(const QUrl&)>& goes) {
    urls.removeIf([&](const QUrl& url) {
        if (!goes(url)) return false;
        // A folder without a figure of its own is not measured again: the next scan has the exact one.
        if (const auto it = entry.scannedPlaces.constFind(url.path()); it != entry.scannedPlaces.cend()) {
            listBytes = std::max<qint64>(listBytes - it->sizeBytes, 0);
            entry.scannedPlaces.erase(it);
        }
        return true;
    });
    if (urls.isEmpty()) listBytes = 0;
}

}  // namespace

void leaveOutDataFolders(InstalledAppItem& entry, const std::function<bool(const QUrl&)>& goes) {
    leaveOut(entry, entry.leftoverURLs, entry.leftoverSizeBytes, goes);
}

QList<InstalledAppItem> appsWithoutCleanedOrIgnored(const QList<InstalledAppItem>& apps,
                                                    const QSet<QString>& cleanedPaths,
                                                    const QSet<QString>& ignoredSet) {
    auto isGone = [&](const QUrl& url) {
        return cleanedPaths.contains(url.path()) || IgnoreListManager::isIgnored(url, ignoredSet);
    };
    // A removal takes the application and its data folders whole: one that holds an ignored place would
    // take that place with it.
    const IgnoredPlaces ignored(ignoredSet);
    auto takesIgnored = [&](const QUrl& url) { return cleanedPaths.contains(url.path()) || ignored.touches(url); };
    QList<InstalledAppItem> kept;
    kept.reserve(apps.size());
    for (const InstalledAppItem& app : apps) {
        if (app.isOnlyLeftovers() ? isGone(app.appURL) : takesIgnored(app.appURL)) continue;
        InstalledAppItem entry = app;
        leaveOut(entry, entry.orphanURLs, entry.orphanSizeBytes, isGone);
        leaveOutDataFolders(entry, takesIgnored);
        if (entry.orphanURLs.isEmpty() && entry.isUninstalledOrphan) continue;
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
