#include "rules/conventions/CardFilter.h"

#include <vector>

#include "core/ignore/IgnoreListManager.h"
#include "platform/PathIndex.h"

void removeSubItems(QList<SafeCacheRuleCard>& cards, const std::function<bool(const CacheSubItem&)>& isGone) {
    for (qsizetype i = cards.size() - 1; i >= 0; --i) {
        cards[i].subItems.removeIf(isGone);
        if (cards[i].subItems.isEmpty()) cards.removeAt(i);
    }
}

QList<SafeCacheRuleCard> withoutCleanedOrIgnored(QList<SafeCacheRuleCard> cards, const QSet<QString>& cleanedPaths,
                                                 const QSet<QString>& ignoredSet) {
    // Cleaning a place takes everything in it, so one that holds an ignored place goes too.
    const PathIndex ignored(QList<QString>(ignoredSet.cbegin(), ignoredSet.cend()));
    std::vector<qsizetype> inside;
    removeSubItems(cards, [&](const CacheSubItem& item) {
        if (cleanedPaths.contains(item.url.toLocalFile()) || IgnoreListManager::isIgnored(item.url, ignoredSet)) return true;
        inside.clear();
        ignored.appendInside(item.url.toLocalFile(), inside);
        return !inside.empty();
    });
    return cards;
}
