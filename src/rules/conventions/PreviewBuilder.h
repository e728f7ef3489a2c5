#pragma once

#include <QStringList>
#include <QUrl>
#include <functional>

// Gives the content-preview lines of a kept cache location. The scan hands every builder
// DirectoryMeasure::buildTopContentPreview; tests hand a recorder. Builders call it once per kept
// candidate, never for a dropped one, and never look at the lines. It must be safe to call from
// several threads at once: candidates of one table are measured and previewed side by side.
using PreviewBuilder = std::function<QStringList(const QUrl& location)>;
