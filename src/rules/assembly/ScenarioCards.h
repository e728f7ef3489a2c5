#pragma once

#include <QList>
#include <QUrl>

#include "core/guard/RunningAppGuard.h"
#include "core/models/SafeCacheRuleCard.h"
#include "rules/conventions/CardRoots.h"
#include "rules/conventions/PreviewBuilder.h"

namespace ScanRulesEngine {

// The cache rule cards of one scan, the card phase of a scan run. Blocks; call it on a worker.
//
// `roots` holds the folder treated as home (the scan root) and where the desktop keeps its cache, config
// and data folders (the real home's as the environment set them; a home alone has them at their defaults,
// ~/.cache, ~/.config, ~/.local/share). `running` is the snapshot taken
// when the scan started, handed unchanged to the cards that test running applications.
// `previewBuilder` is handed to every card builder; the scan passes
// DirectoryMeasure::buildTopContentPreview.
//
// Runs every card builder once, in this order: browsers, package managers and AI models, Xcode and
// Docker (these three become "card-browsers", "card-ai-dev" and "card-xcode-docker" when they found
// anything), updater leftovers, office and developer extras, creator containers, per-app caches.
// Returns the cards that have sub-items, ordered by SafeCacheRuleCard::displayCardBytes, largest
// first; cards of equal display size keep that build order. Never a card without sub-items.
//
// Cancellation (isTaskCancelled) is checked on entry and after each builder but the last: a job
// cancelled on entry gets an empty list without a folder being read, and one cancelled later gets
// the cards built so far, in build order and unsorted, which a cancelled scan does not publish.
//
// Every card that leaves, a stopped assembly's too, holds only places that may be offered: none that is
// never offered (ExtendedRulesEngine::isNeverOffered), none that OfferablePlaces refuses for the home
// and its user folders, and no folder that holds profile data or could not be looked through
// (NeverOfferedInside::look); a card left without sub-items is dropped.
//
// Leaving out cleaned and ignored sub-items is the caller's job (withoutCleanedOrIgnored).
QList<SafeCacheRuleCard> scanScenarioCards(const CardRoots& roots, const RunningAppGuard::RunningAppsSnapshot& running,
                                           const PreviewBuilder& previewBuilder);

}  // namespace ScanRulesEngine
