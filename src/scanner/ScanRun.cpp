#include "scanner/StorageScanner.h"

#include "core/access/SandboxAccessManager.h"
#include "core/measure/DirectoryMeasure.h"
#include "core/ignore/IgnoreListManager.h"
#include "core/text/DefaultLocale.h"
#include "core/text/DiskFormat.h"
#include "platform/FreedMemory.h"
#include "rules/conventions/CardFilter.h"
#include "rules/shared/NeverOffered.h"
#include "rules/shared/OfferablePlace.h"
#include "scan/apps/CardOfferedCaches.h"
#include "scan/filters/ScanResultFilters.h"
#include "scanner/BannerTextsWarmUp.h"
#include "scanner/ScanTexts.h"

namespace {

constexpr double progressStarted = 0.12;
constexpr double progressVolume = 0.28;
constexpr double progressCards = 0.56;
constexpr double progressBloats = 0.76;
constexpr double progressDone = 1.0;

}  // namespace

void StorageScanner::startInstantScan() {
    // A running scan is never replaced, and no scan starts under a purge or a Trash emptying.
    if (isScanning_ || isPurgingAnimation_) return;
    if (activeScanTask_) activeScanTask_->request_stop();

    // The previous results stay visible until each phase replaces them.
    setIsScanning(true);
    setScanProgress(progressStarted);
    setCurrentScanningPath(ScanTexts::startPath());
    setScanStatusText(ScanTexts::startStatus());

    auto context = std::make_shared<const ScanContext>(captureScanContext());
    std::stop_source scan;
    activeScanTask_ = scan;
    runScanPhases(std::move(context), std::move(scan));
}

void StorageScanner::cancelScan() {
    if (activeScanTask_) activeScanTask_->request_stop();
    activeScanTask_.reset();
    // Progress, the secondary line and every list keep what the stopped scan last published.
    setIsScanning(false);
    setCurrentScanningPath(ScanTexts::cancelledPath());
}

void StorageScanner::restartScanForLanguageSwitch() {
    if (isPurgingAnimation_) return;
    if (activeScanTask_) activeScanTask_->request_stop();
    activeScanTask_.reset();
    setIsScanning(false);
    // Also when nothing was running: every result text is rebuilt in the new language.
    startInstantScan();
}

void StorageScanner::clearAllResults() {
    const ResultsBatch batch(*this);
    setRuleCards({});
    setProjectBloats({});
    setDuplicateGroups({});
    setLargeFiles({});
    setInstalledApps({});
    setSunburstSlices({});
    setScanUnreadableFolders(0);
    setLastPurgeBanner(std::nullopt);
}

StorageScanner::ScanContext StorageScanner::captureScanContext() const {
    ScanContext context;
    context.homeURL = homeURL_;
    context.realHomePath = realHomePath();
    const std::optional<QUrl> granted = accessManager_ ? accessManager_->grantedHomeURL() : std::nullopt;
    // A grant of the home folder or of one of its ancestors ("/home", "/") still scans the home folder
    // itself: every home-relative rule and every shown path assumes it.
    if (!granted || SandboxAccessManager::isSameOrAncestor(*granted, homeURL_)) {
        context.rootURL = homeURL_;
    } else {
        context.rootURL = *granted;
    }
    context.rootTrashFilesDir = trashFilesDirFor(context.rootURL);
    context.cleanedPaths = sessionCleanedPaths_;
    context.ignoredSet = std::make_shared<IgnoredSetOnce>(&IgnoreListManager::loadIgnoredSet);
    context.keepPolicy = dupKeepPolicy_;
    context.running = std::make_shared<RunningAppsOnce>(environment_.captureRunningApps);
    // The engines pick a text per card, file and group: they get the language here instead of each
    // reading the settings file.
    context.languageCode = DefaultLocale::activeLanguageCode();
    if (const std::optional<CleaningBanner> banner = lastCleaningBanner(); banner && !banner->busyApplications.isEmpty()) {
        context.busyPlaces = lastBannerBusyPlaces_;
        context.busyRules = purgeRules();
    }
    return context;
}

