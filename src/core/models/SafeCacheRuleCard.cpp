#include "core/models/SafeCacheRuleCard.h"

#include <QHashFunctions>
#include <algorithm>

qint64 SafeCacheRuleCard::selectedBytes() const {
    qint64 sum = 0;
    for (const CacheSubItem& item : subItems) {
        if (!item.isReadOnlyGuidance && item.isSelected) sum += item.sizeBytes;
    }
    return sum;
}

qint64 SafeCacheRuleCard::totalScannedBytes() const {
    qint64 sum = 0;
    for (const CacheSubItem& item : subItems) {
        if (!item.isReadOnlyGuidance) sum += item.sizeBytes;
    }
    return sum;
}

qint64 SafeCacheRuleCard::informationalBytes() const {
    qint64 sum = 0;
    for (const CacheSubItem& item : subItems) {
        if (item.isReadOnlyGuidance) sum += item.sizeBytes;
    }
    return sum;
}

qint64 SafeCacheRuleCard::displayCardBytes() const {
    if (const qint64 selected = selectedBytes(); selected > 0) return selected;
    if (const qint64 scanned = totalScannedBytes(); scanned > 0) return scanned;
    return informationalBytes();
}

bool SafeCacheRuleCard::isAllSelected() const {
    bool anyActionable = false;
    for (const CacheSubItem& item : subItems) {
        if (item.isReadOnlyGuidance) continue;
        if (!item.isSelected) return false;
        anyActionable = true;
    }
    return anyActionable;
}

bool SafeCacheRuleCard::isPartiallySelected() const {
    return std::any_of(subItems.cbegin(), subItems.cend(),
                       [](const CacheSubItem& item) { return !item.isReadOnlyGuidance && item.isSelected; });
}

size_t qHash(const SafeCacheRuleCard& c, size_t seed) {
    return qHashMulti(seed, c.id, c.category, c.title, c.subtitle, c.symbolName, c.accentHex, c.secondaryHex,
                      c.protectionPromise, c.subItems, c.isExpanded);
}
