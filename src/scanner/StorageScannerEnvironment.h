#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

#include "core/guard/RunningAppGuard.h"
#include "core/history/PurgeHistoryStore.h"
#include "platform/trash/VolumeTrash.h"
#include "scan/apps/ApplicationRoots.h"
#include "scanner/CleaningEnvironment.h"
#include "scanner/ScanPhases.h"

class SandboxAccessManager;

// Everything the scanner takes from the machine, so that a test can point it at a fixture home.
// StorageScannerEnvironment::current() describes this process and user.
struct StorageScannerEnvironment {
    // The user's real home folder (never a sandbox container).
    QUrl homeURL;
    // The real home's data home: its Trash (<dataHome>/Trash) and the purge history live here.
    QString dataHome;
    // Tells items on other mounted file systems, which go to their volume's Trash; empty: the machine's mounts.
    VolumeTrash::TopDirLookup trashTopDirLookup;
    // Where installed applications are looked for, and the Trash folders whose applications do not count.
    ApplicationRoots applicationRoots;
    // Brings the folder-access manager into existence; the constructor calls it once. May give none,
    // and then scans start from homeURL.
    std::function<SandboxAccessManager*()> accessManager;
    // The running applications at this moment; taken once per scan.
    std::function<RunningAppGuard::RunningAppsSnapshot()> captureRunningApps;
    // Starts rendering the icons of these application paths in the background; may be empty.
    std::function<void(const QStringList& appPaths)> prewarmIcons;
    // The engine of every scan phase.
    ScanPhases phases;
    // Writes the purge history under the data home (PurgeHistoryStore::saveRecords when empty); a test
    // may wrap it to see where and when the scanner writes.
    std::function<int(const QList<PurgeHistoryRecord>& records, const QString& dataHome,
                      PurgeHistoryStore::HistoryBase* base)>
        saveHistory;
    // Sounds, reveal and open, the pace of a purge and the ignore list; left empty, cleaning is silent
    // and unpaced.
    CleaningEnvironment cleaning;

    // <dataHome>/Trash/files: the Trash folder whose size the overview shows.
    QString trashFilesDir() const;

    // This process: the real home from the password database, its XDG folders as this process's
    // environment sets them ($XDG_DATA_HOME, else <home>/.local/share, and so on; read here once and
    // handed to the rule cards and the application survey), the system's Applications folders, the shared access manager, /proc for
    // running applications, the shared icon cache and the standard engines.
    static StorageScannerEnvironment current();
};
