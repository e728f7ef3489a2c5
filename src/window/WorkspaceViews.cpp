#include "window/WorkspaceViews.h"

#include <QVBoxLayout>

#include "core/access/SandboxAccessManager.h"
#include "platform/trash/PlatformTrash.h"
#include "scanner/MacStorageScanner.h"
#include "window/MacMainView.h"
#include "window/MainDesktopShell.h"
#include "workspaces/explorer/MacRerudOzadWorkspaceView.h"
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

MacMainViewHost::MacMainViewHost(MacMainView& window) : WorkspaceHost(&window), window_(window) {
    connect(&window_, &MacMainView::stateChanged, this, &WorkspaceHost::stateChanged);
    connect(&window_, &MacMainView::languageChanged, this, &WorkspaceHost::languageChanged);
    connect(&window_, &MacMainView::appearanceChanged, this, &WorkspaceHost::appearanceChanged);
    connect(&window_, &MacMainView::avPlayerChanged, this, &WorkspaceHost::avPlayerChanged);
    connect(&window_, &MacMainView::ownedObjectsReady, this, [this] {
        if (MacStorageScanner* scanner = window_.scanner()) {
            connect(scanner, &MacStorageScanner::changed, this, &WorkspaceHost::scannerChanged);
        }
        // The app workspace's banner follows the Applications-folder grant.
        if (SandboxAccessManager* access = window_.access()) {
            connect(access, &SandboxAccessManager::changed, this, &WorkspaceHost::stateChanged);
        }
        emit scannerReady();
    });
}

MacStorageScanner* MacMainViewHost::scanner() const { return window_.scanner(); }
AppLanguage MacMainViewHost::language() const { return window_.language(); }
bool MacMainViewHost::isDawn() const { return window_.isDawn(); }
std::optional<MacInspectedItem> MacMainViewHost::inspectedItem() const { return window_.state().inspectedItem; }
void MacMainViewHost::setInspectedItem(std::optional<MacInspectedItem> item) {
    window_.setState(&MacMainViewState::inspectedItem, std::move(item));
}
CleanCategoryFilter MacMainViewHost::selectedSafeCategory() const { return window_.state().selectedSafeCategory; }
void MacMainViewHost::setSelectedSafeCategory(CleanCategoryFilter filter) {
    window_.setState(&MacMainViewState::selectedSafeCategory, filter);
}
LargeFileCategory MacMainViewHost::selectedLargeCategory() const { return window_.state().selectedLargeCategory; }
void MacMainViewHost::setSelectedLargeCategory(LargeFileCategory category) {
    window_.setState(&MacMainViewState::selectedLargeCategory, category);
}
QString MacMainViewHost::largeFileSearchQuery() const { return window_.state().largeFileSearchQuery; }
void MacMainViewHost::setLargeFileSearchQuery(const QString& query) {
    window_.setState(&MacMainViewState::largeFileSearchQuery, query);
}
QList<SafeCacheRuleCard> MacMainViewHost::filteredSafeCards() const { return window_.filteredSafeCards(); }
QList<LargeFileItem> MacMainViewHost::filteredLargeFiles() const { return window_.filteredLargeFiles(); }

QList<ProjectBloatItem> MacMainViewHost::projectBloats() const {
    return window_.scanner() ? window_.scanner()->projectBloats() : QList<ProjectBloatItem>{};
}
QList<DuplicateFileGroup> MacMainViewHost::duplicateGroups() const {
    return window_.scanner() ? window_.scanner()->duplicateGroups() : QList<DuplicateFileGroup>{};
}
DupKeepPolicy MacMainViewHost::dupKeepPolicy() const {
    return window_.scanner() ? window_.scanner()->dupKeepPolicy() : DupKeepPolicy::preferNonDownloads;
}
int MacMainViewHost::devSubTab() const { return window_.state().devSubTab; }
void MacMainViewHost::setDevSubTab(int subTab) { window_.setState(&MacMainViewState::devSubTab, subTab); }
int MacMainViewHost::visibleDuplicateLimit() const { return window_.state().visibleDuplicateLimit; }
void MacMainViewHost::setVisibleDuplicateLimit(int limit) {
    window_.setState(&MacMainViewState::visibleDuplicateLimit, limit);
}
QList<InstalledAppItem> MacMainViewHost::installedApps() const {
    return window_.scanner() ? window_.scanner()->installedApps() : QList<InstalledAppItem>{};
}
QList<InstalledAppItem> MacMainViewHost::filteredInstalledApps() const { return window_.filteredInstalledApps(); }
bool MacMainViewHost::appSlimmingOnlyCache() const { return window_.state().appSlimmingOnlyCache; }
void MacMainViewHost::setAppSlimmingOnlyCache(bool onlyCache) {
    window_.setState(&MacMainViewState::appSlimmingOnlyCache, onlyCache);
}
QString MacMainViewHost::appSearchQuery() const { return window_.state().appSearchQuery; }
void MacMainViewHost::setAppSearchQuery(const QString& query) {
    window_.setState(&MacMainViewState::appSearchQuery, query);
}
int MacMainViewHost::appSortMode() const { return window_.state().appSortMode; }
void MacMainViewHost::setAppSortMode(int mode) { window_.setState(&MacMainViewState::appSortMode, mode); }
bool MacMainViewHost::isSandboxed() const { return window_.access() && window_.access()->isSandboxed(); }
bool MacMainViewHost::applicationsGranted() const {
    return window_.access() && window_.access()->applicationsGranted();
}

