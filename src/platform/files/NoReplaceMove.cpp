#include "platform/files/NoReplaceMove.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstdio>

namespace NoReplaceMove {
namespace {

int moveFolderOntoReservedPlace(int fromDir, const char* from, int toDir, const char* to) {
    // mkdir fails on any existing entry, so the empty folder reserves the place; rename may then replace it
    // because it is our own empty folder.
    if (::mkdirat(toDir, to, 0700) != 0) return errno;
    if (::renameat(fromDir, from, toDir, to) != 0) {
        const int error = errno;
        ::unlinkat(toDir, to, AT_REMOVEDIR);
        return error;
    }
    return 0;
}

int moveByLink(int fromDir, const char* from, int toDir, const char* to) {
    // linkat without AT_SYMLINK_FOLLOW links a symbolic link itself, not its target.
    if (::linkat(fromDir, from, toDir, to, 0) != 0) return errno;
    if (::unlinkat(fromDir, from, 0) != 0) {
        const int error = errno;
        ::unlinkat(toDir, to, 0);
        return error;
    }
    return 0;
}

int reservationMove(int fromDir, const char* from, int toDir, const char* to) {
    struct stat st {};
    if (::fstatat(fromDir, from, &st, AT_SYMLINK_NOFOLLOW) != 0) return errno;
    return S_ISDIR(st.st_mode) ? moveFolderOntoReservedPlace(fromDir, from, toDir, to)
                               : moveByLink(fromDir, from, toDir, to);
}

}  // namespace

int moveAt(int fromDir, const QByteArray& fromName, int toDir, const QByteArray& toName) {
    if (::renameat2(fromDir, fromName.constData(), toDir, toName.constData(), RENAME_NOREPLACE) == 0) return 0;
    const int error = errno;
    // EINVAL also means "a folder into itself"; the fallback then fails the same way.
    if (error != EINVAL && error != ENOSYS) return error;
    return reservationMove(fromDir, fromName.constData(), toDir, toName.constData());
}

int move(const QString& from, const QString& to) {
    return moveAt(AT_FDCWD, QFile::encodeName(from), AT_FDCWD, QFile::encodeName(to));
}

int moveByReservation(const QString& from, const QString& to) {
    return reservationMove(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD, QFile::encodeName(to).constData());
}

}  // namespace NoReplaceMove
