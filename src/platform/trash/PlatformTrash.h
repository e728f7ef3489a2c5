#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "platform/Date.h"
#include "platform/trash/TrashInfo.h"
#include "platform/trash/VolumeTrash.h"

// Where an item landed in the Trash, or why it did not.
struct TrashMoveResult {
    std::optional<QString> landedPath;  // the item's exact path inside files/ on success
    int errorNumber = 0;                // errno of the step that failed; 0 on success

    bool ok() const { return landedPath.has_value(); }
    // The item lies on another file system than the Trash: a rename cannot move it there. The caller decides
    // what to do instead; the Trash never copies behind the caller's back.
    bool isCrossDevice() const;
};

// One top-level item of a Trash's files/ folder.
struct TrashEntry {
    QByteArray nativeName;  // the name as the file system holds it
    QString name;           // the same for display
    QString path;           // absolute path inside files/

    bool operator==(const TrashEntry&) const = default;
};

struct TrashEmptyResult {
    int removed = 0;  // items that are gone, with their .trashinfo
    int failed = 0;   // items that stay (in whole or in part)

    bool operator==(const TrashEmptyResult&) const = default;
};

// The top-level items of files/, or why they could not all be listed.
struct TrashListing {
    int error = 0;               // 0 when listed whole; ENOENT when there is no files/ folder; else the errno met
    QList<TrashEntry> entries;   // in listing order, hidden ones included; empty unless error is 0
};

// The freedesktop home Trash under a data home given from outside: <data home>/Trash/files holds the items,
// <data home>/Trash/info one NAME.trashinfo per item. Items trashed here show up, and can be restored, in
// any desktop file manager's Trash. An item on another mounted file system goes to that volume's Trash
// folder instead (see VolumeTrash); listing, measuring and emptying cover the home Trash and the volume
// Trash folders the value is given. The value holds only its roots; every call goes to the file system.
class PlatformTrash {
public:
    explicit PlatformTrash(QString dataHome);
    static PlatformTrash forDataHome(const QString& dataHome) { return PlatformTrash(dataHome); }

    // The same Trash also covering these volume Trash folders (each holding files/ and info/).
    PlatformTrash withVolumeTrashes(const QStringList& trashDirs) const;
    // The same Trash telling other file systems apart with `lookup` instead of the machine's mounts.
    PlatformTrash withTopDirLookup(VolumeTrash::TopDirLookup lookup) const;

    QString dataHome() const { return dataHome_; }
    QString trashDir() const;  // <data home>/Trash
    QString filesDir() const;
    QString infoDir() const;

    // The home Trash folder first, then the volume Trash folders covered.
    QStringList trashDirs() const;

    // True when the path is the home Trash folder itself or lies inside it.
    bool contains(const QString& path) const;

    // The Trash folder (the home one, or a volume Trash at the top of another mounted file system) whose
    // files/ holds `path` as a direct entry; none for anything else: the Trash folder, files/, info/, a
    // path deeper inside, one with "." or ".." names, or one outside every Trash.
    std::optional<QString> trashDirOfEntry(const QString& path) const;

    // The original path that the .trashinfo of the Trash entry at `trashedPath` names (a volume Trash's
    // relative path resolved against its top directory); none without a readable info file.
    std::optional<QString> originalPathOf(const QString& trashedPath) const;

    // Moves the item at `path` into files/ with a rename: of the home Trash, or of its volume's Trash when
    // it lies on another mounted file system. The item's folders are reached from "/" without following a
    // link (ELOOP when one is a link now). The name is reserved first by creating info/NAME.trashinfo
    // exclusively; a taken name gets " (2)", " (3)", ... before its extension. The info file is removed
    // again when the move fails. Never replaces anything, never copies. `beforeMove`, when given, is called
    // with the exact path the item will land at once its name is reserved and its .trashinfo written, just
    // before the item moves, so that a record of the move can be written first.
    using BeforeMove = std::function<void(const QString& landingPath)>;
    TrashMoveResult moveToTrash(const QString& path, Date deletionDate = Date::now(),
                                const BeforeMove& beforeMove = {}) const;

    // Moves a trashed item (a direct entry of a Trash's files/, else EINVAL) to `targetPath` without ever
    // replacing what is there (EEXIST then), and removes the item's .trashinfo once it is out. The target's
    // folders are reached without following a link (ELOOP when one is a link now). A target on another file
    // system gets a complete copy before the trashed item is removed. 0 on success, else the errno met.
    int restore(const QString& trashedPath, const QString& targetPath) const;

    // The top-level items of every covered files/ folder, hidden ones included, in listing order. A listing cut short by an error
    // holds nothing: acting on part of the Trash while believing it whole would be wrong.
    TrashListing list() const;
    // The same entries; empty when they cannot all be listed.
    QList<TrashEntry> entries() const;

    // The .trashinfo of an item; none when it is missing or unreadable.
    std::optional<TrashInfo> info(const TrashEntry& entry) const;

    // Allocated bytes of the regular files below every covered files/ folder, links never followed, a hard-linked file counted once.
    // Stops early (with the sum so far) when the current task is cancelled.
    qint64 measureFiles() const;

    // Removes one listed item for good and then its .trashinfo. 0 on success, else the first errno met
    // (EINVAL for an entry that is not a direct item of a covered Trash).
    int removeEntry(const TrashEntry& entry) const;

    // Removes every item of files/ (see removeEntry).
    TrashEmptyResult empty() const;

private:
    int ensureFolders() const;
    static QString infoNameFor(const QString& itemName);
    std::optional<QString> topDirOf(const QString& path) const;
    std::optional<QString> volumeTopDir(const QString& dir) const;
    bool isTrashDir(const QString& dir) const;
    std::optional<QString> trashDirOfFilesFolder(const QString& files) const;
    std::optional<QString> trashDirOfListed(const TrashEntry& entry) const;
    std::optional<TrashInfo> readInfo(const QString& can, const QByteArray& nativeName) const;
    TrashMoveResult moveInto(const QString& can, int sourceDir, const QByteArray& sourceName,
                             const QString& originalName, const QByteArray& infoText,
                             const BeforeMove& beforeMove) const;

    QString dataHome_;
    QStringList volumeTrashDirs_;
    VolumeTrash::TopDirLookup lookup_;  // empty: the machine's mounts
};
