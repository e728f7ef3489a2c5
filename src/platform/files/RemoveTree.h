#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Permanent removal of a file or folder tree. A symbolic link is removed itself and never followed, at the
// top as well as inside the tree. Folders without write or search permission for their owner are made
// writable first (the user owns what is in their Trash, but a read-only folder would otherwise keep its
// contents).
namespace RemoveTree {

// 0 when the item is gone (also when it was already missing), else the first errno met; what could be
// removed is removed even then.
int remove(const QString& path);

// The same for the entry `name` (raw bytes, no "/") of the open folder `dirFd` (an O_PATH descriptor will
// do). With `freedBytes`, adds the allocated bytes of what was really removed (a file that keeps another
// hard link frees nothing), also when the removal stops halfway.
int removeAt(int dirFd, const QByteArray& name);
int removeAt(int dirFd, const QByteArray& name, qint64* freedBytes);

// Whether the entry `name` of the open folder `dirFd` could be removed at all, touching nothing: 0, or
// the errno its removal would meet (EACCES or EROFS for a folder we cannot change, EPERM for another
// user's item in a sticky folder, ENOENT when it is gone). Contents of a folder are not examined.
int checkRemovable(int dirFd, const QByteArray& name);

}  // namespace RemoveTree
