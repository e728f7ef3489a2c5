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

int removeContents(int folderFd) {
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
        const int error = removeAt(::dirfd(dir), QByteArray(entry->d_name));
        if (error != 0 && firstError == 0) firstError = error;
    }
    ::closedir(dir);
    return firstError;
}

}  // namespace

int removeAt(int dirFd, const QByteArray& name) {
    struct stat st {};
    if (::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT ? 0 : errno;
    if (!S_ISDIR(st.st_mode)) {
        if (::unlinkat(dirFd, name.constData(), 0) != 0) return errno == ENOENT ? 0 : errno;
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

    const int contentsError = removeContents(folderFd);
    if (::unlinkat(dirFd, name.constData(), AT_REMOVEDIR) != 0) {
        if (errno == ENOENT) return contentsError;
        return contentsError != 0 ? contentsError : errno;
    }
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
