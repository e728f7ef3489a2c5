#include "scanner/ScanPhases.h"

#include <QFile>
#include <algorithm>
#include <functional>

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

namespace {

// Keeps of `urls` (a list of `app` whose figure is `listBytes`) what can be examined, each with what is
// there now.
void keepSeen(InstalledAppItem& app, QList<QUrl>& urls, qint64& listBytes) {
    const QList<qint64> bytes = app.placeBytes(urls, listBytes);
    for (qsizetype i = urls.size() - 1; i >= 0; --i) {
        std::optional<SeenIdentity> seen = SeenIdentity::examine(QFile::encodeName(urls[i].toLocalFile()));
        if (seen) {
            ScannedPlace& place = app.scannedPlaces[urls[i].path()];
            place.sizeBytes = bytes[i];
            place.seen = std::move(seen);
            continue;
        }
        listBytes = std::max<qint64>(listBytes - bytes[i], 0);
        app.scannedPlaces.remove(urls[i].path());
        urls.removeAt(i);
    }
}

}  // namespace

QList<InstalledAppItem> appsAsSeen(QList<InstalledAppItem> apps) {
    for (InstalledAppItem& app : apps) {
        keepSeen(app, app.orphanURLs, app.orphanSizeBytes);
        keepSeen(app, app.leftoverURLs, app.leftoverSizeBytes);
        // The bundle's figure is the entry's own; only what is at its path is kept here.
        if (auto seen = SeenIdentity::examine(QFile::encodeName(app.appURL.toLocalFile()))) {
            const auto known = app.scannedPlaces.find(app.appURL.path());
            if (known != app.scannedPlaces.end()) {
                known->seen = std::move(seen);
            } else {
                app.scannedPlaces.insert(app.appURL.path(), ScannedPlace{0, std::move(seen)});
            }
        }
    }
    apps.removeIf(std::mem_fn(&InstalledAppItem::hasNothingLeft));
    return apps;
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
