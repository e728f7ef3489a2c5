#include "scanner/ScanPhases.h"

#include <QFile>

#include "core/text/DefaultLocale.h"
#include "rules/assembly/ScenarioCards.h"
#include "rules/bloat/DeveloperBloatScan.h"
#include "scan/apps/InstalledAppsScan.h"
#include "scan/overview/DiskOverviewQuery.h"
#include "scan/survey/HomeFileSurvey.h"

namespace {

// What each sub-item's place holds as the scan ends, so that a removal for good can tell it still holds
// that (see PurgeWorker): the same re-check the large files and the duplicates get from their walk.
QList<SafeCacheRuleCard> withSeenIdentities(QList<SafeCacheRuleCard> cards) {
    for (SafeCacheRuleCard& card : cards) {
        for (CacheSubItem& item : card.subItems) item.seen = SeenIdentity::examine(QFile::encodeName(item.url.toLocalFile()));
    }
    return cards;
}

}  // namespace

QList<ProjectBloatItem> buildFoldersAsSeen(const std::vector<ProjectBloatItem>& found) {
    QList<ProjectBloatItem> bloats;
    bloats.reserve(qsizetype(found.size()));
    for (const ProjectBloatItem& item : found) {
        std::optional<SeenIdentity> seen = SeenIdentity::examine(QFile::encodeName(item.url.toLocalFile()));
        if (!seen) continue;
        bloats.append(item);
        bloats.back().seen = std::move(seen);
    }
    return bloats;
}

ScanPhases ScanPhases::standard(const ApplicationRoots& applicationRoots) {
    ScanPhases phases;
    phases.queryDiskOverview = [](const QString& trashFilesDir) { return DiskOverviewQuery::query(trashFilesDir); };
    phases.queryVolumeFigures = [] { return DiskOverviewQuery::overviewFrom(VolumeQuery::figuresFor(QStringLiteral("/")), 0); };
    // The rule cards look in the desktop's folders of the real home, as its environment placed them; a
    // scanned folder other than that home has its folders at their defaults.
    phases.scanScenarioCards = [xdg = applicationRoots.desktop.xdg](
                                   const QUrl& root, const RunningAppGuard::RunningAppsSnapshot& running,
                                   const PreviewBuilder& previewBuilder) {
        return withSeenIdentities(ScanRulesEngine::scanScenarioCards(CardRoots(root, xdg.forHome(root.toLocalFile())),
                                                                     running, previewBuilder));
    };
    phases.scanDeveloperBloats = [](const QUrl& root, const QString& realHomePath, const QSet<QString>& ignoredSet) {
        return buildFoldersAsSeen(ScanRulesEngine::scanDeveloperBloats(root, realHomePath, ignoredSet));
    };
    phases.scanAppsWithOrphans = [applicationRoots](const QUrl& home,
                                                    const RunningAppGuard::RunningAppsSnapshot& running) {
        return AppScan::scanAppsWithOrphans(home, running, applicationRoots, DefaultLocale::activeLanguageCode());
    };
    // The user folders are those the resolver read for the root.
    phases.scanSunburstLargeFilesAndDuplicates =
        [xdg = applicationRoots.desktop.xdg](
            const QUrl& root, const QString& realHomePath, const QList<SafeCacheRuleCard>& cards,
            const QList<ProjectBloatItem>& bloats, const QSet<QString>& installedAppNames,
            const QSet<QString>& ignoredSet, DupKeepPolicy keepPolicy) {
            return HomeFileSurvey::scanSunburstLargeFilesAndDuplicates(
                root, realHomePath, cards, bloats, installedAppNames, ignoredSet, keepPolicy,
                HashThreads::defaultCount(), xdg.forHome(root.toLocalFile()));
        };
    return phases;
}
