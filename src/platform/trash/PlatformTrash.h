#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

#include "platform/Date.h"
#include "platform/trash/TrashInfo.h"

// Where an item landed in the Trash, or why it did not.
struct TrashMoveResult {
    std::optional<QString> landedPath;  // the item's exact path inside files/ on success
    int errorNumber = 0;                // errno of the step that failed; 0 on success

    bool ok() const { return landedPath.has_value(); }
    // The item lies on another file system than the Trash: a rename cannot move it there. The caller decides
    // what to do instead; the Trash never copies behind the caller's back.
    bool isCrossDevice() const;
};

// One top-level item of the Trash's files/ folder.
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
// any desktop file manager's Trash. The value holds only its root; every call goes to the file system.
class PlatformTrash {
public:
    explicit PlatformTrash(QString dataHome);
    static PlatformTrash forDataHome(const QString& dataHome) { return PlatformTrash(dataHome); }

    // $XDG_DATA_HOME when it is an absolute path, else <real home>/.local/share.
    static QString defaultDataHome();

    QString dataHome() const { return dataHome_; }
    QString trashDir() const;  // <data home>/Trash
    QString filesDir() const;
    QString infoDir() const;

    // True when the path is the Trash folder itself or lies inside it.
    bool contains(const QString& path) const;

    // Moves the item at `path` into files/ with a rename. The name is reserved first by creating
    // info/NAME.trashinfo exclusively; a taken name gets " (2)", " (3)", ... before its extension. The info file
    // is removed again when the move fails. Never replaces anything, never copies.
    TrashMoveResult moveToTrash(const QString& path, Date deletionDate = Date::now()) const;

    // Moves a trashed item to `targetPath` without ever replacing what is there (EEXIST then), and removes the
    // item's .trashinfo once it is out. A target on another file system gets a complete copy before the
    // trashed item is removed. 0 on success, else the errno of the failed move.
    int restore(const QString& trashedPath, const QString& targetPath) const;

    // The top-level items of files/, hidden ones included, in listing order. A listing cut short by an error
    // holds nothing: acting on part of the Trash while believing it whole would be wrong.
    TrashListing list() const;
    // The same entries; empty when they cannot all be listed.
    QList<TrashEntry> entries() const;

    // The .trashinfo of an item; none when it is missing or unreadable.
    std::optional<TrashInfo> info(const TrashEntry& entry) const;

    // Allocated bytes of the regular files below files/, links never followed, a hard-linked file counted once.
    // Stops early (with the sum so far) when the current task is cancelled.
    qint64 measureFiles() const;

    // Removes one item of files/ for good and then its .trashinfo. 0 on success, else the first errno met.
    int removeEntry(const TrashEntry& entry) const;

    // Removes every item of files/ (see removeEntry).
    TrashEmptyResult empty() const;

private:
    int ensureFolders() const;
    static QString infoNameFor(const QString& itemName);

    QString dataHome_;
};
