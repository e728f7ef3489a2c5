#include "clean/ignore/IgnoreFromResults.h"

#include <QSet>
#include <algorithm>

#include "platform/Paths.h"
#include "rules/conventions/CardFilter.h"

namespace IgnoreFromResults {
namespace {

bool hasKeptOriginal(const QList<DuplicateFileMember>& members) {
    return std::any_of(members.begin(), members.end(), [](const DuplicateFileMember& m) { return m.isLockedOriginal; });
}

}  // namespace

QList<Entry> entriesFor(const QList<QUrl>& urls) {
    QList<Entry> entries;
    for (const QUrl& url : urls) {
        const QString path = Paths::standardizedPath(url.path());
        // An empty location names nothing; as a prefix it would take every result away.
        if (path.isEmpty()) continue;
        entries.append(Entry{path, path.endsWith(u'/') ? path : path + u'/'});
    }
    return entries;
}

bool matches(const QUrl& location, const QList<Entry>& entries) {
    const QString path = Paths::standardizedPath(location.path());
    return std::any_of(entries.begin(), entries.end(),
                       [&](const Entry& e) { return path == e.path || path.startsWith(e.prefix); });
}

void apply(Lists& lists, const QList<QUrl>& urls, const Relock& relock) {
    // The same test as matches(), by lookup: each location and the folders above it are looked up among
    // the ignored paths, so ignoring a card of thousands of places goes through thousands of results
    // without comparing every pair.
    QSet<QString> ignored;
    for (const Entry& entry : entriesFor(urls)) ignored.insert(entry.path);
    auto hit = [&](const QUrl& url) { return Paths::isSameOrInsideAny(Paths::standardizedPath(url.path()), ignored); };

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
}

}  // namespace IgnoreFromResults
