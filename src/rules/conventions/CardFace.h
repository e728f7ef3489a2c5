#pragma once

#include <QList>
#include <optional>

#include "core/models/CacheSubItem.h"
#include "core/models/CleanCategoryFilter.h"
#include "core/models/SafeCacheRuleCard.h"
#include "rules/conventions/RuleText.h"

// The fixed face of one rule card. Each card keeps one constexpr CardFace next to its table.
struct CardFace {
    const char* id;  // "card-" followed by the card's word
    CleanCategoryFilter category;
    RuleText title;
    RuleText subtitle;
    const char* symbolName;  // a symbol name, mapped to an icon by the interface
    const char* accentHex;   // "#" and six upper-case hex digits
    const char* secondaryHex;
    RuleText protectionPromise;
};

// The card with its texts picked in the active language, collapsed, holding `subItems` as given
// (callers sort first). None when there are no sub-items: a card never exists empty.
std::optional<SafeCacheRuleCard> makeCard(const CardFace& face, QList<CacheSubItem> subItems);
