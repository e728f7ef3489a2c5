#pragma once

#include <sys/types.h>

#include <QString>
#include <functional>
#include <optional>

// The Trash folders of other mounted file systems, placed as the freedesktop Trash rules and the
// desktop file managers place them: an item that cannot be renamed into the home Trash goes to the Trash
// at the top directory of its own file system, where file managers find it and can restore it.
namespace VolumeTrash {

// The top directory (mount point) of the file system holding `path` (examined itself, never followed),
// when that is not the file system of the home Trash; none when it is, or when the path cannot be examined.
using TopDirLookup = std::function<std::optional<QString>(const QString& path)>;

// The lookup of this machine for a home Trash in `dataHome`: compares devices, then walks up the path's
// folders while they stay on the item's device.
TopDirLookup systemLookup(const QString& dataHome);

// The user's Trash folder under `topDir`, created when missing: "$topdir/.Trash/$uid" when "$topdir/.Trash"
// is a real folder (not a link) with the sticky bit, else "$topdir/.Trash-$uid" (mode 0700). Either must be
// a real folder of `uid`, never a link. None with `*error` set when neither can be used.
std::optional<QString> trashDirFor(const QString& topDir, uid_t uid, int* error);

// When `trashDir` has the shape of a volume Trash folder of `uid` ("<top>/.Trash/<uid>" or
// "<top>/.Trash-<uid>"), its top directory; else none.
std::optional<QString> topDirOfShape(const QString& trashDir, uid_t uid);

}  // namespace VolumeTrash
