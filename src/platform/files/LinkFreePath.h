#pragma once

#include <QByteArray>
#include <QString>

#include "platform/files/OwnedFd.h"

// Reaching an item through its parent folders from "/" one name at a time, never following a symbolic link
// on the way. A folder of a selected item that was swapped for a link after the scan would otherwise lead a
// rename or a removal to a place outside the selection; acting relative to the folder opened here closes
// that gap for good, since the opened folder cannot be swapped any more.
namespace LinkFreePath {

// The parent folder of an item, opened (O_PATH) for *at() calls, and the item's name in it.
struct Parent {
    OwnedFd folder;   // valid when error is 0
    QByteArray name;  // the item's last name, raw bytes
    int error = 0;    // ELOOP: a folder on the way is a symbolic link; ENOTDIR: not a folder; ENOENT: missing;
                      // EINVAL: not an absolute path, "/", or a path with "." or ".." names; else the errno met

    bool ok() const { return error == 0; }
};

// Opens the folder that holds `path`.
Parent openParent(const QString& path);

// Opens the folder `path` itself the same way (O_PATH); an invalid descriptor with `*error` set on failure.
OwnedFd openFolder(const QString& path, int* error);

// Creates the folder `path` and its missing parents the same way, never through a link: 0 when it is a
// folder now, else the errno met (ELOOP when a folder on the way is a link, ENOTDIR when not a folder).
int createFolders(const QString& path);

// Whether anything is at `path` reached link-free (the item itself may be a link): true when it is there,
// false when it or a folder on the way is missing. Any other failure (a link on the way, no search right)
// reports `unknownAs`.
bool itemExists(const QString& path, bool unknownAs);

}  // namespace LinkFreePath
