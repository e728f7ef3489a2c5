#include "scan/desktop/DesktopAppRoots.h"

#include <QFile>

#include "platform/Paths.h"

DesktopAppRoots DesktopAppRoots::standard(const XdgHomes& homes, const QByteArray& dataDirs) {
    DesktopAppRoots roots;
    const QString& home = homes.home;
    roots.xdg = homes;
    QStringList dirs;
    for (const QString& dir : QString::fromLocal8Bit(dataDirs).split(u':', Qt::SkipEmptyParts)) {
        if (dir.startsWith(u'/')) dirs << Paths::standardizedPath(dir);
    }
    if (dirs.isEmpty()) dirs = {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")};
    roots.flatpakUserRoot = Paths::appending(homes.dataHome, QStringLiteral("flatpak"));
    roots.flatpakSystemRoot = QStringLiteral("/var/lib/flatpak");
    roots.snapMountDir = QStringLiteral("/snap");
    roots.snapBlobDir = QStringLiteral("/var/lib/snapd/snaps");
    roots.snapDesktopDir = QStringLiteral("/var/lib/snapd/desktop/applications");
    // A session started without the Flatpak or Snap profile scripts still has their applications.
    for (const QString& exported : {Paths::appending(roots.flatpakUserRoot, QStringLiteral("exports/share")),
                                    Paths::appending(roots.flatpakSystemRoot, QStringLiteral("exports/share")),
                                    QStringLiteral("/var/lib/snapd/desktop")}) {
        if (!dirs.contains(exported)) dirs << exported;
    }
    roots.dataDirs = dirs;
    roots.dpkgAdminDir = QStringLiteral("/var/lib/dpkg");
    roots.appImageFolders = {Paths::appending(home, QStringLiteral("Applications")),
                             Paths::appending(home, QStringLiteral(".local/bin"))};
    return roots;
}
