#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <functional>

#include "core/models/SafeCacheRuleCard.h"

// Removes every sub-item `isGone` answers true for; a card left without sub-items is dropped. Every
// other field, and the order, stays as it was.
void removeSubItems(QList<SafeCacheRuleCard>& cards, const std::function<bool(const CacheSubItem&)>& isGone);

// What a scan leaves out of freshly built cards: a sub-item whose location path is among the paths
// cleaned earlier in this run, that the ignore list covers (IgnoreListManager::isIgnored), or that holds
// a place on the ignore list (on a "/" boundary), is removed; a card left without sub-items is dropped. Every other field, and the order, stays as built.
QList<SafeCacheRuleCard> withoutCleanedOrIgnored(QList<SafeCacheRuleCard> cards, const QSet<QString>& cleanedPaths,
                                                 const QSet<QString>& ignoredSet);
