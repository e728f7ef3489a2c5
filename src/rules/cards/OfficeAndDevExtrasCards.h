#pragma once

#include <QList>
#include <QUrl>

#include "core/guard/RunningAppGuard.h"
#include "core/models/SafeCacheRuleCard.h"
#include "rules/conventions/CardRoots.h"
#include "rules/conventions/PreviewBuilder.h"

namespace PowerRulesEngine {

// Up to two cards from fixed lists of well-known folders, in this order, each only when it found
// something:
//  - "card-power-office": render, image and code caches of office and note-taking applications, and
//    Chrome's cache of downloaded component packages, and the desktop's thumbnail cache
//    (thumbnails in the cache home, which file managers rebuild);
//  - "card-power-dev-extras": developer tool-chain caches, local device backups and downloaded mail
//    attachments (the backups, the attachments and both browser-automation downloads unselected).
// A location that RunningAppGuard::busyOwnerApp says belongs to a running application (asked only
// for locations large enough to list) is offered unselected, with a note naming the application.
// Places in the desktop's base folders are looked for where `roots` puts them.
// Sub-items largest first, equal sizes in table order. Reads only the file system and the language.
QList<SafeCacheRuleCard> scanProductivityAndDevExtras(const CardRoots& roots,
                                                      const RunningAppGuard::RunningAppsSnapshot& running,
                                                      const PreviewBuilder& previewBuilder);

}  // namespace PowerRulesEngine
