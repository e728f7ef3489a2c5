#pragma once

#include <QHash>
#include <QString>

// Whether anything at all is at a path, the path's last component examined itself (lstat): a file, a
// folder, or a symbolic link even when it points nowhere. What a move or a restore would collide with, and
// what a purge or the history still has to account for.
namespace ItemExists {

// False when lstat fails for any reason (nothing there, or a parent that cannot be searched).
bool at(const QString& path);

// Whether an item has gone from its folder: true only when the folder that holds `path` is there and has
// nothing under its name (lstat of the path fails with ENOENT while its parent is a folder). A missing
// parent (a volume that is not mounted, a Trash not made yet) or any other failure tells nothing, and
// gives false. Each folder is looked at once per object: use one for one pass over a list, since a
// folder that comes or goes meanwhile is not seen again.
class GoneFromFolders {
public:
    bool operator()(const QString& path);

private:
    QHash<QString, bool> folderIsThere_;
};

}  // namespace ItemExists
