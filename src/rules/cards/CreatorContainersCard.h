#pragma once

#include <QUrl>
#include <optional>

#include "core/guard/RunningAppGuard.h"
#include "core/models/SafeCacheRuleCard.h"
#include "rules/conventions/CardRoots.h"
#include "rules/conventions/PreviewBuilder.h"

namespace ExtendedRulesEngine {

// The creator media and workspace containers card, "card-creator-containers": render folders inside
// the video-editor libraries directly in ~/Movies, Adobe's caches and common media cache, the CapCut
// and Jianying proxy caches, Slack's media caches, Telegram's downloaded media per account and
// WeChat's temporary attachments (offered unselected). The render folders start unselected while the
// editor runs (`running`); no other location depends on what runs. Sub-items largest first, equal
// sizes in build order (render folders, Adobe, media cache, CapCut, Slack, Telegram, WeChat, then the
// Electron applications' caches of a Linux desktop, which wait unticked while their application runs:
// appendElectronAppCaches).
// None when nothing is large enough. Reads only the file system and the active language.
std::optional<SafeCacheRuleCard> scanCreatorContainersCard(const CardRoots& roots,
                                                           const RunningAppGuard::RunningAppsSnapshot& running,
                                                           const PreviewBuilder& previewBuilder);

}  // namespace ExtendedRulesEngine
