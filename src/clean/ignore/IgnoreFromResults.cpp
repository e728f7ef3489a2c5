#include "clean/ignore/IgnoreFromResults.h"

#include <QSet>
#include <algorithm>

#include "core/ignore/IgnoredPlaces.h"
#include "platform/Paths.h"
#include "rules/conventions/CardFilter.h"
#include "scan/filters/ScanResultFilters.h"

namespace IgnoreFromResults {
namespace {

bool hasKeptOriginal(const QList<DuplicateFileMember>& members) {
    return std::any_of(members.begin(), members.end(), [](const DuplicateFileMember& m) { return m.isLockedOriginal; });
}

// The standardized paths of the locations. An empty location names nothing; as a prefix it would take
// every result away.
QSet<QString> ignoredPaths(const QList<QUrl>& urls) {
    QSet<QString> paths;
    for (const QUrl& url : urls) {
        const QString path = Paths::standardizedPath(url.path());
        if (!path.isEmpty()) paths.insert(path);
    }
    return paths;
}

}  // namespace

void apply(Lists& lists, const QList<QUrl>& urls, const Relock& relock) {
    // The locations are indexed once, so ignoring a card of thousands of places goes through thousands of
    // results without comparing every pair. A place that holds a location goes too: taking it would take
    // the location with it.
    const IgnoredPlaces ignored(ignoredPaths(urls));
    auto hit = [&](const QUrl& url) { return ignored.touches(url); };

    removeSubItems(lists.ruleCards, [&](const CacheSubItem& item) { return hit(item.url); });
    lists.projectBloats.removeIf([&](const ProjectBloatItem& item) { return hit(item.url); });
    lists.largeFiles.removeIf([&](const LargeFileItem& item) { return hit(item.url); });
    for (qsizetype i = lists.duplicateGroups.size() - 1; i >= 0; --i) {
        DuplicateFileGroup& group = lists.duplicateGroups[i];
        group.members.removeIf([&](const DuplicateFileMember& member) { return hit(member.url); });
        if (group.members.size() < 2) {
            lists.duplicateGroups.removeAt(i);
        } else if (!hasKeptOriginal(group.members) && relock) {
            relock(group.members);
        }
    }
    lists.installedApps.removeIf([&](const InstalledAppItem& item) { return hit(item.appURL); });
    for (InstalledAppItem& app : lists.installedApps) ScanResultFilters::leaveOutDataFolders(app, hit);
}

}  // namespace IgnoreFromResults
