#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include "scan/desktop/DesktopAppRoots.h"

// The folders the application scan reads besides the home folder. The scan passes the system's;
// tests pass fixture trees.
struct ApplicationRoots {
    // Its top level is listed for the installed applications ("/Applications").
    QString applicationsFolder;
    // Bundles at the top level of these count as installed when judging leftovers
    // ("/Applications", "/System/Applications", the home's "Applications"), in this order.
    QStringList installedApplicationFolders;
    // An application found inside one of these (or inside any ".Trash" folder) is not installed.
    QStringList trashFolders;
    // The Linux desktop's applications: desktop entries, Flatpaks, Snaps, AppImages. Empty: none.
    DesktopAppRoots desktop;

    // The system's folders for the home of `homes`: the three Applications folders above; the home's
    // ".Trash" and the freedesktop Trash of its data home; this desktop's application places, its data
    // folders taken from `dataDirs` ($XDG_DATA_DIRS).
    static ApplicationRoots standard(const XdgHomes& homes, const QByteArray& dataDirs);
};

// The bundles at the top level of `folder`: entries whose extension is exactly "app" (a name such as
// "Tool.APP" is not a bundle), as absolute paths in listing order. A folder that cannot be listed has none.
QStringList topLevelAppBundles(const QString& folder);
