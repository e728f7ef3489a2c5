#include "clean/purge/PurgeFileOps.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <cerrno>

#include "platform/files/NoReplaceMove.h"
#include "platform/files/RemoveTree.h"

bool SystemPurgeFileOps::itemExists(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

int SystemPurgeFileOps::removeItem(const QString& path) { return RemoveTree::remove(path); }

TrashMoveResult SystemPurgeFileOps::moveToTrash(const QString& path) { return trash_.moveToTrash(path); }

int SystemPurgeFileOps::createFolder(const QString& path) { return QDir().mkpath(path) ? 0 : EACCES; }

int SystemPurgeFileOps::moveItem(const QString& from, const QString& to) { return NoReplaceMove::move(from, to); }
