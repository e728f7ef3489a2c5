#include "clean/purge/PurgeFileOps.h"

#include <QDir>
#include <cerrno>

#include "platform/files/ItemExists.h"
#include "platform/files/NoReplaceMove.h"
#include "platform/files/RemoveTree.h"

bool SystemPurgeFileOps::itemExists(const QString& path) { return ItemExists::at(path); }

int SystemPurgeFileOps::removeItem(const QString& path) { return RemoveTree::remove(path); }

TrashMoveResult SystemPurgeFileOps::moveToTrash(const QString& path) { return trash_.moveToTrash(path); }

int SystemPurgeFileOps::createFolder(const QString& path) { return QDir().mkpath(path) ? 0 : EACCES; }

int SystemPurgeFileOps::moveItem(const QString& from, const QString& to) { return NoReplaceMove::move(from, to); }
