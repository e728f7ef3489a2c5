#pragma once

#include <QByteArray>
#include <QString>

// Permanent removal of a file or folder tree. A symbolic link is removed itself and never followed, at the
// top as well as inside the tree. Folders without write or search permission for their owner are made
// writable first (the user owns what is in their Trash, but a read-only folder would otherwise keep its
// contents).
namespace RemoveTree {

// 0 when the item is gone (also when it was already missing), else the first errno met; what could be
// removed is removed even then.
int remove(const QString& path);

// The same for the entry `name` (raw bytes, no "/") of the open folder `dirFd`.
int removeAt(int dirFd, const QByteArray& name);

}  // namespace RemoveTree
