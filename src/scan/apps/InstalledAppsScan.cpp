#include "scan/apps/InstalledAppsScan.h"

#include <algorithm>

#include "core/measure/DirectoryMeasure.h"
#include "platform/Cancellation.h"
#include "platform/Paths.h"
#include "platform/bundles/BundleInfo.h"
#include "platform/files/ChildListing.h"
#include "rules/shared/OfferablePlace.h"
#include "scan/apps/AppLeftovers.h"
#include "scan/apps/AppThresholds.h"
#include "scan/apps/CacheFolderFallback.h"
#include "scan/apps/OwnIdentity.h"
#include "scan/apps/RunningAppRows.h"
#include "scan/apps/UninstalledAppOrphans.h"
#include "scan/desktop/DesktopAppOrphans.h"
#include "scan/desktop/DesktopAppsScan.h"

namespace AppScan {
namespace {

constexpr int measureDepth = 6;
// The deepest any of the applications' folder lists is measured at.
constexpr int deepestListDepth = 8;

bool isLeftOut(const QString& name) {
    return name.startsWith(QLatin1String("Safari")) || name == QLatin1String("Xcode") ||
           name == OwnIdentity::applicationName();
}

// Keeps of `urls` (a list of `item`) the places that may be offered; what goes leaves `size` too.
void keepOfferable(InstalledAppItem& item, QList<QUrl>& urls, qint64& size,
                   const ExtendedRulesEngine::OfferablePlaces& offerable) {
    for (qsizetype i = urls.size() - 1; i >= 0; --i) {
        if (offerable.mayOffer(urls[i].toLocalFile())) continue;
        const auto known = item.scannedPlaces.constFind(urls[i].path());
        const qint64 bytes = known != item.scannedPlaces.cend() ? known->sizeBytes
                                                                : DirectoryMeasure::directorySize(urls[i], deepestListDepth);
        size = std::max<qint64>(0, size - bytes);
        item.scannedPlaces.remove(urls[i].path());
        urls.removeAt(i);
    }
    if (urls.isEmpty()) size = 0;
}

// The one door of the survey: every folder a slimming or a removal would take passes the shared test; an
// entry that was only its leftovers goes when none is left.
QList<InstalledAppItem> offerableOnly(QList<InstalledAppItem> items, const QString& home,
                                      const QStringList& userFolders) {
    const ExtendedRulesEngine::OfferablePlaces offerable(home, userFolders);
    QList<InstalledAppItem> kept;
    kept.reserve(items.size());
    for (InstalledAppItem& item : items) {
        keepOfferable(item, item.orphanURLs, item.orphanSizeBytes, offerable);
        keepOfferable(item, item.leftoverURLs, item.leftoverSizeBytes, offerable);
        if (item.hasNothingLeft()) continue;
        if (item.isOnlyLeftovers() && !item.orphanURLs.contains(item.appURL) && !item.leftoverURLs.contains(item.appURL)) {
            item.appURL = item.orphanURLs.isEmpty() ? item.leftoverURLs.first() : item.orphanURLs.first();
        }
        kept.append(std::move(item));
    }
    return kept;
}

}  // namespace

QList<InstalledAppItem> scanAppsWithOrphans(const QUrl& home, const RunningAppGuard::RunningAppsSnapshot& running,
                                            const ApplicationRoots& roots, const QString& languageCode) {
    const QStringList entries = listChildNames(roots.applicationsFolder);
    DesktopApps::Listing desktop = DesktopApps::scan(roots.desktop, languageCode);
    // The cache folders stand in only where nothing is installed at all: applications that are all too
    // small to be listed still leave the list to the leftovers of uninstalled ones.
    // What the running applications hold, under the desktop's folders of the real home and the scanned one.
    QList<XdgHomes> homes;
    if (!roots.desktop.xdg.home.isEmpty()) homes << roots.desktop.xdg;
    if (roots.desktop.xdg.home != Paths::standardizedPath(home.toLocalFile())) {
        homes << XdgHomes::defaultsFor(Paths::standardizedPath(home.toLocalFile()));
    }
    const RunningAppGuard::BusyPlaces busy(running, homes);
    if (entries.isEmpty() && !desktop.hasApplications) {
        QList<InstalledAppItem> standIns = offerableOnly(CacheFolderFallback::scan(home, running, desktop.namesByLowerId),
                                                         home.toLocalFile(), roots.desktop.xdg.userFolders);
        RunningAppRows::markRunning(standIns, busy);
        return standIns;
    }

    const QString homePath = home.toLocalFile();
    QList<InstalledAppItem> items;
    for (const QString& entry : entries) {
        if (Paths::pathExtension(entry) != QLatin1String("app")) continue;
        if (isTaskCancelled()) break;
        const QString name = entry.chopped(4);
        if (isLeftOut(name)) continue;
        const QString bundlePath = Paths::appending(roots.applicationsFolder, entry);
        const QString id = BundleInfo::bundleIdentifier(bundlePath).value_or(name);
        const QUrl bundleUrl = QUrl::fromLocalFile(bundlePath);
        const qint64 size = DirectoryMeasure::directorySize(bundleUrl, measureDepth);
        if (size <= AppThresholds::kAppListedAbove) continue;
        const AppLeftovers::Found leftovers = AppLeftovers::measuredLeftovers(homePath, id, name);
        InstalledAppItem item;
        item.id = bundlePath;
        item.appURL = bundleUrl;
        item.name = name;
        item.bundleId = id;
        item.appSizeBytes = size;
        item.orphanURLs = leftovers.urls;
        item.orphanSizeBytes = leftovers.totalBytes;
        for (qsizetype i = 0; i < leftovers.urls.size(); ++i) {
            item.scannedPlaces[leftovers.urls[i].path()].sizeBytes = leftovers.sizes[i];
        }
        items.append(item);
    }

    items += desktop.apps;
    items += ExtendedRulesEngine::scanUninstalledAppOrphans(home, running, roots);
    items += DesktopAppOrphans::scan(roots.desktop, running);
    items = offerableOnly(std::move(items), homePath, roots.desktop.xdg.userFolders);
    RunningAppRows::markRunning(items, busy);
    std::stable_sort(items.begin(), items.end(), &InstalledAppItem::largerTotal);
    return items;
}

}  // namespace AppScan
