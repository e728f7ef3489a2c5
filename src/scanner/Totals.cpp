#include "scanner/MacStorageScanner.h"

#include "clean/totals/ByteTotals.h"
#include "platform/Paths.h"

qint64 MacStorageScanner::totalScannedSafeBytes() const { return ByteTotals::scannedSafeBytes(ruleCards_); }
qint64 MacStorageScanner::totalScannedBloatBytes() const { return ByteTotals::scannedBloatBytes(projectBloats_); }
qint64 MacStorageScanner::totalScannedDuplicateBytes() const {
    return ByteTotals::scannedDuplicateBytes(duplicateGroups_);
}

qint64 MacStorageScanner::grandTotalDiscoverableBytes() const {
    // A large file that already lies in a card's, a build folder's or a duplicate's place is counted there.
    QSet<QString> claimed;
    for (const SafeCacheRuleCard& card : ruleCards_) {
        for (const CacheSubItem& item : card.subItems) claimed.insert(Paths::standardizedPath(item.url.path()));
    }
    for (const ProjectBloatItem& item : projectBloats_) claimed.insert(Paths::standardizedPath(item.url.path()));
    for (const DuplicateFileGroup& group : duplicateGroups_) {
        for (const DuplicateFileMember& member : group.members) {
            claimed.insert(Paths::standardizedPath(member.url.path()));
        }
    }

    auto isClaimed = [&claimed](const QString& path) {
        if (claimed.contains(path)) return true;
        // Walk up the parents: a file under a claimed folder is claimed too.
        // A claimed "/" claims only itself: nothing starts with "//".
        for (QString folder = Paths::parentPath(path); folder.size() > 1; folder = Paths::parentPath(folder)) {
            if (claimed.contains(folder)) return true;
        }
        return false;
    };

    qint64 unclaimedLargeFiles = 0;
    for (const LargeFileItem& file : largeFiles_) {
        if (!isClaimed(Paths::standardizedPath(file.url.path()))) unclaimedLargeFiles += file.sizeBytes;
    }
    return totalScannedSafeBytes() + totalScannedBloatBytes() + totalScannedDuplicateBytes() + unclaimedLargeFiles;
}
