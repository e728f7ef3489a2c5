#pragma once

#include <QString>
#include <optional>

#include "core/models/DiskOverview.h"
#include "scan/overview/VolumeFigures.h"

// The hero's volume figures and Trash size in one measurement. Blocking: run it on a worker.
namespace DiskOverviewQuery {

// Shown for a volume whose file system has no label (the usual case on Linux), and before the first
// measurement: the name desktop file managers give the root file system.
QString fallbackVolumeName();

// The Trash is measured this deep: all of every trashed folder in practice. Two levels showed a folder
// of 816 MB moved to the Trash as a few MB, and the figure shown beside "Empty Trash" went stale.
inline constexpr int trashDepth = 64;

// Applies the fallbacks: no figures at all give (fallback name, 0, 0, trash); a missing name the
// fallback name; a missing total 0; available the important-usage figure, else the plain one, else 0.
DiskOverview overviewFrom(const std::optional<VolumeFigures>& figures, qint64 trashBytes);

// Measures the Trash folder `trashFilesDir` first (0 when missing; polls cancellation), with the count
// of its folders that could not be read, then the volume holding `volumePath`.
DiskOverview query(const QString& trashFilesDir, const QString& volumePath = QStringLiteral("/"));

}  // namespace DiskOverviewQuery