void StorageScanner::runScanPhases(Context context, std::stop_source scan) {
    // The first scan has no figures yet: the volume's own come at once, the Trash's size when measured.
    if (auto figures = environment_.phases.queryVolumeFigures; figures && overview().totalBytes < 1) {
        runOff(scan.get_token(), figures, [this, scan](DiskOverview volume) {
            deliverScanResult([this, scan, volume]() mutable {
                if (scan.stop_requested() || overview().totalBytes >= 1) return;
                volume.trashBytes = overview().trashBytes;
                volume.unreadableFolders = overview().unreadableFolders;
                setOverview(volume);
            });
        });
    }
    const std::stop_token token = scan.get_token();
    const ScanPhases phases = environment_.phases;
    auto measure = overviewMeasure();
    QFuture<DiskOverview> volume = ::runOff(token, [measure, context] {
        // The ignore list as it is stored now, when the scan starts; the phases after this one use it.
        context->ignoredSet->get();
        return measure(context->rootTrashFilesDir);
    });
    QFuture<QList<SafeCacheRuleCard>> cards = runOffAfter(volume, token, [build = phases.scanScenarioCards, context] {
        const DefaultLocale::JobLanguage language(context->languageCode);
        const PreviewBuilder preview = [](const QUrl& url) { return buildTopContentPreview(url); };
        return withoutCleanedOrIgnored(build(context->rootURL, context->running->get(), preview), context->cleanedPaths,
                                       context->ignoredSet->get());
    });
    QFuture<QList<ProjectBloatItem>> bloats = runOffAfter(cards, token, [find = phases.scanDeveloperBloats, context] {
        const DefaultLocale::JobLanguage language(context->languageCode);
        return ScanResultFilters::bloatsWithoutCleaned(
            find(context->rootURL, context->realHomePath, context->ignoredSet->get()), context->cleanedPaths);
    });
    // The file survey takes the cards and build folders as they are published.
    QFuture<AppsAndFilesResult> appsAndFiles = runOffAfter(bloats, token, [phases, context, cards, bloats,
                                                                           xdg = environment_.applicationRoots.desktop.xdg] {
        const ScanContext& c = *context;
        const DefaultLocale::JobLanguage language(c.languageCode);
        AppsAndFilesResult result;
        // Applications always come from the real home, whatever folder the rest of the scan reads.
        result.installedApps = ScanResultFilters::appsWithoutCleanedOrIgnored(
            phases.scanAppsWithOrphans(c.homeURL, c.running->get()), c.cleanedPaths, c.ignoredSet->get());
        // A cache a card offers is counted and cleaned there; the application only shows it, and keeps the
        // rest of a folder the card offers in part. That rest is new places, which pass the test every card
        // place passes. What the user ignored or cleaned before is taken out before the rest is measured.
        const ExtendedRulesEngine::OfferablePlaces offerable(c.homeURL.toLocalFile(), xdg.userFolders);
        QList<QString> leftAlone(c.cleanedPaths.cbegin(), c.cleanedPaths.cend());
        leftAlone.append(QList<QString>(c.ignoredSet->get().cbegin(), c.ignoredSet->get().cend()));
        CardOfferedCaches::handOver(
            result.installedApps, cards.result(),
            [](const QUrl& url) { return DirectoryMeasure::directorySize(url, CardOfferedCaches::kRemeasureDepth); },
            [&offerable, &xdg](const QString& path) {
                return offerable.mayOffer(path) && !ExtendedRulesEngine::isNeverOffered(path, xdg);
            },
            leftAlone);
        result.installedApps = appsAsSeen(ScanResultFilters::appsWithoutCleanedOrIgnored(
            result.installedApps, c.cleanedPaths, c.ignoredSet->get()));
        const FileSurveyResult survey = phases.scanSunburstLargeFilesAndDuplicates(
            c.rootURL, c.realHomePath, cards.result(), bloats.result(),
            ScanResultFilters::installedAppNames(result.installedApps), c.ignoredSet->get(), c.keepPolicy);
        result.slices = survey.slices;
        result.largeFiles = ScanResultFilters::largeFilesWithoutCleaned(survey.largeFiles, c.cleanedPaths);
        result.duplicateGroups = ScanResultFilters::duplicateGroupsWithoutCleaned(
            survey.duplicateGroups, c.cleanedPaths, c.keepPolicy, c.realHomePath);
        result.unreadableFolders = survey.unreadableFolders;
        if (!c.busyPlaces.isEmpty()) {
            // Which applications keep those places now, asked as the purge asks.
            PurgeSkipRules::Context rules = c.busyRules;
            rules.running = c.running->get();
            QSet<QString> busy;
            for (const QUrl& place : c.busyPlaces) {
                QString owner;
                if (PurgeSkipRules::skipReason(place, rules, &owner) == PurgeSkipRules::Reason::busyApplication) {
                    busy.insert(owner);
                }
            }
            QStringList still(busy.cbegin(), busy.cend());
            still.sort();
            result.busyPlacesChecked = c.busyPlaces;
            result.stillBusyApplications = still;
        }
        return result;
    });

    // A phase's result arrives after the one before it: each ends before the next begins.
    const auto publish = [this, scan](auto future, auto publishPhase) {
        whenFinished(this, std::move(future), [this, scan, publishPhase](const auto& done) {
            deliverScanResult([this, scan, publishPhase, result = done.result()] {
                if (scan.stop_requested()) return;
                (this->*publishPhase)(result);
            });
        });
    };
    publish(volume, &StorageScanner::publishVolumePhase);
    publish(cards, &StorageScanner::publishCardsPhase);
    publish(bloats, &StorageScanner::publishBloatsPhase);
    publish(appsAndFiles, &StorageScanner::publishAppsAndFilesPhase);
}

