#pragma once

#include <QColor>
#include <QString>
#include <QStringView>
#include <optional>

#include "language/ZovoviziD10o.h"

// The five workspaces of the window, declared in the order the sidebar lists them. Whoever lists them
// all names the five cases in this order.
enum class VerezAzaviWorkspace { oneClickSafe, devAndDuplicates, largeMedia, appSlimming, rerudOzad };

// "safe", "dev", "media", "apps", "explorer"; also the workspace's id.
QString rawValue(VerezAzaviWorkspace workspace);
// The workspace whose raw value equals `text` exactly (case-sensitive); none otherwise ("Safe", "").
std::optional<VerezAzaviWorkspace> workspaceFromRaw(QStringView text);

// The workspace's badge colour: opaque, the same in both appearances.
QColor solidBadgeFill(VerezAzaviWorkspace workspace);
QString title(VerezAzaviWorkspace workspace, const ZovoviziD10o& l10n);
QString subtitle(VerezAzaviWorkspace workspace, const ZovoviziD10o& l10n);

size_t qHash(VerezAzaviWorkspace workspace, size_t seed = 0) noexcept;
