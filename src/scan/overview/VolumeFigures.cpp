#include "scan/overview/VolumeFigures.h"

#include <sys/statvfs.h>

#include <QFile>

#include "scan/overview/VolumeLabel.h"

namespace VolumeQuery {

std::optional<VolumeFigures> figuresFor(const QString& path) {
    struct statvfs info {};
    if (::statvfs(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
    const auto unit = static_cast<qint64>(info.f_frsize ? info.f_frsize : info.f_bsize);
    VolumeFigures figures;
    figures.totalBytes = static_cast<qint64>(info.f_blocks) * unit;
    figures.availableForImportantUsage = static_cast<qint64>(info.f_bavail) * unit;
    figures.availableBytes = figures.availableForImportantUsage;
    figures.name = VolumeLabel::labelOfMountHolding(path);
    return figures;
}

}  // namespace VolumeQuery
