#pragma once

#include <QObject>
#include <QUrl>
#include <functional>
#include <map>
#include <optional>

#include "core/access/FolderBookmarks.h"
#include "core/access/SandboxGrantOutcome.h"
#include "core/access/SandboxScope.h"
#include "platform/access/FolderPicker.h"

// Everything the access manager takes from outside, so tests can hand it a temporary home, a scripted
// folder panel and their own bookmark behaviour.
struct SandboxAccessEnvironment {
    bool isSandboxed = false;
    QUrl realHomeURL;
    QUrl applicationsURL;
    FolderPicker picker;
    FolderBookmarks bookmarks = FolderBookmarks::paths();
    // Answers whether the process has Full Disk Access, given the real home folder.
    std::function<bool(const QString& homePath)> probeFullDiskAccess;
    // Opens the system's settings for Full Disk Access; empty where the system has none.
    std::function<void()> openFullDiskAccessSettings;

    // This process: sandboxed only when APP_SANDBOX_CONTAINER_ID is set, the real home from the password
    // database, "/Applications", the desktop's folder dialog, path bookmarks and this system's probe.
    static SandboxAccessEnvironment current();
};

// Knows which of the two readable places (home, Applications) are granted, renews grants at start-up,
// asks the user for a folder, withdraws grants and tells whether the process has Full Disk Access.
// Outside the sandbox both places are granted at creation. Lives on the main thread; every change of a
// published value is followed by changed().
class SandboxAccessManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool homeGranted READ homeGranted NOTIFY changed)
    Q_PROPERTY(bool applicationsGranted READ applicationsGranted NOTIFY changed)
    Q_PROPERTY(bool bookmarkWasStale READ bookmarkWasStale NOTIFY changed)
    Q_PROPERTY(bool hasFullDiskAccess READ hasFullDiskAccess NOTIFY changed)
    Q_PROPERTY(bool isSandboxed READ isSandboxed CONSTANT)

public:
    // The process-wide instance, made on first use with SandboxAccessEnvironment::current().
    static SandboxAccessManager& shared();

    explicit SandboxAccessManager(SandboxAccessEnvironment environment, QObject* parent = nullptr);

    bool homeGranted() const { return homeGranted_; }
    bool applicationsGranted() const { return applicationsGranted_; }
    // The folder scans start from: the real home, an ancestor of it, or whatever other folder the user chose.
    std::optional<QUrl> grantedHomeURL() const { return grantedHomeURL_; }
    // A stored grant could not be renewed at start-up and was dropped; cleared by the next grant.
    bool bookmarkWasStale() const { return bookmarkWasStale_; }
    bool hasFullDiskAccess() const { return hasFullDiskAccess_; }

    bool isSandboxed() const { return environment_.isSandboxed; }
    QUrl realHomeURL() const { return environment_.realHomeURL; }
    QUrl applicationsURL() const { return environment_.applicationsURL; }

    // The granted home folder is the real home or one of its ancestors; false without a grant.
    bool coversWholeHome() const;
    // Last path component of the granted home folder; empty without a grant.
    QString grantedHomeDisplayName() const;

    // Shows the folder panel at the scope's folder and grants what the user chose. For home, any folder
    // is granted; for Applications, only that folder or one of its ancestors (else `outside`).
    SandboxGrantOutcome requestAccess(SandboxScope scope, const QString& prompt, const QString& message);
    // Commits the home folder held back as partial, if there is one.
    void acceptPendingPartialHome();
    // Withdraws a scope's grant and forgets it; does nothing outside the sandbox.
    void revoke(SandboxScope scope);
    // Probes again (never inside the sandbox, where it answers false) and publishes a changed answer.
    bool refreshFullDiskAccessStatus();
    void openFullDiskAccessSettings();

    // Whether folder a is folder b or one of its ancestors, in standardised form on a "/" boundary.
    static bool isSameOrAncestor(const QUrl& a, const QUrl& b);
    // The settings key holding a scope's grant.
    static QString bookmarkKey(SandboxScope scope);

signals:
    void changed();

private:
    void restoreBookmarks();
    void commit(SandboxScope scope, const QUrl& url);
    void apply(SandboxScope scope, const std::optional<QUrl>& url);
    QUrl target(SandboxScope scope) const;

    SandboxAccessEnvironment environment_;
    bool homeGranted_ = false;
    bool applicationsGranted_ = false;
    std::optional<QUrl> grantedHomeURL_;
    bool bookmarkWasStale_ = false;
    bool hasFullDiskAccess_ = false;
    std::map<SandboxScope, QUrl> activeURLs_;
    std::optional<QUrl> pendingPartialURL_;
};
