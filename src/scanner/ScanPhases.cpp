#include "scanner/ScanPhases.h"

#include "rules/bloat/DeveloperBloatScan.h"
#include "scan/apps/InstalledAppsScan.h"
#include "scan/overview/DiskOverviewQuery.h"

namespace {

// Phases whose engines are not part of the program yet contribute nothing, so a scan still runs through
// every phase and publishes what the other phases found.
QList<SafeCacheRuleCard> cardsPendingAssembly(const QUrl&, const MacRunningAppGuard::RunningAppsSnapshot&,
                                              const PreviewBuilder&) {
    return {};
}

FileSurveyResult filesPendingSurvey(const QUrl&, const QString&, const QList<SafeCacheRuleCard>&,
                                    const QList<ProjectBloatItem>&, const QSet<QString>&, const QSet<QString>&,
                                    DupKeepPolicy) {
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
    phases.scanSunburstLargeFilesAndDuplicates = filesPendingSurvey;
    return phases;
}
