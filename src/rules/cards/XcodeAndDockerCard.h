#pragma once

#include <QList>
#include <QUrl>

#include "core/models/CacheSubItem.h"
#include "rules/conventions/CardRoots.h"
#include "rules/conventions/PreviewBuilder.h"

namespace ExtendedRulesEngine {

// The command the Docker guidance item offers to copy. It is only ever copied, never run from here.
inline constexpr const char* dockerPruneCommand = "docker system prune -af";
inline constexpr const char* podmanPruneCommand = "podman system prune -af";

// The sub-items of the Xcode, simulator and Docker card: eight developer-tool folders under
// ~/Library/Developer (the release archives protected and unselected, the rest selected), then at most
// one read-only guidance item for Docker Desktop's disk image, which is never selectable: deleting
// the image would destroy every container and volume, so the item carries a prune command instead.
// Where Podman keeps its rootless images and containers (containers/storage of the data home), one more
// read-only guidance item carries Podman's prune command the same way.
// Largest first; equal sizes keep the build order (the guidance items after the folders).
QList<CacheSubItem> scanXcodeAndDockerItems(const CardRoots& roots, const PreviewBuilder& previewBuilder);

}  // namespace ExtendedRulesEngine
