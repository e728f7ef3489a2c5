#include "rules/conventions/CardFilter.h"

#include "core/ignore/IgnoredPlaces.h"

void removeSubItems(QList<SafeCacheRuleCard>& cards, const std::function<bool(const CacheSubItem&)>& isGone) {
    for (qsizetype i = cards.size() - 1; i >= 0; --i) {
        cards[i].subItems.removeIf(isGone);
        if (cards[i].subItems.isEmpty()) cards.removeAt(i);
    }
}

QList<SafeCacheRuleCard> withoutCleanedOrIgnored(QList<SafeCacheRuleCard> cards, const QSet<QString>& cleanedPaths,
                                                 const QSet<QString>& ignoredSet) {
    // Cleaning a place takes everything in it, so one that holds an ignored place goes too.
    const IgnoredPlaces ignored(ignoredSet);
    removeSubItems(cards, [&](const CacheSubItem& item) {
        return cleanedPaths.contains(item.url.toLocalFile()) || ignored.touches(item.url);
    });
    return cards;
}
