#include "platform/files/LinkFreePath.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <QFile>
#include <QList>
#include <cerrno>

namespace LinkFreePath {
namespace {

constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// The names of an absolute path, or none when it has "." or ".." names or is not absolute.
bool splitNames(const QString& path, QList<QByteArray>* names) {
    const QByteArray bytes = QFile::encodeName(path);
    if (!bytes.startsWith('/')) return false;
    for (const QByteArray& name : bytes.split('/')) {
        if (name.isEmpty()) continue;
        if (name == "." || name == "..") return false;
        names->append(name);
    }
    return true;
}

// Walks `names` from "/" and answers the last folder opened; with `create`, missing folders are made.
OwnedFd walk(const QList<QByteArray>& names, int* error, bool create = false) {
    OwnedFd folder(::open("/", kFolderFlags));
    if (!folder.valid()) {
        *error = errno;
        return folder;
    }
    for (const QByteArray& name : names) {
        OwnedFd next(::openat(folder.get(), name.constData(), kFolderFlags));
        if (!next.valid() && errno == ENOENT && create) {
            if (::mkdirat(folder.get(), name.constData(), 0777) != 0 && errno != EEXIST) {
                *error = errno;
                return OwnedFd();
            }
            next = OwnedFd(::openat(folder.get(), name.constData(), kFolderFlags));
        }
        if (!next.valid()) {
            *error = errno;
            struct stat st {};
            // O_NOFOLLOW | O_DIRECTORY may answer ENOTDIR for a link: name the link for what it is.
            if (::fstatat(folder.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode)) {
                *error = ELOOP;
            }
            return OwnedFd();
        }
        folder = std::move(next);
    }
    *error = 0;
    return folder;
}

}  // namespace

Parent openParent(const QString& path) {
    Parent parent;
    QList<QByteArray> names;
    if (!splitNames(path, &names) || names.isEmpty()) {
        parent.error = EINVAL;
        return parent;
    }
    parent.name = names.takeLast();
    parent.folder = walk(names, &parent.error);
    return parent;
}

OwnedFd openFolder(const QString& path, int* error) {
    QList<QByteArray> names;
    if (!splitNames(path, &names)) {
        *error = EINVAL;
        return OwnedFd();
    }
    return walk(names, error);
}

int createFolders(const QString& path) {
    QList<QByteArray> names;
    if (!splitNames(path, &names)) return EINVAL;
    int error = 0;
    walk(names, &error, true);
    return error;
}

bool itemExists(const QString& path, bool unknownAs) {
    const Parent parent = openParent(path);
    if (!parent.ok()) return parent.error == ENOENT ? false : unknownAs;
    struct stat st {};
    if (::fstatat(parent.folder.get(), parent.name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) return true;
    return errno == ENOENT ? false : unknownAs;
}

}  // namespace LinkFreePath
