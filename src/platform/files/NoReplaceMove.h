#pragma once

#include <QByteArray>
#include <QString>

// Moves an item to a new path on the same file system and never replaces anything already there.
// Linux rename(2) silently replaces an existing file or empty folder, so a "does it exist?" check followed by
// rename could destroy what appeared in between; renameat2 with RENAME_NOREPLACE makes the check and the move
// one step. Where the file system does not support that flag, a file is hard-linked to the new path (which
// fails on an existing path) and then unlinked, and a folder is moved onto an empty folder created for it.
namespace NoReplaceMove {

// 0 on success, else the errno of the step that failed: EEXIST when the destination is taken, EXDEV when
// the two paths are on different file systems. On failure the item is still at `from`.
int move(const QString& from, const QString& to);

// The same between entries of open folders (O_PATH descriptors will do), names as raw bytes: what callers
// use that reached both folders without following links.
int moveAt(int fromDir, const QByteArray& fromName, int toDir, const QByteArray& toName);

// The fallback alone (link + unlink for a file or link, an empty reserved folder for a folder), so that the
// path taken on file systems without RENAME_NOREPLACE can be checked anywhere.
int moveByReservation(const QString& from, const QString& to);

}  // namespace NoReplaceMove
