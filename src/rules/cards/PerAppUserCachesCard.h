#pragma once

#include <QUrl>
#include <optional>

#include "core/guard/RunningAppGuard.h"
#include "core/models/SafeCacheRuleCard.h"
#include "rules/conventions/CardRoots.h"
#include "rules/conventions/PreviewBuilder.h"

namespace ExtendedRulesEngine {

// The per-app user caches and system card, "card-macos-system", the catch-all of the cards: each
// child of ~/Library/Caches (folder or plain file) that belongs to no running application and to no
// other card, then the CoreDevice service's cache and the user's crash and diagnostic reports.
// Skipped children: hidden ones, names starting "com.apple." or "com.adobe." (any case), names
// containing "kestrale" (this program's own, any case), names in dedicatedCacheExclusions() (exact
// lower-cased), and a name that, as listed or lower-cased, is a running bundle identifier, or
// lower-cased is a running application's name (exact comparisons). On a Linux desktop also each child of
// the cache home (~/.cache unless the desktop keeps it elsewhere) that dotCacheOwner() gives to this card (with the same skips), and the "cache" folder of every
// Flatpak application in ~/.var/app but the browsers (their profile caches are the browser card's), the
// running ones and those whose cache folder has a child that namesUserDataStore() names. Everything starts selected.
// Sub-items largest first, equal sizes in build order. None when nothing is large enough.
std::optional<SafeCacheRuleCard> scanPerAppUserCachesCard(const CardRoots& roots,
                                                          const RunningAppGuard::RunningAppsSnapshot& running,
                                                          const PreviewBuilder& previewBuilder);

}  // namespace ExtendedRulesEngine
