#include "rules/conventions/CardFilter.h"

#include "core/ignore/MacIgnoreListManager.h"

QList<SafeCacheRuleCard> withoutCleanedOrIgnored(QList<SafeCacheRuleCard> cards, const QSet<QString>& cleanedPaths,
                                                 const QSet<QString>& ignoredSet) {
    QList<SafeCacheRuleCard> kept;
    kept.reserve(cards.size());
    for (SafeCacheRuleCard& card : cards) {
        card.subItems.removeIf([&](const CacheSubItem& item) {
            return cleanedPaths.contains(item.url.toLocalFile()) ||
                   MacIgnoreListManager::isIgnored(item.url, ignoredSet);
        });
        if (!card.subItems.isEmpty()) kept.append(std::move(card));
    }
    return kept;
}
