#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The label a file system was given (mkfs -L, the partition tool), found the way udev publishes it:
// one link per labelled device in /dev/disk/by-label. Most root file systems carry none.
namespace VolumeLabel {

// One line of a mountinfo table, as far as the label lookup needs it.
struct MountEntry {
    QString mountPoint;   // unescaped
    QString source;       // the mounted device ("/dev/sda2", "overlay", ...), unescaped
    unsigned major = 0;
    unsigned minor = 0;
};

// The entry mounted last at exactly `mountPoint` (the one visible there); none when no line names it.
std::optional<MountEntry> visibleMountAt(const QByteArray& mountInfo, const QString& mountPoint);

// A name from /dev/disk/by-label with udev's "\xHH" escapes decoded ("My\x20Disk" -> "My Disk").
QString decodeUdevName(const QString& linkName);

// The label of the device mounted as `entry`: the by-label link that resolves to the entry's source
// path or whose device number is the entry's. None when no link matches or the folder is missing.
std::optional<QString> labelOf(const MountEntry& entry, const QString& byLabelDir);

// The label of the file system holding `path` (the mount point at `path` itself, else "/").
std::optional<QString> labelOfMountHolding(const QString& path,
                                           const QString& mountInfoFile = QStringLiteral("/proc/self/mountinfo"),
                                           const QString& byLabelDir = QStringLiteral("/dev/disk/by-label"));

}  // namespace VolumeLabel
