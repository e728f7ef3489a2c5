#include "platform/trash/PlatformTrash.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/Paths.h"
#include "platform/RealHome.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/CopyTree.h"
#include "platform/files/NoReplaceMove.h"
#include "platform/files/RemoveTree.h"
#include "platform/trash/TrashNames.h"

namespace {

constexpr int kMaxNameAttempts = 10000;
const QByteArray kInfoSuffix(".trashinfo");

// Closes a descriptor when it goes out of scope.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }

private:
    int fd_;
};

int makeFolder(const QString& path) {
    if (::mkdir(QFile::encodeName(path).constData(), 0700) == 0 || errno == EEXIST) return 0;
    return errno;
}

bool existsAt(int dirFd, const QByteArray& name) {
    struct stat st {};
    return ::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT;
}

}  // namespace

bool TrashMoveResult::isCrossDevice() const { return errorNumber == EXDEV; }

PlatformTrash::PlatformTrash(QString dataHome) : dataHome_(Paths::standardizedPath(dataHome)) {}

QString PlatformTrash::defaultDataHome() {
    const QByteArray xdg = qgetenv("XDG_DATA_HOME");
    if (xdg.startsWith('/')) return Paths::standardizedPath(QFile::decodeName(xdg));
    return RealHome::path() + QStringLiteral("/.local/share");
}

QString PlatformTrash::trashDir() const { return dataHome_ + QStringLiteral("/Trash"); }
QString PlatformTrash::filesDir() const { return trashDir() + QStringLiteral("/files"); }
QString PlatformTrash::infoDir() const { return trashDir() + QStringLiteral("/info"); }

bool PlatformTrash::contains(const QString& path) const { return Paths::isSameOrInside(path, trashDir()); }

QString PlatformTrash::infoNameFor(const QString& itemName) { return itemName + QStringLiteral(".trashinfo"); }

int PlatformTrash::ensureFolders() const {
    if (!QDir().mkpath(dataHome_)) return EACCES;
    for (const QString& folder : {trashDir(), filesDir(), infoDir()}) {
        if (const int error = makeFolder(folder); error != 0) return error;
    }
    return 0;
}

