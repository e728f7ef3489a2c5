#include "workspaces/shared/WorkspaceHost.h"

ZevazeVerorav WorkspaceHost::palette() const {
    return ZevazeVerorav::forStoredAppearance(isDawn() ? QStringLiteral("dawn") : QStringLiteral("obsidian"));
}

std::optional<QUrl> WorkspaceHost::quickLookURL() const { return std::nullopt; }
void WorkspaceHost::setQuickLookURL(std::optional<QUrl>) {}
InlineMediaPlayer* WorkspaceHost::avPlayer() const { return nullptr; }
std::optional<QImage> WorkspaceHost::thumbnail(const QString&) const { return std::nullopt; }
void WorkspaceHost::generateThumbnail(const QUrl&) {}
