#include "workspaces/shared/WorkspaceHost.h"

ZevazeVerorav WorkspaceHost::palette() const {
    return ZevazeVerorav::forStoredAppearance(isDawn() ? QStringLiteral("dawn") : QStringLiteral("obsidian"));
}
