#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

#include "core/models/SeenIdentity.h"

#include "platform/trash/PlatformTrash.h"

// The file operations a purge makes on one item. The system ones act on the disk; tests substitute their
// own to make a step fail.
class PurgeFileOps {
public:
    // What a permanent removal did.
    struct Removal {
        int error = 0;          // 0 when the item is gone, else an errno
        qint64 freedBytes = 0;  // allocated bytes really removed, also when the removal stopped halfway

        bool operator==(const Removal&) const = default;
    };

    virtual ~PurgeFileOps() = default;
    // Whether anything is at the path, the path's last component examined itself (a dangling link counts).
    virtual bool itemExists(const QString& path) = 0;
    // Removes the item for good, never following a symbolic link. Nothing is touched when the item itself
    // could not be removed (its folder is read-only) or a folder on its path is now a link.
    virtual Removal removeItem(const QString& path) = 0;
    // Moves the item into the Trash with its .trashinfo dated `deletionDate`; the result says where it
    // landed. `beforeMove` (may be empty) hears where it will land just before it moves.
    virtual TrashMoveResult moveToTrash(const QString& path, Date deletionDate,
                                        const PlatformTrash::BeforeMove& beforeMove) = 0;
    // Creates a folder with its missing parents: 0 or an errno.
    virtual int createFolder(const QString& path) = 0;
    // Renames without ever replacing what is at `to`: 0 or an errno (EXDEV across file systems). The item's
    // folders are reached without following a link (ELOOP when one is a link now).
    virtual int moveItem(const QString& from, const QString& to) = 0;
    // What is at the path now, its last component not followed; nullopt when it cannot be examined.
    virtual std::optional<SeenIdentity> examine(const QString& path);
    // Whether the folder at the path now holds what no list offers, or cannot be looked through
    // (NeverOfferedInside::look); false for anything that is not a folder. With `profileDataOnly` only a
    // profile's own data files count, not a credential store's name: a package store's entries are named
    // after their packages.
    virtual bool holdsWhatIsNeverOffered(const QString& path, bool profileDataOnly);
};

// The disk, with `trash` as the Trash.
class SystemPurgeFileOps final : public PurgeFileOps {
public:
    explicit SystemPurgeFileOps(PlatformTrash trash) : trash_(std::move(trash)) {}

    bool itemExists(const QString& path) override;
    Removal removeItem(const QString& path) override;
    TrashMoveResult moveToTrash(const QString& path, Date deletionDate,
                                const PlatformTrash::BeforeMove& beforeMove) override;
    int createFolder(const QString& path) override;
    int moveItem(const QString& from, const QString& to) override;

private:
    PlatformTrash trash_;
};
