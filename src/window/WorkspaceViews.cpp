#include "window/WorkspaceViews.h"

#include <QVBoxLayout>

#include "core/access/SandboxAccessManager.h"
#include "platform/Paths.h"
#include "platform/trash/PlatformTrash.h"
#include "scanner/FollowScanner.h"
#include "scanner/StorageScanner.h"
#include "window/MainView.h"
#include "window/WindowModel.h"
#include "window/MainDesktopShell.h"
#include "workspaces/explorer/ExplorerWorkspaceView.h"
#include "window/access/ApplicationsGrantBanner.h"
#include "workspaces/apps/AppSlimmingWorkspace.h"
#include "workspaces/dev/DevAndDuplicatesWorkspace.h"
#include "workspaces/inspector/InspectorPanel.h"
#include "workspaces/media/LargeMediaWorkspace.h"
#include "workspaces/preview/QuickLookPreviewWindow.h"
#include "workspaces/preview/Thumbnails.h"
#include "workspaces/safe/SafeCachesWorkspace.h"
#include "workspaces/shared/FeedbackBanner.h"
#include "workspaces/shared/PurgeOverlay.h"

MainViewHost::MainViewHost(MainView& window) : WorkspaceHost(&window), window_(window) {
    connect(&window_, &MainView::stateChanged, this, &WorkspaceHost::stateChanged);
    connect(&window_, &MainView::languageChanged, this, &WorkspaceHost::languageChanged);
    connect(&window_, &MainView::appearanceChanged, this, &WorkspaceHost::appearanceChanged);
    connect(&window_, &MainView::avPlayerChanged, this, &WorkspaceHost::avPlayerChanged);
    connect(&window_, &MainView::ownedObjectsReady, this, [this] {
        if (StorageScanner* scanner = window_.scanner()) {
            connect(scanner, &StorageScanner::resultsChanged, this, &WorkspaceHost::resultsChanged);
            connect(scanner, &StorageScanner::selectionChanged, this, &WorkspaceHost::selectionChanged);
            connect(scanner, &StorageScanner::scanStatusChanged, this, &WorkspaceHost::scanStatusChanged);
            connect(scanner, &StorageScanner::settingsChanged, this, &WorkspaceHost::settingsChanged);
            connect(scanner, &StorageScanner::purgeProgressChanged, this, &WorkspaceHost::purgeProgressChanged);
        }
        // The app workspace's banner follows the Applications-folder grant.
        if (SandboxAccessManager* access = window_.access()) {
            connect(access, &SandboxAccessManager::changed, this, [this] { emit stateChanged(StateChange::grants); });
        }
        emit scannerReady();
    });
}

StorageScanner* MainViewHost::scanner() const { return window_.scanner(); }
AppLanguage MainViewHost::language() const { return window_.language(); }
bool MainViewHost::isDawn() const { return window_.isDawn(); }
std::optional<InspectedItem> MainViewHost::inspectedItem() const { return window_.state().inspectedItem; }
void MainViewHost::setInspectedItem(std::optional<InspectedItem> item) {
    window_.setState(&MainViewState::inspectedItem, std::move(item));
}
CleanCategoryFilter MainViewHost::selectedSafeCategory() const { return window_.state().selectedSafeCategory; }
void MainViewHost::setSelectedSafeCategory(CleanCategoryFilter filter) {
    window_.setState(&MainViewState::selectedSafeCategory, filter);
}
LargeFileCategory MainViewHost::selectedLargeCategory() const { return window_.state().selectedLargeCategory; }
void MainViewHost::setSelectedLargeCategory(LargeFileCategory category) {
    window_.setState(&MainViewState::selectedLargeCategory, category);
}
QString MainViewHost::largeFileSearchQuery() const { return window_.state().largeFileSearchQuery; }
void MainViewHost::setLargeFileSearchQuery(const QString& query) {
    window_.setState(&MainViewState::largeFileSearchQuery, query);
}
QList<SafeCacheRuleCard> MainViewHost::filteredSafeCards() const { return window_.filteredSafeCards(); }
QList<LargeFileItem> MainViewHost::filteredLargeFiles() const { return window_.filteredLargeFiles(); }
QList<LargeFileItem> MainViewHost::largeFiles() const {
    return window_.scanner() ? window_.scanner()->largeFiles() : QList<LargeFileItem>{};
}

