#include "rules/conventions/CardSpec.h"

std::optional<SafeCacheRuleCard> makeCard(const CardSpec& spec, QList<CacheSubItem> subItems) {
    if (subItems.isEmpty()) return std::nullopt;
    SafeCacheRuleCard card;
    card.id = QString::fromUtf8(spec.id);
    card.category = spec.category;
    card.title = pick(spec.title);
    card.subtitle = pick(spec.subtitle);
    card.symbolName = QString::fromUtf8(spec.symbolName);
    card.accentHex = QString::fromUtf8(spec.accentHex);
    card.secondaryHex = QString::fromUtf8(spec.secondaryHex);
    card.protectionPromise = pick(spec.protectionPromise);
    card.subItems = std::move(subItems);
    card.isExpanded = false;
    return card;
}
