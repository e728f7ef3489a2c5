#include "platform/files/NoReplaceMove.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstdio>

namespace NoReplaceMove {
namespace {

int moveFolderOntoReservedPlace(const QByteArray& from, const QByteArray& to) {
    // mkdir fails on any existing entry, so the empty folder reserves the place; rename may then replace it
    // because it is our own empty folder.
    if (::mkdir(to.constData(), 0700) != 0) return errno;
    if (::rename(from.constData(), to.constData()) != 0) {
        const int error = errno;
        ::rmdir(to.constData());
        return error;
    }
    return 0;
}

int moveByLink(const QByteArray& from, const QByteArray& to) {
    // linkat without AT_SYMLINK_FOLLOW links a symbolic link itself, not its target.
    if (::linkat(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), 0) != 0) return errno;
    if (::unlink(from.constData()) != 0) {
        const int error = errno;
        ::unlink(to.constData());
        return error;
    }
    return 0;
}

}  // namespace

int move(const QString& from, const QString& to) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0) return 0;
    const int error = errno;
    // EINVAL also means "a folder into itself"; the fallback then fails the same way.
    if (error != EINVAL && error != ENOSYS) return error;
    return moveByReservation(from, to);
}

int moveByReservation(const QString& from, const QString& to) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    struct stat st {};
    if (::lstat(source.constData(), &st) != 0) return errno;
    return S_ISDIR(st.st_mode) ? moveFolderOntoReservedPlace(source, target) : moveByLink(source, target);
}

}  // namespace NoReplaceMove
