#include "clean/ignore/IgnoreFromResults.h"

#include <algorithm>

#include "platform/Paths.h"

namespace IgnoreFromResults {
namespace {

template <typename T, typename Pred>
void removeWhere(QList<T>& list, Pred pred) {
    list.erase(std::remove_if(list.begin(), list.end(), pred), list.end());
}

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
    const QList<Entry> entries = entriesFor(urls);
    auto hit = [&](const QUrl& url) { return matches(url, entries); };

    for (qsizetype i = lists.ruleCards.size() - 1; i >= 0; --i) {
        SafeCacheRuleCard& card = lists.ruleCards[i];
        removeWhere(card.subItems, [&](const CacheSubItem& item) { return hit(item.url); });
        if (card.subItems.isEmpty()) lists.ruleCards.removeAt(i);
    }
    removeWhere(lists.projectBloats, [&](const ProjectBloatItem& item) { return hit(item.url); });
    removeWhere(lists.largeFiles, [&](const LargeFileItem& item) { return hit(item.url); });
    for (qsizetype i = lists.duplicateGroups.size() - 1; i >= 0; --i) {
        DuplicateFileGroup& group = lists.duplicateGroups[i];
        removeWhere(group.members, [&](const DuplicateFileMember& member) { return hit(member.url); });
        if (group.members.size() < 2) {
            lists.duplicateGroups.removeAt(i);
        } else if (!hasKeptOriginal(group.members) && relock) {
            relock(group.members);
        }
    }
    removeWhere(lists.installedApps, [&](const InstalledAppItem& item) { return hit(item.appURL); });
}

}  // namespace IgnoreFromResults
