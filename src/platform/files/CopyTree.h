#pragma once

#include <QByteArray>
#include <QString>

// Copies a file, symbolic link or folder tree to a new path that must not exist yet, for moves between file
// systems where a rename cannot work. Links are copied as links and never followed; modes and modification
// times are kept. Nothing existing is ever replaced: every file, link and folder is created exclusively.
namespace CopyTree {

// 0 when the whole tree was copied, else the first errno met; then whatever was created at `to` is removed
// again and `from` is untouched. Device files and sockets are not copied (EOPNOTSUPP).
int copy(const QString& from, const QString& to);

// The same between entries of open folders, names as raw bytes.
int copyBetween(int fromDir, const QByteArray& fromName, int toDir, const QByteArray& toName);

// Copies the tree, and only once the copy is complete removes the original. 0 when the item lies at `to`
// (a part of the original that could not be removed may then stay behind), else the errno of the copy.
int moveAcrossDevices(const QString& from, const QString& to);

}  // namespace CopyTree
