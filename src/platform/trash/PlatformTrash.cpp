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
#include "platform/files/RegularFileRead.h"
#include "platform/RealHome.h"
#include "platform/dirs/XdgHomes.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/CopyTree.h"
#include "platform/files/LinkFreePath.h"
#include "platform/files/NoReplaceMove.h"
#include "platform/files/RemoveTree.h"
#include "platform/trash/TrashNames.h"

namespace {

constexpr int kMaxNameAttempts = 10000;
const QByteArray kInfoSuffix(".trashinfo");

int makeFolder(const QString& path) {
    if (::mkdir(QFile::encodeName(path).constData(), 0700) == 0 || errno == EEXIST) return 0;
    return errno;
}

bool existsAt(int dirFd, const QByteArray& name) {
    struct stat st {};
    return ::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT;
}

OwnedFd openDir(const QString& path) {
    return OwnedFd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

QString filesOf(const QString& trashDir) { return trashDir + QStringLiteral("/files"); }
QString infoOf(const QString& trashDir) { return trashDir + QStringLiteral("/info"); }

// The top-level entries of one files/ folder: 0, ENOENT when there is none, else the errno met.
int listFolder(const QString& filesDir, QList<TrashEntry>* entries) {
    DIR* dir = ::opendir(QFile::encodeName(filesDir).constData());
    if (!dir) return errno;
    int error = 0;
    while (true) {
        errno = 0;
        dirent* entry = ::readdir(dir);
        if (!entry) {
            error = errno;
            break;
        }
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        const QByteArray native(entry->d_name);
        const QString name = QFile::decodeName(native);
        entries->append(TrashEntry{native, name, Paths::appending(filesDir, name)});
    }
    ::closedir(dir);
    return error;
}

}  // namespace

bool TrashMoveResult::isCrossDevice() const { return errorNumber == EXDEV; }

PlatformTrash::PlatformTrash(QString dataHome) : dataHome_(Paths::standardizedPath(dataHome)) {}

PlatformTrash PlatformTrash::withVolumeTrashes(const QStringList& trashDirs) const {
    PlatformTrash copy = *this;
    for (const QString& dir : trashDirs) {
        const QString standardized = Paths::standardizedPath(dir);
        if (standardized != trashDir() && !copy.volumeTrashDirs_.contains(standardized)) {
            copy.volumeTrashDirs_.append(standardized);
        }
    }
    return copy;
}

PlatformTrash PlatformTrash::withTopDirLookup(VolumeTrash::TopDirLookup lookup) const {
    PlatformTrash copy = *this;
    copy.lookup_ = std::move(lookup);
    return copy;
}

QString PlatformTrash::defaultDataHome() {
    return XdgHomes::ofRealHome().dataHome;
}

QString PlatformTrash::trashDir() const { return dataHome_ + QStringLiteral("/Trash"); }
QString PlatformTrash::filesDir() const { return filesOf(trashDir()); }
QString PlatformTrash::infoDir() const { return infoOf(trashDir()); }

QStringList PlatformTrash::trashDirs() const { return QStringList{trashDir()} + volumeTrashDirs_; }

bool PlatformTrash::contains(const QString& path) const { return Paths::isSameOrInside(path, trashDir()); }

QString PlatformTrash::infoNameFor(const QString& itemName) { return itemName + QStringLiteral(".trashinfo"); }

std::optional<QString> PlatformTrash::topDirOf(const QString& path) const {
    return lookup_ ? lookup_(path) : VolumeTrash::systemLookup(dataHome_)(path);
}

std::optional<QString> PlatformTrash::volumeTopDir(const QString& dir) const {
    const auto shape = VolumeTrash::topDirOfShape(dir, ::getuid());
    // Only a Trash folder at the top of another mounted file system: the same shape anywhere else
    // (a folder named ".Trash-1000" in the home) is an ordinary folder.
    if (!shape || topDirOf(dir) != shape) return std::nullopt;
    return shape;
}

bool PlatformTrash::isTrashDir(const QString& dir) const {
    return dir == trashDir() || volumeTrashDirs_.contains(dir) || volumeTopDir(dir).has_value();
}

std::optional<QString> PlatformTrash::trashDirOfEntry(const QString& path) const {
    // Literally <Trash>/files/NAME: no "." or ".." names, nothing deeper, not the folders themselves.
    if (!path.startsWith(u'/') || Paths::standardizedPath(path) != path) return std::nullopt;
    const QString name = Paths::lastPathComponent(path);
    if (name.isEmpty() || name == QLatin1String("/")) return std::nullopt;
    return trashDirOfFilesFolder(Paths::parentPath(path));
}

std::optional<QString> PlatformTrash::trashDirOfFilesFolder(const QString& files) const {
    if (Paths::lastPathComponent(files) != QLatin1String("files")) return std::nullopt;
    const QString dir = Paths::parentPath(files);
    if (!isTrashDir(dir)) return std::nullopt;
    return dir;
}

std::optional<QString> PlatformTrash::originalPathOf(const QString& trashedPath) const {
    const auto dir = trashDirOfEntry(trashedPath);
    if (!dir) return std::nullopt;
    const auto found = readInfo(*dir, QFile::encodeName(Paths::lastPathComponent(trashedPath)));
    if (!found) return std::nullopt;
    if (found->originalPath.startsWith(u'/')) return Paths::standardizedPath(found->originalPath);
    // A volume Trash names its items relative to the volume's top directory.
    const auto top = *dir == trashDir() ? std::nullopt : VolumeTrash::topDirOfShape(*dir, ::getuid());
    if (!top) return std::nullopt;
    return Paths::standardizedPath(Paths::appending(*top, found->originalPath));
}

int PlatformTrash::ensureFolders() const {
    if (!QDir().mkpath(dataHome_)) return EACCES;
    for (const QString& folder : {trashDir(), filesDir(), infoDir()}) {
        if (const int error = makeFolder(folder); error != 0) return error;
    }
    return 0;
}

TrashMoveResult PlatformTrash::moveToTrash(const QString& path, Date deletionDate, const BeforeMove& beforeMove) const {
    const QString source = Paths::standardizedPath(path);
    if (!source.startsWith(u'/') || source == QLatin1String("/")) return {std::nullopt, EINVAL};
    // Never trash the Trash, a part of it, or a folder holding it.
    if (contains(source) || Paths::isSameOrInside(trashDir(), source)) return {std::nullopt, EINVAL};

    // The item's folders are reached without following a link: one swapped in since the scan is refused.
    const LinkFreePath::Parent parent = LinkFreePath::openParent(source);
    if (!parent.ok()) return {std::nullopt, parent.error};
    struct stat st {};
    if (::fstatat(parent.folder.get(), parent.name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        return {std::nullopt, errno};
    }

    // An item on another mounted file system goes to that volume's own Trash, named relative to its top.
    QString can = trashDir();
    QString infoPath = source;
    if (const auto top = topDirOf(source)) {
        int error = 0;
        const auto volumeDir = VolumeTrash::trashDirFor(*top, ::getuid(), &error);
        if (!volumeDir) return {std::nullopt, error};
        if (Paths::isSameOrInside(source, *volumeDir) || Paths::isSameOrInside(*volumeDir, source)) {
            return {std::nullopt, EINVAL};
        }
        for (const QString& folder : {filesOf(*volumeDir), infoOf(*volumeDir)}) {
            if (const int folderError = makeFolder(folder); folderError != 0) return {std::nullopt, folderError};
        }
        can = *volumeDir;
        infoPath = *top == QLatin1String("/") ? source.mid(1) : source.mid(top->size() + 1);
    } else if (const int error = ensureFolders(); error != 0) {
        return {std::nullopt, error};
    }
    return moveInto(can, parent.folder.get(), parent.name, Paths::lastPathComponent(source),
                    TrashInfoFormat::encode(infoPath, deletionDate), beforeMove);
}

TrashMoveResult PlatformTrash::moveInto(const QString& can, int sourceDir, const QByteArray& sourceName,
                                        const QString& originalName, const QByteArray& infoText,
                                        const BeforeMove& beforeMove) const {
    const OwnedFd filesFd = openDir(filesOf(can));
    if (!filesFd.valid()) return {std::nullopt, errno};
    const OwnedFd infoFd = openDir(infoOf(can));
    if (!infoFd.valid()) return {std::nullopt, errno};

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

        if (beforeMove) beforeMove(Paths::appending(filesOf(can), name));
        int moveError = 0;
        if (::renameat2(sourceDir, sourceName.constData(), filesFd.get(), nameBytes.constData(), RENAME_NOREPLACE) != 0) {
            moveError = errno;
            if (moveError == EINVAL || moveError == ENOSYS) {
                // No RENAME_NOREPLACE on this file system: the name was free a moment ago and is reserved by
                // our info file, which every conforming program respects.
                moveError = ::renameat(sourceDir, sourceName.constData(), filesFd.get(), nameBytes.constData()) == 0
                                ? 0
                                : errno;
            }
        }
        if (moveError == 0) return {Paths::appending(filesOf(can), name), 0};
        dropReservation();
        if (moveError == EEXIST) continue;
        return {std::nullopt, moveError};
    }
    return {std::nullopt, EEXIST};
}

int PlatformTrash::restore(const QString& trashedPath, const QString& targetPath) const {
    // Only a direct entry of a Trash's files/ folder is ever moved out.
    const auto can = trashDirOfEntry(trashedPath);
    if (!can) return EINVAL;
    const OwnedFd filesFd = openDir(filesOf(*can));
    if (!filesFd.valid()) return errno;
    const QByteArray name = QFile::encodeName(Paths::lastPathComponent(trashedPath));
    // The place it goes back to is reached without following a link.
    const LinkFreePath::Parent target = LinkFreePath::openParent(Paths::standardizedPath(targetPath));
    if (!target.ok()) return target.error;

    int error = NoReplaceMove::moveAt(filesFd.get(), name, target.folder.get(), target.name);
    if (error == EXDEV) {
        // The original place is on another file system (a record of an older Trash): copy, then remove.
        error = CopyTree::copyBetween(filesFd.get(), name, target.folder.get(), target.name);
        if (error == 0) RemoveTree::removeAt(filesFd.get(), name);
    }
    if (error != 0) return error;
    if (!existsAt(filesFd.get(), name)) {
        const OwnedFd infoFd = openDir(infoOf(*can));
        if (infoFd.valid()) ::unlinkat(infoFd.get(), (name + kInfoSuffix).constData(), 0);
    }
    return 0;
}

TrashListing PlatformTrash::list() const {
    TrashListing listing;
    bool anyFolder = false;
    for (const QString& dir : trashDirs()) {
        const int error = listFolder(filesOf(dir), &listing.entries);
        if (error == ENOENT) continue;
        anyFolder = true;
        if (error != 0) {
            listing.error = error;
            listing.entries.clear();
            return listing;
        }
    }
    if (!anyFolder) listing.error = ENOENT;
    return listing;
}

QList<TrashEntry> PlatformTrash::entries() const { return list().entries; }

std::optional<TrashInfo> PlatformTrash::readInfo(const QString& can, const QByteArray& nativeName) const {
    // By the raw name: a name that is not valid UTF-8 would not survive a trip through QString.
    const QByteArray path = QFile::encodeName(infoOf(can)) + '/' + nativeName + kInfoSuffix;
    // Anything larger than 1 MiB is not an info file.
    const std::optional<QByteArray> text = RegularFileRead::readAllNative(path, 1 << 20);
    if (!text) return std::nullopt;
    return TrashInfoFormat::decode(*text);
}

std::optional<QString> PlatformTrash::trashDirOfListed(const TrashEntry& entry) const {
    if (entry.nativeName.isEmpty() || entry.nativeName.contains('/') || entry.nativeName == "." ||
        entry.nativeName == "..") {
        return std::nullopt;
    }
    return trashDirOfFilesFolder(Paths::parentPath(Paths::standardizedPath(entry.path)));
}

std::optional<TrashInfo> PlatformTrash::info(const TrashEntry& entry) const {
    const auto can = trashDirOfListed(entry);
    if (!can) return std::nullopt;
    return readInfo(*can, entry.nativeName);
}

int PlatformTrash::removeEntry(const TrashEntry& entry) const {
    const auto can = trashDirOfListed(entry);
    if (!can) return EINVAL;
    const OwnedFd filesFd = openDir(filesOf(*can));
    if (!filesFd.valid()) return errno;
    if (const int error = RemoveTree::removeAt(filesFd.get(), entry.nativeName); error != 0) return error;
    // Only now that the item is gone: an info file without its item would be harmless, an item without its
    // info file could not be restored by a file manager.
    const OwnedFd infoFd = openDir(infoOf(*can));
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
