#include "ScannerTestSupport.h"

#include "platform/Paths.h"
#include "platform/UserDefaults.h"
#include "ScannerTestAccess.h"
#include "scanner/StorageScanner.h"

namespace ScannerTest {

SettingsScope::SettingsScope(const HomeFixture& home) : previous_(UserDefaults::filePath()) {
    UserDefaults::setFilePath(home.settingsFile());
}

SettingsScope::~SettingsScope() { UserDefaults::setFilePath(previous_); }

StorageScannerEnvironment fixtureEnvironment(const HomeFixture& home) {
    StorageScannerEnvironment environment;
    environment.homeURL = Paths::fileUrl(home.home());
    environment.dataHome = home.dataHome();
    environment.applicationRoots.applicationsFolder = home.path(QStringLiteral("Applications"));
    environment.applicationRoots.installedApplicationFolders = {environment.applicationRoots.applicationsFolder};
    environment.applicationRoots.trashFolders = {home.path(QStringLiteral(".Trash")), home.dataHome() + "/Trash"};
    environment.captureRunningApps = [] { return RunningAppGuard::RunningAppsSnapshot{}; };
    environment.phases = ScanPhases::standard(environment.applicationRoots);
    return environment;
}

bool waitForHistoryWrites(StorageScanner& scanner) {
    return spinUntil([&scanner] { return ScannerTestAccess(scanner).historyWritesPending() == 0; });
}

QStringList offeredPaths(const StorageScanner& scanner) {
    QStringList paths;
    for (const SafeCacheRuleCard& card : scanner.ruleCards()) {
        for (const CacheSubItem& item : card.subItems) paths << item.url.toLocalFile();
    }
    for (const InstalledAppItem& app : scanner.installedApps()) {
        for (const QUrl& url : app.orphanURLs + app.leftoverURLs) paths << url.toLocalFile();
    }
    return paths;
}

}  // namespace ScannerTest