XdgHomes MainViewHost::xdgHomes() const {
    return window_.scanner() ? window_.scanner()->environment().applicationRoots.desktop.xdg : XdgHomes{};
}
QList<SafeCacheRuleCard> MainViewHost::ruleCards() const {
    return window_.scanner() ? window_.scanner()->ruleCards() : QList<SafeCacheRuleCard>{};
}
bool MainViewHost::areAllSafeItemsSelected() const {
    return window_.scanner() && window_.scanner()->areAllSafeItemsSelected();
}
bool MainViewHost::isScanning() const { return window_.scanner() && window_.scanner()->isScanning(); }
double MainViewHost::scanProgress() const { return window_.scanner() ? window_.scanner()->scanProgress() : 0.0; }
QString MainViewHost::currentScanningPath() const {
    return window_.scanner() ? window_.scanner()->currentScanningPath() : QString();
}

namespace {

// Runs `operation` on the window's scanner, when it has one.
template <typename Operation>
void onScanner(const MainView& window, Operation operation) {
    if (StorageScanner* scanner = window.scanner()) operation(*scanner);
}

}  // namespace

void MainViewHost::startScan() {
    onScanner(window_, [](StorageScanner& s) { s.startInstantScan(); });
}
void MainViewHost::toggleCard(const QString& cardID) {
    onScanner(window_, [&](StorageScanner& s) { s.toggleCard(cardID); });
}
void MainViewHost::toggleSubItem(const QString& cardID, const QString& subItemID) {
    onScanner(window_, [&](StorageScanner& s) { s.toggleSubItem(cardID, subItemID); });
}
void MainViewHost::setAllSafeCards(bool selected) {
    onScanner(window_, [&](StorageScanner& s) { s.setAllSafeCards(selected); });
}
void MainViewHost::toggleProjectBloat(const QString& id) {
    onScanner(window_, [&](StorageScanner& s) { s.toggleProjectBloat(id); });
}
void MainViewHost::setAllProjectBloats(bool selected) {
    onScanner(window_, [&](StorageScanner& s) { s.setAllProjectBloats(selected); });
}
void MainViewHost::toggleDuplicateGroup(const QString& groupID) {
    onScanner(window_, [&](StorageScanner& s) { s.toggleDuplicateGroup(groupID); });
}
void MainViewHost::setAllDuplicates(bool selected) {
    onScanner(window_, [&](StorageScanner& s) { s.setAllDuplicates(selected); });
}
void MainViewHost::swapDuplicateLockedOriginal(const QString& groupID, const QString& memberID) {
    onScanner(window_, [&](StorageScanner& s) { s.swapDuplicateLockedOriginal(groupID, memberID); });
}
void MainViewHost::applyDuplicateKeepPolicy(DupKeepPolicy policy) {
    onScanner(window_, [&](StorageScanner& s) { s.applyDuplicateKeepPolicy(policy); });
}
void MainViewHost::toggleLargeFile(const QString& id) {
    onScanner(window_, [&](StorageScanner& s) { s.toggleLargeFile(id); });
}
void MainViewHost::setAllLargeFiles(bool selected, LargeFileCategory category) {
    onScanner(window_, [&](StorageScanner& s) { s.setAllLargeFiles(selected, category); });
}
void MainViewHost::toggleInstalledApp(const QString& id) {
    onScanner(window_, [&](StorageScanner& s) { s.toggleInstalledApp(id); });
}
void MainViewHost::setAllInstalledApps(bool selected, bool onlyCacheMode) {
    onScanner(window_, [&](StorageScanner& s) { s.setAllInstalledApps(selected, onlyCacheMode); });
}
void MainViewHost::reveal(const QUrl& url) {
    onScanner(window_, [&](StorageScanner& s) { s.revealInFinder(url); });
}
void MainViewHost::open(const QUrl& url) {
    onScanner(window_, [&](StorageScanner& s) { s.openWithDefaultApp(url); });
}
void MainViewHost::ignore(const QList<QUrl>& urls, const QString& label) {
    onScanner(window_, [&](StorageScanner& s) { s.ignoreBatchAndRemoveFromResults(urls, label); });
}
void MainViewHost::ignorePath(const QUrl& url) {
    onScanner(window_, [&](StorageScanner& s) { s.ignorePathAndRemoveFromResults(url); });
}
void MainViewHost::showBanner(const QString& text) {
    onScanner(window_, [&](StorageScanner& s) { s.showBanner(text); });
}

