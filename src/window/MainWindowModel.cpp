#include "window/MainWindowModel.h"

#include "core/access/SandboxAccessManager.h"
#include "explorer/model/ExplorerModel.h"
#include "language/AppSettings.h"
#include "scanner/FollowScanner.h"
#include "scanner/StorageScanner.h"
#include "window/MainView.h"

namespace {

bool MainViewState::*popoverFlag(WindowPopover popover) {
    switch (popover) {
        case WindowPopover::safety: return &MainViewState::showSafetyPopover;
        case WindowPopover::restoreHistory: return &MainViewState::showRestoreHistoryPopover;
        case WindowPopover::language: return &MainViewState::showLanguageMatrixPopover;
    }
    return &MainViewState::showSafetyPopover;
}

}  // namespace

MainWindowModel::MainWindowModel(MainView& window) : WindowModel(&window), window_(window) {
    // The pieces show the workspace in view and what its clean covers, and the popovers; a new copy of the
    // inspected item, a search text or a preview is none of theirs.
    connect(&window_, &MainView::stateChanged, this, [this](StateChanges changes) {
        if (changes & (StateChange::workspace | StateChange::devSubTab | StateChange::appMode | StateChange::popovers)) {
            emit changed(WindowConcern::state);
        }
    });
    connect(&window_, &MainView::languageChanged, this, [this] { emit changed(WindowConcern::look); });
    connect(&window_, &MainView::appearanceChanged, this, [this] { emit changed(WindowConcern::look); });
    connect(&window_, &MainView::ownedObjectsReady, this, &MainWindowModel::relayOwnedObjects);
}

void MainWindowModel::relayOwnedObjects() {
    if (StorageScanner* scanner = window_.scanner()) {
        const std::pair<ScannerConcern, WindowConcern> relayed[] = {
            {ScannerConcern::overview, WindowConcern::overview},
            {ScannerConcern::scanStatus, WindowConcern::scanStatus},
            {ScannerConcern::cleaning, WindowConcern::cleaning},
            {ScannerConcern::history, WindowConcern::history},
            {ScannerConcern::settings, WindowConcern::settings},
            {ScannerConcern::results, WindowConcern::results},
            {ScannerConcern::selection, WindowConcern::selection},
        };
        for (const auto& [from, to] : relayed) {
            followScanner(*scanner, from, this, [this, concern = to] { emit changed(concern); });
        }
    }
    if (ExplorerModel* explorer = window_.explorer()) {
        connect(explorer, &ExplorerModel::nodesChanged, this, [this] { emit changed(WindowConcern::explorer); });
    }
    if (SandboxAccessManager* access = window_.access()) {
        connect(access, &SandboxAccessManager::changed, this, [this] { emit changed(WindowConcern::access); });
    }
    emit changed(WindowConcerns::fromInt(~0u));
}

StorageScanner* MainWindowModel::scanner() const { return window_.scanner(); }

AppLanguage MainWindowModel::language() const { return window_.language(); }
QString MainWindowModel::languageRaw() const { return AppSettings::shared().languageRaw(); }
bool MainWindowModel::isDawn() const { return window_.isDawn(); }
Workspace MainWindowModel::selectedWorkspace() const { return window_.state().selectedWorkspace; }
bool MainWindowModel::isPopoverShown(WindowPopover popover) const { return window_.state().*popoverFlag(popover); }

DiskOverview MainWindowModel::overview() const { return scanner() ? scanner()->overview() : DiskOverview{}; }
bool MainWindowModel::isScanning() const { return scanner() && scanner()->isScanning(); }
double MainWindowModel::scanProgress() const { return scanner() ? scanner()->scanProgress() : 0; }
qint64 MainWindowModel::scanUnreadableFolders() const { return scanner() ? scanner()->scanUnreadableFolders() : 0; }
bool MainWindowModel::isPurging() const { return scanner() && scanner()->isPurgingAnimation(); }
qint64 MainWindowModel::currentTabSelectedBytes() const { return window_.currentTabSelectedBytes(); }
qint64 MainWindowModel::masterSmartCleanBytes() const {
    return scanner() ? scanner()->totalMasterSmartCleanBytes() : 0;
}
qint64 MainWindowModel::selectedSafeBytes() const { return scanner() ? scanner()->totalSelectedSafeBytes() : 0; }
QString MainWindowModel::primaryActionButtonTitle() const { return window_.primaryActionButtonTitle(); }

