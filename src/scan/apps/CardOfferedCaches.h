#pragma once

#include <QList>
#include <QStringList>
#include <QUrl>
#include <functional>

#include "core/models/InstalledAppItem.h"
#include "core/models/SafeCacheRuleCard.h"
#include "scan/apps/AppThresholds.h"

// One place, one figure: a cache that a rule card offers (a browser's disk cache, an Electron
// application's web caches) belongs to that card, in its totals and its clean. The application it
// belongs to still shows it, marked as offered on the card, and counts and cleans only what no card
// holds: the rest of a cache folder that holds card places stays on its row, in parts that hold none.
namespace CardOfferedCaches {

// Measures one place the application keeps as its own cache, after a card took part of what it had.
using Measure = std::function<qint64(const QUrl& url)>;
// How deep those places are measured again (as deep as the applications' caches were at first).
inline constexpr int kRemeasureDepth = 8;
// Whether a place may be offered at all (the offering check every listed place passes).
using MayOffer = std::function<bool(const QString& path)>;
// What is left of a cache folder once a card took its places stays on the row only above this, the
// floor every cache of an application passes to be listed.
inline constexpr qint64 kRestKeptAbove = AppThresholds::kFolderKeptAbove;

// For every entry of `apps`:
// - the actionable places of `cards` that belong to it become its cardOfferedPlaces, in card order: a
//   place the same as, inside or holding one of its caches or data folders, or one in the folders the
//   browser and Electron rows keep for an application of its names (~/.cache/mozilla and ~/.mozilla
//   for Firefox and Firefox ESR, ~/.cache/chromium and ~/.config/chromium for Chromium, ...);
// - a cache the same as or inside a card's place, or one of `leftAlone` (the places the user ignored or
//   cleaned before), leaves its orphanURLs, and so does one whose own name no card may offer
//   (ExtendedRulesEngine::namesNeverOfferedData);
// - a cache that holds card places, places left alone, or entries no card may offer (a browser, Gecko or
//   Electron profile's cookies, site data or saved passwords, NeverOfferedInside::look) leaves its
//   orphanURLs too, and its rest takes its place: the parts of the folder that hold none of them
//   (FolderRest::partsWithout), pass `mayOffer` (when given) and, in a folder that holds such profile
//   data, are a web engine's own caches (NeverOfferedInside::Beside), each measured with `measure`, when
//   they add up to more than kRestKeptAbove. A clean of the row, a slimming or a removal, then takes the
//   rest and none of those places in that folder, and its figure counts none of them. A cache the look
//   could not go through (a folder it could not list, one too deep) leaves with no rest: what it missed
//   may lie in any part;
// - when a cache left orphanURLs, the caches kept are counted again, each with its own figure (see
//   InstalledAppItem::scannedPlaces), measured with `measure` where the entry holds none;
// - a data folder's figure keeps the card places inside it, since removing the application takes the
//   folder whole; what the rest leaves of a cache inside a data folder is measured with `measure` and
//   counted in that figure again.
// An entry of leftovers only (or a cache folder standing in for an application) left with nothing goes.
// The list is ordered again by total size, largest first, equal totals in their order.
// Each application's folders are looked up in an index of the places built once: the work grows with
// the places and folders, not with their product.
void handOver(QList<InstalledAppItem>& apps, const QList<SafeCacheRuleCard>& cards, const Measure& measure,
              const MayOffer& mayOffer = {}, const QList<QString>& leftAlone = {});

}  // namespace CardOfferedCaches
