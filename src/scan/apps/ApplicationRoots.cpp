#include "scan/apps/ApplicationRoots.h"

#include "platform/Paths.h"
#include "platform/trash/PlatformTrash.h"
#include "platform/files/ChildListing.h"

ApplicationRoots ApplicationRoots::standard(const XdgHomes& homes, const QByteArray& dataDirs) {
    const QString& homePath = homes.home;
    ApplicationRoots roots;
    roots.applicationsFolder = QStringLiteral("/Applications");
    roots.installedApplicationFolders = {QStringLiteral("/Applications"), QStringLiteral("/System/Applications"),
                                         Paths::appending(homePath, QStringLiteral("Applications"))};
    roots.trashFolders = {Paths::appending(homePath, QStringLiteral(".Trash")),
                          PlatformTrash(homes.dataHome).trashDir()};
    roots.desktop = DesktopAppRoots::standard(homes, dataDirs);
    return roots;
}

QStringList topLevelAppBundles(const QString& folder) {
    QStringList bundles;
    for (const QString& name : listChildNames(folder)) {
        if (Paths::pathExtension(name) == QLatin1String("app")) bundles.append(Paths::appending(folder, name));
    }
    return bundles;
}