QList<ProjectBloatItem> MainViewHost::projectBloats() const {
    return window_.scanner() ? window_.scanner()->projectBloats() : QList<ProjectBloatItem>{};
}
QList<DuplicateFileGroup> MainViewHost::duplicateGroups() const {
    return window_.scanner() ? window_.scanner()->duplicateGroups() : QList<DuplicateFileGroup>{};
}
DupKeepPolicy MainViewHost::dupKeepPolicy() const {
    return window_.scanner() ? window_.scanner()->dupKeepPolicy() : DupKeepPolicy::preferNonDownloads;
}
int MainViewHost::devSubTab() const { return window_.state().devSubTab; }
void MainViewHost::setDevSubTab(int subTab) { window_.setState(&MainViewState::devSubTab, subTab); }
int MainViewHost::visibleDuplicateLimit() const { return window_.state().visibleDuplicateLimit; }
void MainViewHost::setVisibleDuplicateLimit(int limit) {
    window_.setState(&MainViewState::visibleDuplicateLimit, limit);
}
QList<InstalledAppItem> MainViewHost::installedApps() const {
    return window_.scanner() ? window_.scanner()->installedApps() : QList<InstalledAppItem>{};
}
QList<InstalledAppItem> MainViewHost::filteredInstalledApps() const { return window_.filteredInstalledApps(); }
bool MainViewHost::appSlimmingOnlyCache() const { return window_.state().appSlimmingOnlyCache; }
void MainViewHost::setAppSlimmingOnlyCache(bool onlyCache) {
    window_.setState(&MainViewState::appSlimmingOnlyCache, onlyCache);
}
QString MainViewHost::appSearchQuery() const { return window_.state().appSearchQuery; }
void MainViewHost::setAppSearchQuery(const QString& query) {
    window_.setState(&MainViewState::appSearchQuery, query);
}
int MainViewHost::appSortMode() const { return window_.state().appSortMode; }
void MainViewHost::setAppSortMode(int mode) { window_.setState(&MainViewState::appSortMode, mode); }
bool MainViewHost::isSandboxed() const { return window_.access() && window_.access()->isSandboxed(); }
bool MainViewHost::applicationsGranted() const {
    return window_.access() && window_.access()->applicationsGranted();
}

void MainViewHost::relayToWorkspace(Workspace workspace) { window_.showWorkspace(workspace); }

void MainViewHost::syncInspectedItemWithLatestModel() { window_.syncInspectedItemWithLatestModel(); }
void MainViewHost::toggleQuickLook(const QUrl& url) { window_.toggleQuickLookFromExplorer(url); }

QString MainViewHost::realHomePath() const {
    if (window_.access()) return window_.access()->realHomeURL().toLocalFile();
    if (window_.scanner()) return window_.scanner()->homeURL().toLocalFile();
    return {};
}

ExplorerModel* MainViewHost::explorer() const { return window_.explorer(); }
void MainViewHost::trashFromExplorer(const QUrl& url, qint64 sizeBytes, const QString& name) {
    window_.trashFromExplorer(url, sizeBytes, name);
}
void MainViewHost::trashGroupFromExplorer(const QList<std::pair<QUrl, qint64>>& items, const QString& label) {
    QList<PurgeItem> batch;
    for (const auto& [url, sizeBytes] : items) batch << PurgeItem{url, sizeBytes, Paths::lastPathComponent(url.path())};
    window_.trashGroupFromExplorer(batch, label);
}
void MainViewHost::trashUnitFromExplorer(const QList<std::pair<QUrl, qint64>>& items, const QString& label,
                                         const LaunchAgentEntry& unit) {
    QList<PurgeItem> batch;
    for (const auto& [url, sizeBytes] : items) {
        // The unit's file comes first; each enable link after it carries the unit's name too, so it is
        // named with the folder that enables it ("default.target.wants/backup.service"), and a question or
        // the restore list never shows one name twice.
        const QString name = Paths::lastPathComponent(url.path());
        batch << PurgeItem{url, sizeBytes,
                           batch.isEmpty() ? name
                                           : Paths::lastPathComponent(Paths::parentPath(url.path())) + u'/' + name};
    }
    window_.trashUnitFromExplorer(batch, label, unit);
}
void MainViewHost::askToConfirm(PendingConfirmation confirmation) {
    window_.setPendingConfirmation(std::move(confirmation));
}
QString MainViewHost::trashRootPath() const {
    if (!window_.scanner()) return {};
    return PlatformTrash(window_.scanner()->environment().dataHome).trashDir();
}

QSet<QUrl> MainViewHost::purgeRefusals(const QList<QUrl>& urls) const {
    return window_.scanner() ? window_.scanner()->purgeRefusals(urls) : QSet<QUrl>{};
}

std::optional<QUrl> MainViewHost::quickLookURL() const { return window_.state().qlURL; }
void MainViewHost::setQuickLookURL(std::optional<QUrl> url) {
    window_.setState(&MainViewState::qlURL, std::move(url));
}
InlineMediaPlayer* MainViewHost::avPlayer() const { return window_.avPlayer(); }

std::optional<QImage> MainViewHost::thumbnail(const QString& path) const {
    const auto found = window_.state().thumbnails.constFind(path);
    if (found == window_.state().thumbnails.constEnd()) return std::nullopt;
    return *found;
}

