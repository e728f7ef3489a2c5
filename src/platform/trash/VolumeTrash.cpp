#include "platform/trash/VolumeTrash.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

#include "platform/Paths.h"
#include "platform/files/LinkFreePath.h"
#include "platform/text/Decimal.h"

namespace VolumeTrash {
namespace {

bool lstatPath(const QString& path, struct stat* st) { return ::lstat(QFile::encodeName(path).constData(), st) == 0; }

// The device the home Trash lives on: its data home, or the nearest folder above it that exists.
std::optional<dev_t> homeTrashDevice(const QString& dataHome) {
    QString probe = Paths::standardizedPath(dataHome);
    while (true) {
        struct stat st {};
        if (::stat(QFile::encodeName(probe).constData(), &st) == 0) return st.st_dev;
        if (probe == QLatin1String("/") || probe.isEmpty()) return std::nullopt;
        probe = Paths::parentPath(probe);
    }
}

// A folder of ours made or found at `name` in the open folder `parent`: a real folder owned by `uid`.
int ensureOwnFolder(int parent, const QByteArray& name, uid_t uid) {
    if (::mkdirat(parent, name.constData(), 0700) != 0 && errno != EEXIST) return errno;
    struct stat st {};
    if (::fstatat(parent, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) return errno;
    if (!S_ISDIR(st.st_mode)) return ENOTDIR;
    if (st.st_uid != uid) return EPERM;
    return 0;
}

}  // namespace

TopDirLookup systemLookup(const QString& dataHome) {
    return [dataHome](const QString& path) -> std::optional<QString> {
        const QString item = Paths::standardizedPath(path);
        struct stat st {};
        if (!item.startsWith(u'/') || !lstatPath(item, &st)) return std::nullopt;
        const auto homeDevice = homeTrashDevice(dataHome);
        if (!homeDevice || *homeDevice == st.st_dev) return std::nullopt;
        QString top = item;
        while (top != QLatin1String("/")) {
            const QString parent = Paths::parentPath(top);
            struct stat up {};
            if (!lstatPath(parent, &up) || up.st_dev != st.st_dev) break;
            top = parent;
        }
        return top;
    };
}

std::optional<QString> trashDirFor(const QString& topDir, uid_t uid, int* error) {
    int openError = 0;
    const OwnedFd top = LinkFreePath::openFolder(topDir, &openError);
    if (!top.valid()) {
        *error = openError;
        return std::nullopt;
    }
    const QByteArray uidText = QFile::encodeName(Decimal::text(static_cast<qint64>(uid)));
    struct stat shared {};
    if (::fstatat(top.get(), ".Trash", &shared, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(shared.st_mode) &&
        (shared.st_mode & S_ISVTX) != 0) {
        const OwnedFd sharedFd(::openat(top.get(), ".Trash", O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (sharedFd.valid() && ensureOwnFolder(sharedFd.get(), uidText, uid) == 0) {
            return Paths::appending(Paths::appending(topDir, QStringLiteral(".Trash")), QFile::decodeName(uidText));
        }
        // The shared folder is there but unusable for us: the freedesktop Trash rules say to go on with our own.
    }
    const QByteArray own = ".Trash-" + uidText;
    if (const int ownError = ensureOwnFolder(top.get(), own, uid); ownError != 0) {
        *error = ownError;
        return std::nullopt;
    }
    *error = 0;
    return Paths::appending(topDir, QFile::decodeName(own));
}

std::optional<QString> topDirOfShape(const QString& trashDir, uid_t uid) {
    const QString dir = Paths::standardizedPath(trashDir);
    if (!dir.startsWith(u'/') || dir == QLatin1String("/")) return std::nullopt;
    const QString uidText = Decimal::text(static_cast<qint64>(uid));
    const QString name = Paths::lastPathComponent(dir);
    const QString parent = Paths::parentPath(dir);
    if (name == QStringLiteral(".Trash-") + uidText) return parent;
    if (name == uidText && Paths::lastPathComponent(parent) == QLatin1String(".Trash") && parent != QLatin1String("/")) {
        return Paths::parentPath(parent);
    }
    return std::nullopt;
}

}  // namespace VolumeTrash
