#pragma once

#include <QStringList>

#include "platform/icons/FileIconRenderer.h"
#include "platform/icons/IconThemeLookup.h"

// The desktop's file icons, found through the given icon themes (see desktopFileIconRenderer()).
class DesktopFileIconRenderer : public FileIconRenderer {
public:
    explicit DesktopFileIconRenderer(IconThemeLookup::Roots roots);

    IconRender renderOffMainThread(const QString& path, int pixels) const override;
    std::optional<QImage> renderOnMainThread(const QString& path, int pixels) const override;

    // The icon files or theme names to try for a path, best first. An entry starting with "/" is a file.
    QStringList candidates(const QString& path) const;

private:
    IconThemeLookup themes_;
};
