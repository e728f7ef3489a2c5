#pragma once

#include <QString>
#include <QStringList>

#include "platform/dirs/XdgHomes.h"

// Where a Linux desktop keeps its applications and their folders. The scan takes every one of these
// from here, so tests point them at a fixture tree; an empty `home` means none are searched.
struct DesktopAppRoots {
    // The home and its four XDG folders as the resolver placed them (the data home's applications/ holds
    // the user's own entries), the variables it did not follow, and the user folders.
    XdgHomes xdg;
    QStringList dataDirs;         // $XDG_DATA_DIRS, each with an applications/ folder, in order
    QString dpkgAdminDir;         // the package database: its status file and info/*.list
    QString flatpakUserRoot;      // <dataHome>/flatpak
    QString flatpakSystemRoot;    // /var/lib/flatpak
    QString snapMountDir;         // /snap: one folder per installed Snap
    QString snapBlobDir;          // /var/lib/snapd/snaps: the <name>_<revision>.snap files
    QString snapDesktopDir;       // /var/lib/snapd/desktop/applications
    QStringList appImageFolders;  // ~/Applications, ~/.local/bin

    bool isEmpty() const { return xdg.home.isEmpty(); }

    // This desktop's places for the home of `homes`, with its XDG folders as resolved there; the data
    // folders from `dataDirs` ($XDG_DATA_DIRS: absolute entries only, else the default pair), with the
    // Flatpak and Snap export folders added when it lacks them.
    static DesktopAppRoots standard(const XdgHomes& homes, const QByteArray& dataDirs);
};
