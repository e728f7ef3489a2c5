#include "clean/purge/PurgeFileOps.h"

#include <fcntl.h>

#include <QDir>
#include <QFile>
#include <cerrno>

#include "platform/Paths.h"
#include "platform/files/LinkFreePath.h"
#include "platform/files/NoReplaceMove.h"
#include "platform/files/RemoveTree.h"
#include "rules/shared/NeverOfferedInside.h"

std::optional<SeenIdentity> PurgeFileOps::examine(const QString& path) {
    return SeenIdentity::examine(QFile::encodeName(path));
}

bool PurgeFileOps::holdsWhatIsNeverOffered(const QString& path, bool profileDataOnly) {
    const auto names = profileDataOnly ? NeverOfferedInside::Names::profileDataOnly
                                       : NeverOfferedInside::Names::profileDataOrCredentialStore;
    return !NeverOfferedInside::look(path, NeverOfferedInside::kLookDepth, names).offersWhole();
}

bool SystemPurgeFileOps::itemExists(const QString& path) {
    // A folder on the way that is now a link or cannot be searched: something is there, and the removal
    // below refuses it, so the item counts as skipped rather than as already gone.
    return LinkFreePath::itemExists(path, true);
}

PurgeFileOps::Removal SystemPurgeFileOps::removeItem(const QString& path) {
    const LinkFreePath::Parent parent = LinkFreePath::openParent(Paths::standardizedPath(path));
    if (!parent.ok()) return {parent.error, 0};
    // An item whose own name cannot be removed (its folder is read-only) would lose its contents and stay:
    // touch nothing then.
    if (const int error = RemoveTree::checkRemovable(parent.folder.get(), parent.name); error != 0) {
        return {error == ENOENT ? 0 : error, 0};
    }
    Removal removal;
    removal.error = RemoveTree::removeAt(parent.folder.get(), parent.name, &removal.freedBytes);
    return removal;
}

TrashMoveResult SystemPurgeFileOps::moveToTrash(const QString& path, Date deletionDate,
                                                const PlatformTrash::BeforeMove& beforeMove) {
    return trash_.moveToTrash(path, deletionDate, beforeMove);
}

int SystemPurgeFileOps::createFolder(const QString& path) { return QDir().mkpath(path) ? 0 : EACCES; }

int SystemPurgeFileOps::moveItem(const QString& from, const QString& to) {
    const LinkFreePath::Parent source = LinkFreePath::openParent(Paths::standardizedPath(from));
    if (!source.ok()) return source.error;
    // The destination is a folder of our own Trash, reached as the Trash is.
    const QString target = Paths::standardizedPath(to);
    const OwnedFd targetFolder(
        ::open(QFile::encodeName(Paths::parentPath(target)).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!targetFolder.valid()) return errno;
    return NoReplaceMove::moveAt(source.folder.get(), source.name, targetFolder.get(),
                                 QFile::encodeName(Paths::lastPathComponent(target)));
}
