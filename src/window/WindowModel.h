#pragma once

#include <QFlags>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "appearance/WindowLook.h"
#include "core/models/DiskOverview.h"
#include "core/models/PurgeHistoryRecord.h"
#include "language/AppLanguage.h"
#include "window/BreakdownSegments.h"
#include "window/UndoCommandContext.h"
#include "workspaces/values/Workspace.h"

class QAction;

// What a window piece can follow, one flag per kind of change the model announces.
enum class WindowConcern : unsigned {
    state = 1u << 0,       // the window's own fields: workspace in view, what its clean covers, open popovers
    look = 1u << 1,        // the language or the appearance
    overview = 1u << 2,    // the volume figures and the Trash size
    results = 1u << 3,     // the contents of any result list
    selection = 1u << 4,   // the selection flags of any result list
    scanStatus = 1u << 5,  // a scan starts, moves on or ends
    cleaning = 1u << 6,    // a purge or an emptying starts or ends; the session's freed bytes
    history = 1u << 7,     // the purge history
    settings = 1u << 8,    // the Move-to-Trash setting
    access = 1u << 9,      // folder grants and Full Disk Access
    explorer = 1u << 10,   // the folder-size explorer's total
};
Q_DECLARE_FLAGS(WindowConcerns, WindowConcern)
Q_DECLARE_OPERATORS_FOR_FLAGS(WindowConcerns)

enum class WindowPopover { safety, restoreHistory, language };

// The folder grants as the sidebar shows them; `known` is false until the window made its access
// manager (first show), and every other field is then false or empty.
struct WindowAccess {
    bool known = false;
    bool sandboxed = false;
    bool fullDiskAccess = false;
    bool homeGranted = false;
    bool wholeHome = false;
    bool applicationsGranted = false;
    // A stored grant could not be used at start and was dropped: the onboarding says so.
    bool bookmarkWasStale = false;
    QString homeDisplayName;
    QString realHomePath;
    bool operator==(const WindowAccess&) const = default;
};

// What the window's pieces (header, hero and breakdown, sidebar, popovers, the Edit menu, the Space key,
// the onboarding and the Applications-folder banner) read from and ask of their
// window: its language and look, the few fields of its state they show, what its scanner, access
// manager and explorer publish, and the operations their controls call. The window gives one model to
// all of them; a test gives its own, without a scan. Before the window's scanner exists every reader
// answers empty (Move to Trash on) and every operation on it does nothing.
class WindowModel : public QObject, public WindowLook {
    Q_OBJECT

public:
    using QObject::QObject;

    // ---- Look (language(), isDawn() and palette() come with WindowLook) ----
    // The stored language choice as written ("system", "en", "zh-Hans"...).
    virtual QString languageRaw() const = 0;

    // ---- Window state ----
    virtual Workspace selectedWorkspace() const = 0;
    virtual bool isPopoverShown(WindowPopover popover) const = 0;

    // ---- Scan, selection and cleaning ----
    virtual DiskOverview overview() const = 0;
    virtual bool isScanning() const = 0;
    virtual double scanProgress() const = 0;
    // Folders the last finished scan could not read (their files are in none of the lists).
    virtual qint64 scanUnreadableFolders() const = 0;
    virtual bool isPurging() const = 0;
    // Selected bytes of the workspace in view, of the clean of every selection, and of the caches.
    virtual qint64 currentTabSelectedBytes() const = 0;
    virtual qint64 masterSmartCleanBytes() const = 0;
    virtual qint64 selectedSafeBytes() const = 0;
    virtual QString primaryActionButtonTitle() const = 0;
    virtual ScannedTotals scannedTotals() const = 0;
    virtual int installedAppsCount() const = 0;
    virtual qint64 sessionFreedBytes() const = 0;
    virtual bool moveToTrashByDefault() const = 0;
    virtual QList<PurgeHistoryRecord> recentPurgeRecords() const = 0;
    // The folder-size explorer's total for its folder; none before its first listing has completed.
    virtual std::optional<qint64> explorerTotalBytes() const = 0;
    // True when that total is short of the folder's real size (a folder too deep or unreadable).
    virtual bool explorerTotalIsLowerBound() const = 0;
    virtual WindowAccess access() const = 0;
    // What the Edit menu's Undo shows and does; it changes with the language, the history, a scan and a
    // clean (look, history, scanStatus and cleaning).
    virtual UndoCommandContext undoContext() const = 0;

    // ---- Operations ----
    // Shows the workspace and inspects its first item.
    virtual void showWorkspace(Workspace workspace) = 0;
    virtual void setPopoverShown(WindowPopover popover, bool shown) = 0;
    // Asks the user to confirm emptying the Trash; nothing is removed before the answer.
    virtual void askToEmptyTrash() = 0;
    virtual void startScan() = 0;
    virtual void cancelScan() = 0;
    // Stores the language choice and restarts the scan so its texts follow.
    virtual void chooseLanguage(const QString& languageRaw) = 0;
    virtual void toggleAppearance() = 0;
    virtual void setMoveToTrashByDefault(bool on) = 0;
    // The hero's clean of the workspace in view, and the clean of every selection.
    virtual void cleanCurrentWorkspace() = 0;
    virtual void cleanEverything() = 0;
    virtual void restoreAll() = 0;
    virtual void restoreRecord(const QString& recordID) = 0;
    virtual void openFullDiskAccessSettings() = 0;
    virtual void grantHome() = 0;
    virtual void grantApplications() = 0;
    // Revokes the Applications grant, then the home grant.
    virtual void revokeGrants() = 0;
    // The Space bar: opens or closes the preview of the inspected item's file. False when the window did
    // not take the key (a question is up, or nothing can be previewed), so it goes on to the focus.
    virtual bool toggleInspectedItemPreview() = 0;
    // Makes a shortcut work anywhere in the window.
    virtual void addWindowAction(QAction* action) = 0;

    // Runs `refresh` (in `receiver`'s lifetime) whenever the model announces one of `concerns`.
    void follow(WindowConcerns concerns, QObject* receiver, const std::function<void()>& refresh);

signals:
    void changed(WindowConcerns concerns);
};
