#pragma once

#include <QList>
#include <QStringList>
#include <QUrl>
#include <functional>

#include "core/models/InstalledAppItem.h"
#include "core/models/SafeCacheRuleCard.h"

// One place, one figure: a cache that a rule card offers (a browser's disk cache, an Electron
// application's web caches) belongs to that card, in its totals and its clean. The application it
// belongs to still shows it, marked as offered on the card, and counts and cleans only what no card
// holds.
namespace CardOfferedCaches {

// Measures one place the application keeps as its own cache, after a card took part of what it had.
using Measure = std::function<qint64(const QUrl& url)>;
// How deep those places are measured again (as deep as the applications' caches were at first).
inline constexpr int kRemeasureDepth = 8;

// For every entry of `apps`:
// - the actionable places of `cards` that belong to it become its cardOfferedPlaces, in card order: a
//   place the same as, inside or holding one of its caches or data folders, or one in the folders the
//   browser and Electron rows keep for an application of its names (~/.cache/mozilla and ~/.mozilla
//   for Firefox and Firefox ESR, ~/.cache/chromium and ~/.config/chromium for Chromium, ...);
// - a cache the same as, inside or holding any card's place leaves its orphanURLs, and the rest is
//   measured again with `measure`;
// - a data folder's figure keeps the card places inside it, since removing the application takes the
//   folder whole; a cache that left orphanURLs from inside a data folder is measured with `measure` and
//   counted in that figure again.
// An entry of leftovers only (or a cache folder standing in for an application) left with nothing goes.
// The list is ordered again by total size, largest first, equal totals in their order.
void handOver(QList<InstalledAppItem>& apps, const QList<SafeCacheRuleCard>& cards, const Measure& measure);

}  // namespace CardOfferedCaches
