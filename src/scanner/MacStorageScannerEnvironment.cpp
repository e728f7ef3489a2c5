#include "scanner/MacStorageScannerEnvironment.h"

#include "core/access/SandboxAccessManager.h"
#include "core/guard/MacRunningAppGuard.h"
#include "core/icons/MacAppIconCache.h"
#include "platform/Paths.h"
#include "platform/RealHome.h"
#include "platform/trash/PlatformTrash.h"

QString MacStorageScannerEnvironment::trashFilesDir() const { return PlatformTrash(dataHome).filesDir(); }

MacStorageScannerEnvironment MacStorageScannerEnvironment::current() {
    MacStorageScannerEnvironment environment;
    const QString home = RealHome::path();
    environment.homeURL = Paths::fileUrl(home);
    environment.dataHome = PlatformTrash::defaultDataHome();
    environment.applicationRoots = ApplicationRoots::standard(environment.homeURL);
    environment.accessManager = [] { return &SandboxAccessManager::shared(); };
    environment.captureRunningApps = [] { return MacRunningAppGuard::captureSnapshot(); };
    environment.prewarmIcons = [](const QStringList& appPaths) { MacAppIconCache::shared().prewarm(appPaths); };
    environment.phases = ScanPhases::standard(environment.applicationRoots);
    environment.cleaning = CleaningEnvironment::system();
    return environment;
}