void MainViewHost::generateThumbnail(const QUrl& url) {
    const QString path = url.toLocalFile();
    if (path.isEmpty() || window_.state().thumbnails.contains(path)) return;
    // Nothing is recorded about a request in flight; a failure stores nothing, so the next showing asks again.
    Thumbnails::requestThumbnail(path, this, [this, path](const std::optional<QImage>& image) {
        if (!image) return;
        QHash<QString, QImage> thumbnails = window_.state().thumbnails;
        thumbnails.insert(path, *image);
        window_.setState(&MainViewState::thumbnails, thumbnails);
    });
}

namespace {

// Wires the banner's buttons and keeps its language and Undo count in step, from when it is built.
void wireFeedbackBanner(MainViewHost* host, FeedbackBanner* banner) {
    const auto followHistory = [host, banner] {
        const StorageScanner* scanner = host->scanner();
        banner->setUndoCount(scanner ? int(scanner->recentPurgeRecords().size()) : 0);
    };
    const auto follow = [host, banner, followHistory] {
        banner->setLanguage(host->language());
        followHistory();
    };
    for (auto signal :
         {&WorkspaceHost::scannerReady, &WorkspaceHost::languageChanged, &WorkspaceHost::appearanceChanged}) {
        QObject::connect(host, signal, banner, follow);
    }
    // The banner's Undo follows the history.
    const auto followHistoryOf = [banner, followHistory](StorageScanner* scanner) {
        if (scanner) followScanner(*scanner, ScannerConcern::history, banner, followHistory);
    };
    QObject::connect(host, &WorkspaceHost::scannerReady, banner,
                     [host, followHistoryOf] { followHistoryOf(host->scanner()); });
    followHistoryOf(host->scanner());
    QObject::connect(banner, &FeedbackBanner::rescanRequested, host, [host] { host->startScan(); });
    QObject::connect(banner, &FeedbackBanner::undoRequested, host, [host] {
        if (host->scanner()) host->scanner()->restoreAllRecentPurges();
    });
    QObject::connect(banner, &FeedbackBanner::dismissRequested, host, [host] {
        if (host->scanner()) host->scanner()->dismissBanner();
    });
    follow();
}

}  // namespace

MainViewHost* installWorkspaceViews(MainView& window, QWidget* purgeOverlayLayer) {
    auto* host = new MainViewHost(window);
    MainDesktopShell* shell = window.shell();
    // Each workspace is built when it is first shown.
    shell->setWorkspaceFactory(Workspace::oneClickSafe, [host](QWidget* parent) { return new SafeCachesWorkspace(*host, parent); });
    shell->setWorkspaceFactory(Workspace::devAndDuplicates, [host](QWidget* parent) { return new DevAndDuplicatesWorkspace(*host, parent); });
    shell->setWorkspaceFactory(Workspace::largeMedia, [host](QWidget* parent) { return new LargeMediaWorkspace(*host, parent); });
    shell->setWorkspaceFactory(Workspace::explorer, [host](QWidget* parent) { return new ExplorerWorkspaceView(*host, parent); });
    shell->setWorkspaceFactory(Workspace::appSlimming, [host, &window](QWidget* parent) {
        auto* apps = new AppSlimmingWorkspace(*host, parent);
        apps->bannerSlot()->addWidget(new ApplicationsGrantBanner(window.windowModel()));
        return apps;
    });
    shell->inspectorColumn()->addWidget(new InspectorPanel(*host));
    new QuickLookPreviewWindow(*host, &window);

    auto* overlayLayout = new QVBoxLayout(purgeOverlayLayer);
    overlayLayout->setContentsMargins(0, 0, 0, 0);
    auto* overlay = new PurgeOverlay(purgeOverlayLayer);
    overlayLayout->addWidget(overlay);

    // The purge card follows each item of a running purge.
    const auto followProgress = [host, overlay] {
        if (const StorageScanner* scanner = host->scanner()) {
            overlay->setProgress(scanner->purgeProcessedCount(), scanner->purgeTotalCount(),
                                 scanner->purgeFreedSoFarBytes(), scanner->purgeCurrentItemName(), host->language(),
                                 host->palette(),
                                 scanner->cleaningWorkKind() == StorageScanner::CleaningWorkKind::restore);
        }
    };
    for (auto signal : {&WorkspaceHost::scannerReady, &WorkspaceHost::languageChanged,
                        &WorkspaceHost::appearanceChanged, &WorkspaceHost::purgeProgressChanged}) {
        QObject::connect(host, signal, overlay, followProgress);
    }
    followProgress();
    // The banner over the workspaces is built when it first shows.
    shell->setBannerWiring([host](FeedbackBanner* banner) { wireFeedbackBanner(host, banner); });
    return host;
}