TrashMoveResult PlatformTrash::moveToTrash(const QString& path, Date deletionDate) const {
    const QString source = Paths::standardizedPath(path);
    if (!source.startsWith(u'/') || source == QLatin1String("/")) return {std::nullopt, EINVAL};
    // Never trash the Trash, a part of it, or a folder holding it.
    if (contains(source) || Paths::isSameOrInside(trashDir(), source)) return {std::nullopt, EINVAL};

    const QByteArray sourceBytes = QFile::encodeName(source);
    struct stat st {};
    if (::lstat(sourceBytes.constData(), &st) != 0) return {std::nullopt, errno};
    if (const int error = ensureFolders(); error != 0) return {std::nullopt, error};

    const Fd filesFd(::open(QFile::encodeName(filesDir()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!filesFd.valid()) return {std::nullopt, errno};
    const Fd infoFd(::open(QFile::encodeName(infoDir()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!infoFd.valid()) return {std::nullopt, errno};

    const QString originalName = Paths::lastPathComponent(source);
    const QByteArray infoText = TrashInfoFormat::encode(source, deletionDate);
    for (int n = 1; n <= kMaxNameAttempts; ++n) {
        const QString name = TrashNames::candidate(originalName, n);
        const QByteArray nameBytes = QFile::encodeName(name);
        const QByteArray infoName = nameBytes + kInfoSuffix;

        // The exclusive create is the reservation: two programs trashing at once never pick the same name.
        const int infoFile = ::openat(infoFd.get(), infoName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (infoFile < 0) {
            if (errno == EEXIST) continue;
            return {std::nullopt, errno};
        }
        auto dropReservation = [&] { ::unlinkat(infoFd.get(), infoName.constData(), 0); };
        if (existsAt(filesFd.get(), nameBytes)) {  // an item left without its info file
            ::close(infoFile);
            dropReservation();
            continue;
        }
        const int writeError = AtomicFile::writeAll(infoFile, infoText);
        const int closeError = ::close(infoFile) == 0 ? 0 : errno;
        if (writeError != 0 || closeError != 0) {
            dropReservation();
            return {std::nullopt, writeError != 0 ? writeError : closeError};
        }

        int moveError = 0;
        if (::renameat2(AT_FDCWD, sourceBytes.constData(), filesFd.get(), nameBytes.constData(), RENAME_NOREPLACE) != 0) {
            moveError = errno;
            if (moveError == EINVAL || moveError == ENOSYS) {
                // No RENAME_NOREPLACE on this file system: the name was free a moment ago and is reserved by
                // our info file, which every conforming program respects.
                moveError = ::renameat(AT_FDCWD, sourceBytes.constData(), filesFd.get(), nameBytes.constData()) == 0
                                ? 0
                                : errno;
            }
        }
        if (moveError == 0) return {Paths::appending(filesDir(), name), 0};
        dropReservation();
        if (moveError == EEXIST) continue;
        return {std::nullopt, moveError};
    }
    return {std::nullopt, EEXIST};
}

int PlatformTrash::restore(const QString& trashedPath, const QString& targetPath) const {
    int error = NoReplaceMove::move(trashedPath, targetPath);
    // The original place is on another file system (a mounted folder): copy, then remove the trashed item.
    if (error == EXDEV) error = CopyTree::moveAcrossDevices(trashedPath, targetPath);
    if (error != 0) return error;
    const QString trashed = Paths::standardizedPath(trashedPath);
    struct stat st {};
    const bool itemGone = ::lstat(QFile::encodeName(trashed).constData(), &st) != 0 && errno == ENOENT;
    if (itemGone && Paths::parentPath(trashed) == filesDir()) {
        const QString infoFile = Paths::appending(infoDir(), infoNameFor(Paths::lastPathComponent(trashed)));
        ::unlink(QFile::encodeName(infoFile).constData());
    }
    return 0;
}

TrashListing PlatformTrash::list() const {
    TrashListing listing;
    DIR* dir = ::opendir(QFile::encodeName(filesDir()).constData());
    if (!dir) {
        listing.error = errno;
        return listing;
    }
    while (true) {
        errno = 0;
        dirent* entry = ::readdir(dir);
        if (!entry) {
            listing.error = errno;
            break;
        }
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        const QByteArray native(entry->d_name);
        const QString name = QFile::decodeName(native);
        listing.entries.append(TrashEntry{native, name, Paths::appending(filesDir(), name)});
    }
    ::closedir(dir);
    if (listing.error != 0) listing.entries.clear();
    return listing;
}

QList<TrashEntry> PlatformTrash::entries() const { return list().entries; }

std::optional<TrashInfo> PlatformTrash::info(const TrashEntry& entry) const {
    // By the raw name: a name that is not valid UTF-8 would not survive a trip through QString.
    const QByteArray path = QFile::encodeName(infoDir()) + '/' + entry.nativeName + kInfoSuffix;
    const Fd fd(::open(path.constData(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid()) return std::nullopt;
    QByteArray text;
    char buffer[4096];
    while (true) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        text.append(buffer, got);
        if (text.size() > (1 << 20)) return std::nullopt;  // not an info file
    }
    return TrashInfoFormat::decode(text);
}

int PlatformTrash::removeEntry(const TrashEntry& entry) const {
    if (entry.nativeName.isEmpty() || entry.nativeName.contains('/') || entry.nativeName == "." ||
        entry.nativeName == "..") {
        return EINVAL;
    }
    const Fd filesFd(::open(QFile::encodeName(filesDir()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!filesFd.valid()) return errno;
    if (const int error = RemoveTree::removeAt(filesFd.get(), entry.nativeName); error != 0) return error;
    // Only now that the item is gone: an info file without its item would be harmless, an item without its
    // info file could not be restored by a file manager.
    const Fd infoFd(::open(QFile::encodeName(infoDir()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (infoFd.valid()) ::unlinkat(infoFd.get(), (entry.nativeName + kInfoSuffix).constData(), 0);
    return 0;
}

TrashEmptyResult PlatformTrash::empty() const {
    TrashEmptyResult result;
    for (const TrashEntry& entry : entries()) {
        if (removeEntry(entry) == 0) ++result.removed;
        else ++result.failed;
    }
    return result;
}
