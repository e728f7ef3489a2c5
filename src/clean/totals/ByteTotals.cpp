#include "clean/totals/ByteTotals.h"

#include <QSet>
#include <algorithm>
#include <QString>

#include "platform/Paths.h"

namespace ByteTotals {

namespace {

template <typename T, typename Value>
qint64 sum(const QList<T>& list, Value value) {
    qint64 total = 0;
    for (const T& item : list) total += value(item);
    return total;
}

QString standardized(const QUrl& url) { return Paths::standardizedPath(url.path()); }

// The place itself or one of its parent folders is claimed (standardized paths). Walking up the parents
// keeps "/" boundaries (a claimed "cache" does not hold a sibling "cache2"); an empty place claims
// nothing, and a claimed "/" claims only itself.
bool isClaimed(const QString& path, const QSet<QString>& claimed) {
    if (claimed.contains(path)) return true;
    for (QString folder = Paths::parentPath(path); folder.size() > 1; folder = Paths::parentPath(folder)) {
        if (claimed.contains(folder)) return true;
    }
    return false;
}

// The bytes of the large files (all, or only the selected ones) that no claimed place holds.
qint64 unclaimedLargeFileBytes(const QList<LargeFileItem>& files, const QSet<QString>& claimed, bool selectedOnly) {
    return sum(files, [&](const LargeFileItem& file) {
        if (selectedOnly && !file.isSelected) return qint64{0};
        return isClaimed(standardized(file.url), claimed) ? qint64{0} : file.sizeBytes;
    });
}

}  // namespace

qint64 scannedSafeBytes(const QList<SafeCacheRuleCard>& cards) {
    return sum(cards, [](const SafeCacheRuleCard& card) { return card.totalScannedBytes(); });
}

qint64 scannedBloatBytes(const QList<ProjectBloatItem>& bloats) {
    return sum(bloats, [](const ProjectBloatItem& item) { return item.sizeBytes; });
}

qint64 scannedDuplicateBytes(const QList<DuplicateFileGroup>& groups) {
    return sum(groups, [](const DuplicateFileGroup& group) { return group.totalDuplicateCopiesBytes(); });
}

qint64 scannedLargeFileBytes(const QList<LargeFileItem>& files) {
    return sum(files, [](const LargeFileItem& file) { return file.sizeBytes; });
}

qint64 scannedAppOrphanBytes(const QList<InstalledAppItem>& apps) {
    return sum(apps, [](const InstalledAppItem& app) { return app.orphanSizeBytes; });
}

qint64 selectedSafeBytes(const QList<SafeCacheRuleCard>& cards) {
    return sum(cards, [](const SafeCacheRuleCard& card) { return card.selectedBytes(); });
}

qint64 selectedBloatBytes(const QList<ProjectBloatItem>& bloats) {
    return sum(bloats, [](const ProjectBloatItem& item) { return item.isSelected ? item.sizeBytes : 0; });
}

qint64 selectedDuplicateBytes(const QList<DuplicateFileGroup>& groups) {
    return sum(groups, [](const DuplicateFileGroup& group) { return group.reclaimableBytes(); });
}

qint64 selectedLargeFileBytes(const QList<LargeFileItem>& files) {
    return sum(files, [](const LargeFileItem& file) { return file.isSelected ? file.sizeBytes : 0; });
}

qint64 appBytesTaken(const InstalledAppItem& app, bool cleanOrphansOnly) {
    if (cleanOrphansOnly) return app.orphanSizeBytes;
    return app.offersRemoval() ? app.totalSizeBytes() : 0;
}

qint64 selectedAppOrphanBytes(const QList<InstalledAppItem>& apps) {
    return sum(apps, [](const InstalledAppItem& app) { return app.isSelected ? appBytesTaken(app, true) : 0; });
}

qint64 selectedUninstallBytes(const QList<InstalledAppItem>& apps) {
    return sum(apps, [](const InstalledAppItem& app) { return app.isSelected ? appBytesTaken(app, false) : 0; });
}

qint64 masterSmartCleanBytes(const QList<SafeCacheRuleCard>& cards, const QList<ProjectBloatItem>& bloats,
                             const QList<DuplicateFileGroup>& groups, const QList<LargeFileItem>& files) {
    const qint64 others = selectedSafeBytes(cards) + selectedBloatBytes(bloats) + selectedDuplicateBytes(groups);
    // The claimed places only matter for selected large files; the hero asks on every change, and a card
    // of thousands of selected places made each answer cost milliseconds for nothing.
    if (std::none_of(files.begin(), files.end(), [](const LargeFileItem& file) { return file.isSelected; })) {
        return others;
    }
    QSet<QString> claimed;
    for (const SafeCacheRuleCard& card : cards) {
        for (const CacheSubItem& item : card.subItems) {
            if (item.isSelected && !item.isReadOnlyGuidance) claimed.insert(standardized(item.url));
        }
    }
    for (const ProjectBloatItem& item : bloats) {
        if (item.isSelected) claimed.insert(standardized(item.url));
    }
    for (const DuplicateFileGroup& group : groups) {
        for (const DuplicateFileMember& member : group.members) {
            if (member.isSelectedForDelete && !member.isLockedOriginal) claimed.insert(standardized(member.url));
        }
    }

    if (claimed.isEmpty()) return others + selectedLargeFileBytes(files);
    return others + unclaimedLargeFileBytes(files, claimed, true);
}

qint64 discoverableBytes(const QList<SafeCacheRuleCard>& cards, const QList<ProjectBloatItem>& bloats,
                         const QList<DuplicateFileGroup>& groups, const QList<LargeFileItem>& files) {
    const qint64 others = scannedSafeBytes(cards) + scannedBloatBytes(bloats) + scannedDuplicateBytes(groups);
    if (files.isEmpty()) return others;
    // A large file that already lies in a card's, a build folder's or a duplicate's place is counted there.
    QSet<QString> claimed;
    for (const SafeCacheRuleCard& card : cards) {
        for (const CacheSubItem& item : card.subItems) claimed.insert(standardized(item.url));
    }
    for (const ProjectBloatItem& item : bloats) claimed.insert(standardized(item.url));
    for (const DuplicateFileGroup& group : groups) {
        for (const DuplicateFileMember& member : group.members) claimed.insert(standardized(member.url));
    }
    return others + unclaimedLargeFileBytes(files, claimed, false);
}

}  // namespace ByteTotals
