#include "platform/files/CopyTree.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/files/RemoveTree.h"

namespace CopyTree {
namespace {

int copyAt(int fromDir, const char* fromName, int toDir, const char* toName);

int copyBytes(int in, int out) {
    std::vector<char> buffer(1 << 20);
    while (true) {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (got == 0) return 0;
        ssize_t done = 0;
        while (done < got) {
            const ssize_t written = ::write(out, buffer.data() + done, static_cast<size_t>(got - done));
            if (written < 0) {
                if (errno == EINTR) continue;
                return errno;
            }
            if (written == 0) return EIO;
            done += written;
        }
    }
}

int copyFile(int fromDir, const char* fromName, int toDir, const char* toName, const struct stat& st) {
    const int in = ::openat(fromDir, fromName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (in < 0) return errno;
    const int out = ::openat(toDir, toName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out < 0) {
        const int error = errno;
        ::close(in);
        return error;
    }
    int error = copyBytes(in, out);
    if (error == 0 && ::fchmod(out, st.st_mode & 07777) != 0) error = errno;
    const timespec times[2] = {st.st_atim, st.st_mtim};
    if (error == 0) ::futimens(out, times);
    if (::close(out) != 0 && error == 0) error = errno;
    ::close(in);
    return error;
}

int copyLink(int fromDir, const char* fromName, int toDir, const char* toName, const struct stat& st) {
    std::vector<char> target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
    const ssize_t length = ::readlinkat(fromDir, fromName, target.data(), target.size());
    if (length < 0) return errno;
    if (static_cast<size_t>(length) >= target.size()) return ENAMETOOLONG;  // changed while being read
    target[static_cast<size_t>(length)] = '\0';
    if (::symlinkat(target.data(), toDir, toName) != 0) return errno;
    const timespec times[2] = {st.st_atim, st.st_mtim};
    ::utimensat(toDir, toName, times, AT_SYMLINK_NOFOLLOW);
    return 0;
}

int copyFolder(int fromDir, const char* fromName, int toDir, const char* toName, const struct stat& st) {
    const int in = ::openat(fromDir, fromName, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (in < 0) return errno;
    if (::mkdirat(toDir, toName, 0700) != 0) {
        const int error = errno;
        ::close(in);
        return error;
    }
    const int out = ::openat(toDir, toName, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (out < 0) {
        const int error = errno;
        ::close(in);
        return error;
    }
    DIR* dir = ::fdopendir(in);
    if (!dir) {
        const int error = errno;
        ::close(in);
        ::close(out);
        return error;
    }
    int error = 0;
    while (error == 0) {
        errno = 0;
        dirent* entry = ::readdir(dir);
        if (!entry) {
            error = errno;
            break;
        }
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        error = copyAt(::dirfd(dir), entry->d_name, out, entry->d_name);
    }
    // The mode last, so a read-only folder could be filled first.
    if (error == 0 && ::fchmod(out, st.st_mode & 07777) != 0) error = errno;
    const timespec times[2] = {st.st_atim, st.st_mtim};
    if (error == 0) ::futimens(out, times);
    ::closedir(dir);
    ::close(out);
    return error;
}

int copyAt(int fromDir, const char* fromName, int toDir, const char* toName) {
    struct stat st {};
    if (::fstatat(fromDir, fromName, &st, AT_SYMLINK_NOFOLLOW) != 0) return errno;
    if (S_ISREG(st.st_mode)) return copyFile(fromDir, fromName, toDir, toName, st);
    if (S_ISLNK(st.st_mode)) return copyLink(fromDir, fromName, toDir, toName, st);
    if (S_ISDIR(st.st_mode)) return copyFolder(fromDir, fromName, toDir, toName, st);
    if (S_ISFIFO(st.st_mode)) return ::mkfifoat(toDir, toName, st.st_mode & 07777) == 0 ? 0 : errno;
    return EOPNOTSUPP;
}

}  // namespace

int copyBetween(int fromDir, const QByteArray& fromName, int toDir, const QByteArray& toName) {
    struct stat st {};
    if (::fstatat(toDir, toName.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) return EEXIST;
    const int error = copyAt(fromDir, fromName.constData(), toDir, toName.constData());
    if (error != 0 && error != EEXIST) RemoveTree::removeAt(toDir, toName);
    return error;
}

int copy(const QString& from, const QString& to) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    // Reserve the place first: what exists there is not ours to clean up after a failure.
    struct stat st {};
    if (::lstat(target.constData(), &st) == 0) return EEXIST;
    const int error = copyAt(AT_FDCWD, source.constData(), AT_FDCWD, target.constData());
    if (error != 0 && error != EEXIST) RemoveTree::remove(to);
    return error;
}

int moveAcrossDevices(const QString& from, const QString& to) {
    if (const int error = copy(from, to); error != 0) return error;
    RemoveTree::remove(from);
    return 0;
}

}  // namespace CopyTree
