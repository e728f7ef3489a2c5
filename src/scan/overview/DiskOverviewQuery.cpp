#include "scan/overview/DiskOverviewQuery.h"

#include "core/measure/DirectoryMeasure.h"
#include "platform/Paths.h"

namespace DiskOverviewQuery {

QString fallbackVolumeName() { return QStringLiteral("Filesystem root"); }

DiskOverview overviewFrom(const std::optional<VolumeFigures>& figures, qint64 trashBytes) {
    DiskOverview overview{fallbackVolumeName(), 0, 0, trashBytes};
    if (!figures) return overview;
    if (figures->name && !figures->name->isEmpty()) overview.volumeName = *figures->name;
    overview.totalBytes = figures->totalBytes.value_or(0);
    overview.availableBytes = figures->availableForImportantUsage.value_or(figures->availableBytes.value_or(0));
    return overview;
}

DiskOverview query(const QString& trashFilesDir, const QString& volumePath) {
    const SizeWalk::Size trash = DirectoryMeasure::measure(Paths::fileUrl(trashFilesDir), trashDepth);
    DiskOverview overview = overviewFrom(VolumeQuery::figuresFor(volumePath), trash.bytes);
    overview.unreadableFolders = trash.unreadableFolders;
    return overview;
}

}  // namespace DiskOverviewQuery
