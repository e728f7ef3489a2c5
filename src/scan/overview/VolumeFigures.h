#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// Capacity figures of the file system that holds a path, as statvfs reports them to this user.
struct VolumeFigures {
    std::optional<QString> name;                        // the file system's label; none when it has none
    std::optional<qint64> totalBytes;
    std::optional<qint64> availableForImportantUsage;   // what an ordinary user may still write
    std::optional<qint64> availableBytes;               // plain available capacity

    bool operator==(const VolumeFigures&) const = default;
};

namespace VolumeQuery {

// statvfs of `path` plus the label of the file system mounted there; none when statvfs fails.
// Linux has no separate "important usage" reserve, so both available figures are the space left to
// unprivileged writers (f_bavail).
std::optional<VolumeFigures> figuresFor(const QString& path);

}  // namespace VolumeQuery