void MacMainViewHost::relayToWorkspace(VerezAzaviWorkspace workspace) {
    window_.setState(&MacMainViewState::selectedWorkspace, workspace);
    window_.selectDefaultInspectedItem(workspace);
}

void MacMainViewHost::syncInspectedItemWithLatestModel() { window_.syncInspectedItemWithLatestModel(); }
void MacMainViewHost::toggleQuickLook(const QUrl& url) { window_.toggleQuickLookFromExplorer(url); }

QString MacMainViewHost::realHomePath() const {
    if (window_.access()) return window_.access()->realHomeURL().toLocalFile();
    if (window_.scanner()) return window_.scanner()->homeURL().toLocalFile();
    return {};
}

MacRerudOzadModel* MacMainViewHost::explorer() const { return window_.rerudOzad(); }
void MacMainViewHost::trashFromExplorer(const QUrl& url, qint64 sizeBytes, const QString& name) {
    window_.trashFromExplorer(url, sizeBytes, name);
}
QString MacMainViewHost::trashRootPath() const {
    if (!window_.scanner()) return {};
    return PlatformTrash(window_.scanner()->environment().dataHome).trashDir();
}

std::optional<QUrl> MacMainViewHost::quickLookURL() const { return window_.state().qlURL; }
void MacMainViewHost::setQuickLookURL(std::optional<QUrl> url) {
    window_.setState(&MacMainViewState::qlURL, std::move(url));
}
InlineMediaPlayer* MacMainViewHost::avPlayer() const { return window_.avPlayer(); }

std::optional<QImage> MacMainViewHost::thumbnail(const QString& path) const {
    const auto found = window_.state().thumbnails.constFind(path);
    if (found == window_.state().thumbnails.constEnd()) return std::nullopt;
    return *found;
}

void MacMainViewHost::generateThumbnail(const QUrl& url) {
    const QString path = url.toLocalFile();
    if (path.isEmpty() || window_.state().thumbnails.contains(path)) return;
    // Nothing is recorded about a request in flight; a failure stores nothing, so the next showing asks again.
    Thumbnails::requestThumbnail(path, this, [this, path](const std::optional<QImage>& image) {
        if (!image) return;
        QHash<QString, QImage> thumbnails = window_.state().thumbnails;
        thumbnails.insert(path, *image);
        window_.setState(&MacMainViewState::thumbnails, thumbnails);
    });
}

MacMainViewHost* installWorkspaceViews(MacMainView& window, QWidget* purgeOverlayLayer) {
    auto* host = new MacMainViewHost(window);
    MainDesktopShell* shell = window.shell();
    shell->setWorkspaceView(VerezAzaviWorkspace::oneClickSafe, new SafeCachesWorkspace(*host));
    shell->setWorkspaceView(VerezAzaviWorkspace::devAndDuplicates, new DevAndDuplicatesWorkspace(*host));
    shell->setWorkspaceView(VerezAzaviWorkspace::largeMedia, new LargeMediaWorkspace(*host));
    shell->setWorkspaceView(VerezAzaviWorkspace::rerudOzad, new MacRerudOzadWorkspaceView(*host));
    auto* apps = new AppSlimmingWorkspace(*host);
    shell->setWorkspaceView(VerezAzaviWorkspace::appSlimming, apps);
    auto* grantBanner = new ApplicationsGrantBanner;
    apps->bannerSlot()->addWidget(grantBanner);
    QObject::connect(grantBanner, &ApplicationsGrantBanner::grantRequested, &window,
                     [&window] { window.performApplicationsGrant(false); });
    const auto lookBanner = [host, grantBanner] { grantBanner->setLook(host->palette(), host->language()); };
    QObject::connect(host, &WorkspaceHost::languageChanged, grantBanner, lookBanner);
    QObject::connect(host, &WorkspaceHost::appearanceChanged, grantBanner, lookBanner);
    lookBanner();
    shell->inspectorColumn()->addWidget(new InspectorPanel(*host));
    new QuickLookPreviewWindow(*host, &window);

    auto* overlayLayout = new QVBoxLayout(purgeOverlayLayer);
    overlayLayout->setContentsMargins(0, 0, 0, 0);
    auto* overlay = new PurgeOverlay(purgeOverlayLayer);
    overlayLayout->addWidget(overlay);

    FeedbackBanner* banner = shell->feedbackBanner();
    const auto follow = [host, banner, overlay] {
        banner->setLanguage(host->language());
        const MacStorageScanner* scanner = host->scanner();
        banner->setUndoCount(scanner ? int(scanner->recentPurgeRecords().size()) : 0);
        if (scanner) {
            overlay->setProgress(scanner->purgeProcessedCount(), scanner->purgeTotalCount(),
                                 scanner->purgeFreedSoFarBytes(), scanner->purgeCurrentItemName(), host->language(),
                                 host->palette());
        }
    };
    for (auto signal : {&WorkspaceHost::scannerReady, &WorkspaceHost::scannerChanged, &WorkspaceHost::languageChanged,
                        &WorkspaceHost::appearanceChanged}) {
        QObject::connect(host, signal, banner, follow);
    }
    QObject::connect(banner, &FeedbackBanner::rescanRequested, host, [host] {
        if (host->scanner()) host->scanner()->startInstantScan();
    });
    QObject::connect(banner, &FeedbackBanner::undoRequested, host, [host] {
        if (host->scanner()) host->scanner()->restoreAllRecentPurges();
    });
    QObject::connect(banner, &FeedbackBanner::dismissRequested, host, [host] {
        if (host->scanner()) host->scanner()->setLastPurgeBanner(std::nullopt);
    });
    follow();
    return host;
}
