#include "scanner/ScanPhases.h"

#include "rules/bloat/DeveloperBloatScan.h"
#include "scan/apps/InstalledAppsScan.h"
#include "scan/overview/DiskOverviewQuery.h"
#include "scan/survey/HomeFileSurvey.h"

namespace {

// Phases whose engines are not part of the program yet contribute nothing, so a scan still runs through
// every phase and publishes what the other phases found.
QList<SafeCacheRuleCard> cardsPendingAssembly(const QUrl&, const MacRunningAppGuard::RunningAppsSnapshot&,
                                              const PreviewBuilder&) {
    return {};
}

}  // namespace

ScanPhases ScanPhases::standard(const ApplicationRoots& applicationRoots) {
    ScanPhases phases;
    phases.queryDiskOverview = [](const QString& trashFilesDir) { return DiskOverviewQuery::query(trashFilesDir); };
    phases.scanScenarioCards = cardsPendingAssembly;
    phases.scanDeveloperBloats = [](const QUrl& root, const QString& realHomePath, const QSet<QString>& ignoredSet) {
        const std::vector<ProjectBloatItem> found =
            MacScanRulesEngine::scanDeveloperBloats(root, realHomePath, ignoredSet);
        return QList<ProjectBloatItem>(found.begin(), found.end());
    };
    phases.scanAppsWithOrphans = [applicationRoots](const QUrl& home,
                                                    const MacRunningAppGuard::RunningAppsSnapshot& running) {
        return AppScan::scanAppsWithOrphans(home, running, applicationRoots);
    };
    phases.scanSunburstLargeFilesAndDuplicates =
        [](const QUrl& root, const QString& realHomePath, const QList<SafeCacheRuleCard>& cards,
           const QList<ProjectBloatItem>& bloats, const QSet<QString>& installedAppNames,
           const QSet<QString>& ignoredSet, DupKeepPolicy keepPolicy) {
            return HomeFileSurvey::scanSunburstLargeFilesAndDuplicates(root, realHomePath, cards, bloats,
                                                                       installedAppNames, ignoredSet, keepPolicy);
        };
    return phases;
}
