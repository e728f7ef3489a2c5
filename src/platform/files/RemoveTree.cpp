#include "platform/files/RemoveTree.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>

#include "platform/Paths.h"

namespace RemoveTree {
namespace {

constexpr mode_t kOwnerAll = S_IRWXU;

int openFolder(int dirFd, const char* name) {
    return ::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

int removeContents(int folderFd, qint64* freedBytes) {
    DIR* dir = ::fdopendir(folderFd);
    if (!dir) {
        const int error = errno;
        ::close(folderFd);
        return error;
    }
    int firstError = 0;
    while (true) {
        errno = 0;
        dirent* entry = ::readdir(dir);
        if (!entry) {
            if (errno != 0 && firstError == 0) firstError = errno;
            break;
        }
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        const int error = removeAt(::dirfd(dir), QByteArray(entry->d_name), freedBytes);
        if (error != 0 && firstError == 0) firstError = error;
    }
    ::closedir(dir);
    return firstError;
}

// What removing the last name of a file gives back; another hard link keeps the blocks in use.
qint64 freedByUnlink(const struct stat& st) { return st.st_nlink <= 1 ? static_cast<qint64>(st.st_blocks) * 512 : 0; }

}  // namespace

int removeAt(int dirFd, const QByteArray& name) { return removeAt(dirFd, name, nullptr); }

int removeAt(int dirFd, const QByteArray& name, qint64* freedBytes) {
    struct stat st {};
    if (::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT ? 0 : errno;
    if (!S_ISDIR(st.st_mode)) {
        if (::unlinkat(dirFd, name.constData(), 0) != 0) return errno == ENOENT ? 0 : errno;
        if (freedBytes) *freedBytes += freedByUnlink(st);
        return 0;
    }

    int folderFd = openFolder(dirFd, name.constData());
    if (folderFd < 0 && errno == EACCES) {
        // fstatat just saw a folder here, so chmod does not reach through a link.
        ::fchmodat(dirFd, name.constData(), (st.st_mode & 07777) | kOwnerAll, 0);
        folderFd = openFolder(dirFd, name.constData());
    }
    if (folderFd < 0) return errno;
    // Through the open descriptor, so the mode lands on the very folder we list.
    if ((st.st_mode & kOwnerAll) != kOwnerAll) ::fchmod(folderFd, (st.st_mode & 07777) | kOwnerAll);

    const int contentsError = removeContents(folderFd, freedBytes);
    if (::unlinkat(dirFd, name.constData(), AT_REMOVEDIR) != 0) {
        if (errno == ENOENT) return contentsError;
        return contentsError != 0 ? contentsError : errno;
    }
    if (freedBytes) *freedBytes += freedByUnlink(st);
    return 0;
}

int checkRemovable(int dirFd, const QByteArray& name) {
    struct stat item {};
    if (::fstatat(dirFd, name.constData(), &item, AT_SYMLINK_NOFOLLOW) != 0) return errno;
    // Removing a name changes its folder: the folder must be writable and searchable for us.
    if (::faccessat(dirFd, ".", W_OK | X_OK, AT_EACCESS) != 0) return errno;
    struct stat folder {};
    if (::fstat(dirFd, &folder) != 0) return errno;
    // In a sticky folder only the owner of the item or of the folder may remove it.
    const uid_t me = ::geteuid();
    if ((folder.st_mode & S_ISVTX) != 0 && me != 0 && item.st_uid != me && folder.st_uid != me) return EPERM;
    return 0;
}

int remove(const QString& path) {
    const QString standardized = Paths::standardizedPath(path);
    if (!standardized.startsWith(u'/') || standardized == QLatin1String("/")) return EINVAL;
    const QByteArray parent = QFile::encodeName(Paths::parentPath(standardized));
    const QByteArray name = QFile::encodeName(Paths::lastPathComponent(standardized));
    const int parentFd = ::open(parent.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parentFd < 0) return errno == ENOENT ? 0 : errno;
    const int error = removeAt(parentFd, name);
    ::close(parentFd);
    return error;
}

}  // namespace RemoveTree
