#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

#include "core/guard/RunningAppGuard.h"

// What a purge leaves alone, whatever a batch holds.
namespace PurgeSkipRules {

enum class Reason {
    protectedFolder,  // "/", a home folder or a folder above it, the Trash or a folder above it, a protected
                      // folder, anything in it or above it, not a local path
    insideTrash,      // the Trash folder or something in it
    keptOriginal,     // the kept copy of a duplicate group
    holdsKeptOriginal,  // a folder with the kept copy of a duplicate group somewhere inside it
    dockerImage,      // a path ending in "/Docker.raw"
    dockerData,       // a path containing "/com.docker.docker"
    busyApplication,  // a file a running application owns
};

// The values the rules look at, captured once when a purge starts.
struct Context {
    QString trashDir;                    // the Trash folder (holding files/ and info/)
    QStringList homeFolders;             // the scanned home and the real home: never removed, nor anything above
    QStringList protectedFolders;        // kept whole like the Trash (the program's own data folder): never
                                         // removed, nor anything in or above them
    QSet<QString> lockedOriginalPaths;   // raw and standardized paths of every kept original
    // Whether something is at a path now; a folder holds a kept copy only while that copy is still in it
    // (it may have been moved elsewhere since the scan). Empty: every kept copy counts as still there.
    std::function<bool(const QString& path)> exists;
    RunningAppGuard::RunningAppsSnapshot running;
    // Where the desktop keeps the folders of the homes a purge may reach (the scanned home's, the real
    // home's): the running-application guard finds the applications' places there.
    QList<XdgHomes> desktopHomes;
    // The places `running` holds under `desktopHomes`, gathered once for the whole purge (withBusyPlaces);
    // without them each item gathers them again.
    std::shared_ptr<const RunningAppGuard::BusyPlaces> busyPlaces;
};

// `context` with its busyPlaces gathered from its running applications and desktop homes (lists a few
// folders of each home when something runs).
Context withBusyPlaces(Context context);

// The first rule that keeps `url` out of the purge, or none. For busyApplication, `busyApp` receives the
// name of the application (when given).
std::optional<Reason> skipReason(const QUrl& url, const Context& context, QString* busyApp = nullptr);

// Whether a kept original lies below `path` (not at it) and, by `exists`, is still there.
bool holdsKeptOriginal(const QString& path, const Context& context);

// True for "/", a relative or empty path, and any of `anchors` or a folder above one of them.
bool isProtectedFolder(const QString& path, const QStringList& anchors);

}  // namespace PurgeSkipRules
