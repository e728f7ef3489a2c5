#pragma once

#include <QList>
#include <QUrl>

#include "core/guard/RunningAppGuard.h"
#include "core/models/CacheSubItem.h"
#include "rules/conventions/CardRoots.h"
#include "rules/conventions/PreviewBuilder.h"

namespace ExtendedRulesEngine {

// The sub-items of the browser caches card: the static caches of Chrome, Arc, Brave, Edge and Safari,
// the per-profile caches of the Chromium browsers that keep profiles, and the network caches that the
// web engine keeps for other applications, then the caches of the browsers of a Linux desktop
// (appendLinuxBrowserCaches). `roots` holds the folder treated as home and its desktop folders. Largest first; equal sizes keep the
// build order (fixed rules, then profiles, then web-engine caches, then Linux browsers). Empty when nothing
// is large enough. Reads only the file system and the active language. A Linux browser's caches wait
// unticked with a running note while the browser runs (`running`; none runs in the first form).
QList<CacheSubItem> scanBrowserItems(const CardRoots& roots, const PreviewBuilder& previewBuilder);
QList<CacheSubItem> scanBrowserItems(const CardRoots& roots, const RunningAppGuard::RunningAppsSnapshot& running,
                                     const PreviewBuilder& previewBuilder);

}  // namespace ExtendedRulesEngine
