#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <sys/types.h>

// One process as seen in a /proc snapshot. Texts are empty where the process did not tell.
struct RunningProcess {
    qint64 pid = 0;
    QString name;              // /proc/<pid>/comm (at most 15 bytes, as the kernel keeps it)
    QString executablePath;    // target of /proc/<pid>/exe, without a " (deleted)" suffix
    QString desktopId;         // desktop-file or flatpak id it was launched under, e.g. "org.telegram.desktop"
    QString appImagePath;      // the AppImage file it was started from (its APPIMAGE variable), when absolute
    QString bundlePath;        // innermost ".app" folder enclosing the executable
    QString bundleIdentifier;  // that bundle's CFBundleIdentifier
    QString bundleName;        // that bundle's display name

    bool operator==(const RunningProcess&) const = default;
};

namespace RunningProcesses {

// The processes listed under `procRoot` (normally "/proc") whose /proc entry belongs to `owner`
// (all processes when none), in ascending pid order. Entries that vanish or cannot be read while
// listing are passed over; an unreadable root gives an empty list.
QList<RunningProcess> list(const QString& procRoot, std::optional<uid_t> owner);

// The processes of the current user in the system's /proc.
QList<RunningProcess> listOwn();

// The innermost folder ending in ".app" that contains `executablePath`; none when there is none.
std::optional<QString> enclosingAppBundle(const QString& executablePath);

// The application id in a NUL-separated environment block of process `pid`: FLATPAK_ID, else the
// GIO_LAUNCHED_DESKTOP_FILE basename without ".desktop" when GIO_LAUNCHED_DESKTOP_FILE_PID is `pid`
// (children inherit the variable; only the launched process itself is that application). Empty when none.
QString desktopIdFromEnvironment(const QByteArray& environ, qint64 pid);

// The AppImage file named by APPIMAGE in a NUL-separated environment block; empty when there is none or
// it is not an absolute path.
QString appImageFromEnvironment(const QByteArray& environ);

// The application id a Flatpak sandbox records in its /.flatpak-info (the "name" key of its
// "[Application]" group); empty when there is none.
QString flatpakIdFromInfo(const QByteArray& info);

// The application id of a systemd "app-[<launcher>-]<id>-<random>.scope" (or "...@<random>.service")
// unit in a /proc/<pid>/cgroup text; empty when the process runs in no such unit.
QString desktopIdFromCgroup(const QByteArray& cgroup);

}  // namespace RunningProcesses
