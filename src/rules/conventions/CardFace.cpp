#include "rules/conventions/CardFace.h"

std::optional<SafeCacheRuleCard> makeCard(const CardFace& face, QList<CacheSubItem> subItems) {
    if (subItems.isEmpty()) return std::nullopt;
    SafeCacheRuleCard card;
    card.id = QString::fromUtf8(face.id);
    card.category = face.category;
    card.title = pick(face.title);
    card.subtitle = pick(face.subtitle);
    card.symbolName = QString::fromUtf8(face.symbolName);
    card.accentHex = QString::fromUtf8(face.accentHex);
    card.secondaryHex = QString::fromUtf8(face.secondaryHex);
    card.protectionPromise = pick(face.protectionPromise);
    card.subItems = std::move(subItems);
    card.isExpanded = false;
    return card;
}
