#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include "core/models/InstalledAppItem.h"
#include "scan/desktop/DesktopAppRoots.h"

// The applications of a Linux desktop: desktop entries the menus show (the data home's first, then each
// data folder's, the first entry of an id winning), Flatpaks, Snaps and AppImages, each with its origin,
// its own size, its caches (the slimming part) and its data folders (taken only by a full removal).
// An entry of a Flatpak exports folder belongs to the id its file name begins with, never to another
// id its X-Flatpak names (such an entry is not listed); a Flatpak's row is named by its <id>.desktop.
namespace DesktopApps {

struct Listing {
    // The applications larger than 5 MiB (their own size, as for a bundle), in the order found.
    QList<InstalledAppItem> apps;
    // Whether the desktop has any application at all, whatever its size: a shown entry or an AppImage.
    // Only a desktop with none lets the cache folders stand in for applications.
    bool hasApplications = false;
    // Every shown entry's id and Flatpak id, lower-cased, to its name in the window's language: the
    // names of the cache folders that stand in for applications.
    QHash<QString, QString> namesByLowerId;
};

// `languageCode` chooses the localised names (DefaultLocale::activeLanguageCode()). Empty roots give an
// empty listing. Stops early when the task is cancelled.
Listing scan(const DesktopAppRoots& roots, const QString& languageCode);

}  // namespace DesktopApps
