#include "scanner/StorageScannerEnvironment.h"

#include "core/access/SandboxAccessManager.h"
#include "core/guard/RunningAppGuard.h"
#include "core/icons/AppIconCache.h"
#include "platform/Paths.h"
#include "platform/RealHome.h"
#include "platform/dirs/XdgHomes.h"
#include "platform/trash/PlatformTrash.h"

QString StorageScannerEnvironment::trashFilesDir() const { return PlatformTrash(dataHome).filesDir(); }

StorageScannerEnvironment StorageScannerEnvironment::current() {
    StorageScannerEnvironment environment;
    const QString home = RealHome::path();
    environment.homeURL = Paths::fileUrl(home);
    // The desktop's folders as the one resolver placed them; every engine is handed them.
    const XdgHomes& xdgHomes = XdgHomes::ofRealHome();
    environment.dataHome = xdgHomes.dataHome;
    environment.applicationRoots = ApplicationRoots::standard(xdgHomes, qgetenv("XDG_DATA_DIRS"));
    environment.accessManager = [] { return &SandboxAccessManager::shared(); };
    environment.captureRunningApps = [] { return RunningAppGuard::captureSnapshot(); };
    environment.prewarmIcons = [](const QStringList& appPaths) { AppIconCache::shared().prewarm(appPaths); };
    environment.phases = ScanPhases::standard(environment.applicationRoots);
    environment.cleaning = CleaningEnvironment::system();
    return environment;
}
