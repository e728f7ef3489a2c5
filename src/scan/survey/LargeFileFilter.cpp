#include "scan/survey/LargeFileFilter.h"

#include "platform/Paths.h"

#include <QSet>
#include <QStringList>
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
    QStringList covered;
    for (const SafeCacheRuleCard& card : cards) {
        for (const CacheSubItem& item : card.subItems) covered.append(Paths::standardizedPath(item.url.toLocalFile()));
    }
    for (const ProjectBloatItem& bloat : bloats) covered.append(Paths::standardizedPath(bloat.url.toLocalFile()));

    const auto isCovered = [&](const QString& path) {
        return std::any_of(covered.begin(), covered.end(), [&](const QString& root) {
            return path == root || path.startsWith(root + QLatin1Char('/'));
        });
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
