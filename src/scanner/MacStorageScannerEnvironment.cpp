#include "scanner/MacStorageScannerEnvironment.h"

#include <QDir>

#include "core/guard/MacRunningAppGuard.h"
#include "platform/Paths.h"
#include "platform/RealHome.h"

QString MacStorageScannerEnvironment::historyFilePath() const {
    return dataHome + QStringLiteral("/Kestrale/purge-history.json");
}

QString MacStorageScannerEnvironment::trashFilesDir() const { return dataHome + QStringLiteral("/Trash/files"); }

MacStorageScannerEnvironment MacStorageScannerEnvironment::current() {
    MacStorageScannerEnvironment environment;
    const QString home = RealHome::path();
    environment.homeURL = Paths::fileUrl(home);
    const QString xdgDataHome = qEnvironmentVariable("XDG_DATA_HOME");
    environment.dataHome = QDir::isAbsolutePath(xdgDataHome) ? xdgDataHome : home + QStringLiteral("/.local/share");
    environment.applicationFolders = {QStringLiteral("/Applications"), QStringLiteral("/System/Applications"),
                                      home + QStringLiteral("/Applications")};
    environment.captureRunningApps = [] { return MacRunningAppGuard::captureSnapshot(); };
    environment.phases = ScanPhases::standard(environment.applicationFolders);
    return environment;
}
