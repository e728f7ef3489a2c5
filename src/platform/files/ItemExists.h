#pragma once

#include <QString>

// Whether anything at all is at a path, the path's last component examined itself (lstat): a file, a
// folder, or a symbolic link even when it points nowhere. What a move or a restore would collide with, and
// what a purge or the history still has to account for.
namespace ItemExists {

// False when lstat fails for any reason (nothing there, or a parent that cannot be searched).
bool at(const QString& path);

}  // namespace ItemExists
