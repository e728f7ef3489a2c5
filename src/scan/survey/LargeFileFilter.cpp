#include "scan/survey/LargeFileFilter.h"

#include "platform/Paths.h"

#include <QSet>
#include <algorithm>

namespace LargeFileFilter {

QList<LargeFileItem> filterLargeFiles(QList<LargeFileItem> rawFiles, const QList<DuplicateFileGroup>& groups,
                                      const QList<SafeCacheRuleCard>& cards, const QList<ProjectBloatItem>& bloats) {
    QSet<QString> memberPaths;
    for (const DuplicateFileGroup& group : groups) {
        for (const DuplicateFileMember& member : group.members) {
            memberPaths.insert(Paths::standardizedPath(member.url.toLocalFile()));
        }
    }
    QSet<QString> covered;
    for (const SafeCacheRuleCard& card : cards) {
        for (const CacheSubItem& item : card.subItems) covered.insert(Paths::standardizedPath(item.url.toLocalFile()));
    }
    for (const ProjectBloatItem& bloat : bloats) covered.insert(Paths::standardizedPath(bloat.url.toLocalFile()));

    // A file is covered when it or a folder above it (not "/") is a card's place or a build folder: its
    // own path and each parent are looked up, so thousands of files meet thousands of places without a
    // product.
    const auto isCovered = [&](const QString& path) {
        if (covered.contains(path)) return true;
        for (QString folder = Paths::parentPath(path); folder.size() > 1; folder = Paths::parentPath(folder)) {
            if (covered.contains(folder)) return true;
        }
        return false;
    };
    QList<LargeFileItem> kept;
    for (LargeFileItem& file : rawFiles) {
        const QString path = Paths::standardizedPath(file.url.toLocalFile());
        if (memberPaths.contains(path) || isCovered(path)) continue;
        kept.append(std::move(file));
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const LargeFileItem& a, const LargeFileItem& b) { return a.sizeBytes > b.sizeBytes; });
    if (kept.size() > kMaxLargeFiles) kept.resize(kMaxLargeFiles);
    return kept;
}

}  // namespace LargeFileFilter