void StorageScanner::holdScanResults() { scanResultsHeld_ = true; }

void StorageScanner::releaseScanResults() {
    if (!scanResultsHeld_) return;
    scanResultsHeld_ = false;
    // All in one turn: the views then rebuild and repaint once for what had waited.
    std::deque<std::function<void()>> held;
    held.swap(heldScanResults_);
    for (const std::function<void()>& publish : held) publish();
}

void StorageScanner::deliverScanResult(std::function<void()> publish) {
    if (scanResultsHeld_) {
        heldScanResults_.push_back(std::move(publish));
        return;
    }
    publish();
}

void StorageScanner::publishVolumePhase(const DiskOverview& overview) {
    setOverview(overview);
    setScanProgress(progressVolume);
    setCurrentScanningPath(ScanTexts::afterVolumePath());
}

void StorageScanner::publishCardsPhase(const QList<SafeCacheRuleCard>& cards) {
    setRuleCards(cards);
    setScanProgress(progressCards);
    setCurrentScanningPath(ScanTexts::afterCardsPath());
}

void StorageScanner::publishBloatsPhase(const QList<ProjectBloatItem>& bloats) {
    setProjectBloats(bloats);
    setScanProgress(progressBloats);
    setCurrentScanningPath(ScanTexts::afterBloatsPath());
}

void StorageScanner::publishAppsAndFilesPhase(const AppsAndFilesResult& result) {
    std::optional<ResultsBatch> batch(std::in_place, *this);
    setInstalledApps(result.installedApps);
    if (environment_.prewarmIcons) {
        QStringList appPaths;
        appPaths.reserve(result.installedApps.size());
        for (const InstalledAppItem& app : result.installedApps) appPaths.append(app.iconLocation());
        environment_.prewarmIcons(appPaths);
    }
    setSunburstSlices(result.slices);
    setLargeFiles(result.largeFiles);
    setDuplicateGroups(result.duplicateGroups);
    batch.reset();
    setScanUnreadableFolders(result.unreadableFolders);
    setScanProgress(progressDone);
    setIsScanning(false);
    setCurrentScanningPath(ScanTexts::completedPath(DiskFormat::bytes(grandTotalDiscoverableBytes())));
    setScanStatusText(ScanTexts::completedStatus());
    // A banner that tells the user to quit applications first is no longer true once the scan finds that
    // they no longer keep what the clean left: it goes, and the rows speak for themselves.
    if (const std::optional<CleaningBanner> banner = lastCleaningBanner();
        banner && result.stillBusyApplications && result.busyPlacesChecked == lastBannerBusyPlaces_ &&
        *result.stillBusyApplications != banner->busyApplications) {
        dismissBanner();
    }
    // The results can now be cleaned, ignored or restored, and each of those ends with a banner.
    warmUpBannerTexts();
    // The earlier results are gone and so is what the scan's workers built on the way: the allocator
    // would keep those pages for good.
    FreedMemory::returnToSystemSoon();
    // The finished scan's switch stays in place; only cancel and restart clear it.
}