ScannedTotals MainWindowModel::scannedTotals() const {
    const StorageScanner* s = scanner();
    if (!s) return {};
    return {s->totalScannedSafeBytes(), s->totalScannedBloatBytes(), s->totalScannedDuplicateBytes(),
            s->totalScannedLargeFileBytes(), s->totalScannedAppOrphanBytes()};
}

int MainWindowModel::installedAppsCount() const { return scanner() ? int(scanner()->installedApps().size()) : 0; }
qint64 MainWindowModel::sessionFreedBytes() const { return scanner() ? scanner()->sessionTotalFreedBytes() : 0; }
bool MainWindowModel::moveToTrashByDefault() const { return scanner() ? scanner()->moveToTrashByDefault() : true; }
QList<PurgeHistoryRecord> MainWindowModel::recentPurgeRecords() const {
    return scanner() ? scanner()->recentPurgeRecords() : QList<PurgeHistoryRecord>{};
}
std::optional<qint64> MainWindowModel::explorerTotalBytes() const {
    const ExplorerModel* explorer = window_.explorer();
    if (!explorer || !explorer->hasMeasured()) return std::nullopt;
    return explorer->currentTotalBytes();
}
bool MainWindowModel::explorerTotalIsLowerBound() const {
    const ExplorerModel* explorer = window_.explorer();
    return explorer && explorer->hasMeasured() && explorer->currentTotalIsLowerBound();
}

WindowAccess MainWindowModel::access() const {
    const SandboxAccessManager* manager = window_.access();
    if (!manager) return {};
    return {true,
            manager->isSandboxed(),
            manager->hasFullDiskAccess(),
            manager->homeGranted(),
            manager->coversWholeHome(),
            manager->applicationsGranted(),
            manager->bookmarkWasStale(),
            manager->grantedHomeDisplayName(),
            manager->realHomeURL().toLocalFile()};
}

UndoCommandContext MainWindowModel::undoContext() const { return window_.undoContext(); }

void MainWindowModel::showWorkspace(Workspace workspace) { window_.showWorkspace(workspace); }

void MainWindowModel::setPopoverShown(WindowPopover popover, bool shown) {
    window_.setState(popoverFlag(popover), shown);
}

void MainWindowModel::askToEmptyTrash() { window_.setState(&MainViewState::showEmptyTrashConfirm, true); }

void MainWindowModel::startScan() {
    if (StorageScanner* s = scanner()) s->startInstantScan();
}

void MainWindowModel::cancelScan() {
    if (StorageScanner* s = scanner()) s->cancelScan();
}

void MainWindowModel::chooseLanguage(const QString& languageRaw) {
    AppSettings::shared().setLanguageRaw(languageRaw);
    if (StorageScanner* s = scanner()) s->restartScanForLanguageSwitch();
}

void MainWindowModel::toggleAppearance() { AppSettings::shared().toggleAppearance(); }

void MainWindowModel::setMoveToTrashByDefault(bool on) {
    if (StorageScanner* s = scanner()) s->setMoveToTrashByDefault(on);
}

void MainWindowModel::cleanCurrentWorkspace() { window_.triggerPrimaryCleanAction(); }
void MainWindowModel::cleanEverything() { window_.triggerMasterSmartClean(); }

void MainWindowModel::restoreAll() {
    if (StorageScanner* s = scanner()) s->restoreAllRecentPurges();
}

void MainWindowModel::restoreRecord(const QString& recordID) {
    if (StorageScanner* s = scanner()) s->restoreSingleRecord(recordID);
}

void MainWindowModel::openFullDiskAccessSettings() {
    if (SandboxAccessManager* manager = window_.access()) manager->openFullDiskAccessSettings();
}

void MainWindowModel::grantHome() { window_.performHomeGrant(); }
void MainWindowModel::grantApplications() { window_.performApplicationsGrant(false); }

void MainWindowModel::revokeGrants() {
    SandboxAccessManager* manager = window_.access();
    if (!manager) return;
    // Losing home clears the results and brings the onboarding back, so it goes last.
    manager->revoke(SandboxScope::applications);
    manager->revoke(SandboxScope::home);
}

bool MainWindowModel::toggleInspectedItemPreview() { return window_.handleSpaceKey(); }

void MainWindowModel::addWindowAction(QAction* action) { window_.addAction(action); }
