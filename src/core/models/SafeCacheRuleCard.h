#pragma once

#include "core/models/CacheSubItem.h"
#include "core/models/CleanCategoryFilter.h"

#include <QList>
#include <QString>

// One rule card: a named group of cleanable locations. Totals are computed on every read, so they
// follow selection changes and pruning without being refreshed.
struct SafeCacheRuleCard {
    QString id;  // "card-" followed by the card's fixed word
    CleanCategoryFilter category = CleanCategoryFilter::systemTemp;  // never `all`
    QString title;
    QString subtitle;
    QString symbolName;
    QString accentHex;
    QString secondaryHex;
    QString protectionPromise;
    QList<CacheSubItem> subItems;  // largest first
    bool isExpanded = false;

    // Sizes of the selected actionable (non-guidance) sub-items.
    qint64 selectedBytes() const;
    // Sizes of every actionable sub-item.
    qint64 totalScannedBytes() const;
    // Sizes of the read-only guidance sub-items.
    qint64 informationalBytes() const;
    // The selected bytes when any, else the scanned bytes when any, else the informational bytes.
    qint64 displayCardBytes() const;
    // At least one actionable sub-item and every actionable sub-item selected.
    bool isAllSelected() const;
    // At least one actionable sub-item selected (also true when all are).
    bool isPartiallySelected() const;

    bool operator==(const SafeCacheRuleCard&) const = default;
};

size_t qHash(const SafeCacheRuleCard& card, size_t seed = 0);
