#include "window/MainView.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStackedLayout>
#include <QTimer>

#include "appearance/AuroraBackdrop.h"
#include "appearance/Fader.h"
#include "appearance/FocusRing.h"
#include "appearance/Spring.h"
#include "appearance/Palette.h"
#include "appearance/ScrollBarStyle.h"
#include "clean/purge/PurgeWorker.h"
#include "core/access/SandboxAccessManager.h"
#include "core/icons/AppIconCache.h"
#include "core/ignore/IgnoreListManager.h"
#include "core/text/DiskFormat.h"
#include "explorer/model/ExplorerModel.h"
#include "explorer/model/MaintenanceCommands.h"
#include "platform/WhenFinished.h"
#include "language/AppSettings.h"
#include "language/DisplayText.h"
#include "language/Texts4.h"
#include "language/WindowTexts.h"
#include "platform/FreedMemory.h"
#include "platform/Paths.h"
#include "scanner/FollowScanner.h"
#include "scanner/StorageScanner.h"
#include "window/CleanConfirmationTexts.h"
#include "window/EditMenuController.h"
#include "window/HeroOrbitalBentoCockpit.h"
#include "window/InspectedItemSync.h"
#include "window/MainDesktopShell.h"
#include "window/SpaceKeyFilter.h"
#include "window/ThemedQuestion.h"
#include "window/TopUtilityHeaderBar.h"
#include "window/UndoMenuState.h"
#include "window/WorkspaceViews.h"
#include "window/WorkspaceFilters.h"
#include "window/access/OnboardingOverlay.h"
#include "window/sidebar/TrustSidebar.h"
#include "window/MainWindowModel.h"
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace {

// The onboarding's size as a share of the window at a step of its fade: 0.98 transparent, 1 opaque.
qreal onboardingScale(qreal opacity) { return 0.98 + 0.02 * opacity; }

constexpr int kMinimumWidth = 1140;
constexpr int kMinimumHeight = 760;

QString cancelTitle(AppLanguage language) {
    return Texts4{QStringLiteral("Cancel"), QStringLiteral("取消"), QStringLiteral("取消"), QStringLiteral("キャンセル")}
        .pick(language);
}

}  // namespace

MainView::MainView(MainViewEnvironment environment, QWidget* parent)
    : QMainWindow(parent), environment_(std::move(environment)) {
    // The shared ignore list first (it reads its stored list), then the shared icon cache.
    IgnoreListManager::shared();
    AppIconCache::shared();
    if (environment_.scanWhileBuilding) startScanBeforeBuilding();

    setWindowTitle(QStringLiteral("Kestrale"));
    // The window never opens larger than the screen it is on.
    QSize minimum(kMinimumWidth, kMinimumHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        minimum = minimum.boundedTo(screen->availableGeometry().size());
    }
    setMinimumSize(minimum);
    // Opens wide enough for the hero's clean buttons to show their whole titles, where the screen allows.
    const QSize preferred(1400, 880);
    resize(minimum.expandedTo(preferred).boundedTo(
        QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry().size() : preferred));

    windowModel_ = new MainWindowModel(*this);

    auto* central = new QWidget(this);
    layers_ = new QStackedLayout(central);
    layers_->setStackingMode(QStackedLayout::StackAll);
    backdrop_ = new AuroraBackdrop(windowModel_->palette(), central);
    // While the rest of the window is built. It fills the window under its menu bar: a picture of the
    // window's size covers it.
    backdrop_->renderAhead(size());
    shell_ = new MainDesktopShell(central);
    purgeOverlayLayer_ = new QWidget(central);
    onboardingLayer_ = new QWidget(central);
    for (QWidget* layer : {static_cast<QWidget*>(backdrop_), static_cast<QWidget*>(shell_), purgeOverlayLayer_,
                           onboardingLayer_}) {
        layers_->addWidget(layer);
    }
    // In a stack that shows every layer the current one is raised: the shell goes over the backdrop, and
    // the overlays over the shell whenever they are shown.
    layers_->setCurrentWidget(shell_);
    purgeOverlayLayer_->hide();
    onboardingLayer_->hide();
    setCentralWidget(central);

    sidebar_ = new TrustSidebar(*windowModel_, IgnoreListManager::shared(), shell_);
    shell_->sidebarColumn()->addWidget(sidebar_);
    onboardingOverlay_ = new OnboardingOverlay(*windowModel_, onboardingLayer_);
    (new QVBoxLayout(onboardingLayer_))->addWidget(onboardingOverlay_);
    onboardingLayer_->layout()->setContentsMargins(0, 0, 0, 0);

    editMenu_ = new EditMenuController(*windowModel_, *menuBar(), this);
    spaceKeys_ = new SpaceKeyFilter(*windowModel_, *this);
    shell_->headerRow()->addWidget(new TopUtilityHeaderBar(*windowModel_));
    shell_->heroRow()->addWidget(new HeroOrbitalBentoCockpit(*windowModel_));

    connect(&AppSettings::shared(), &AppSettings::languageRawChanged, this, &MainView::applyLanguage);
    connect(&AppSettings::shared(), &AppSettings::appearanceRawChanged, this, &MainView::applyAppearance);

    installWorkspaceViews(*this, purgeOverlayLayer_);
    // The overlays fade in and out (at once with the animations switch off).
    purgeFader_ = new Fader(purgeOverlayLayer_, 250);
    // The grant screen comes and goes with the grant's spring.
    onboardingFader_ = new Fader(onboardingLayer_, Spring::settleMs(0.34, 0.84), Spring::grantCurve());
    // The onboarding grows from 0.98 of the window to all of it while it fades in, and shrinks back
    // while it fades out, about its centre.
    connect(onboardingFader_, &Fader::opacityChanged, this, [this](qreal opacity) {
        // The spring's overshoot would grow it past the window: it stops at full size.
        const qreal inset = std::max(0.0, (1.0 - onboardingScale(opacity)) / 2.0);
        const int dx = qRound(onboardingLayer_->width() * inset);
        const int dy = qRound(onboardingLayer_->height() * inset);
        onboardingLayer_->layout()->setContentsMargins(dx, dy, dx, dy);
    });
    shell_->showWorkspace(state_.selectedWorkspace);
    scrollBars_ = new ScrollBarStyler(this);
    applyAppearance();
    applyLanguage();
}

MainView::~MainView() {
    // Once the window's views and lists are gone (after this destructor), their pages go back to the
    // system: the allocator would keep them for the next window.
    if (QCoreApplication* application = QCoreApplication::instance()) {
        QTimer::singleShot(0, application, [] { FreedMemory::returnToSystemSoon(); });
    }
    // The edit menu follows the application's focus, and closing the window moves the focus while the
    // base class is torn down, after this window's own members are gone: it must stop listening first.
    delete editMenu_;
    editMenu_ = nullptr;
    if (!avPlayer_) return;
    avPlayer_->pause();
    // The views let go of the player before it goes.
    const std::unique_ptr<InlineMediaPlayer> previous = std::move(avPlayer_);
    emit avPlayerChanged();
}

// ---- Language and appearance ----------------------------------------------------------------------

AppLanguage MainView::language() const { return AppSettings::shared().language(); }
WindowModel& MainView::windowModel() const { return *windowModel_; }

bool MainView::isDawn() const {
    return appearanceModeFromStored(AppSettings::shared().appearanceRaw()) == AppearanceMode::dawnQuartz;
}

void MainView::applyAppearance() {
    const Palette palette = windowModel_->palette();
    backdrop_->setAppearancePalette(palette);
    shell_->setAppearance(palette);
    if (scrollBars_) scrollBars_->setPalette(palette);
    refreshLayers();
    emit appearanceChanged();
}

void MainView::applyLanguage() {
    refreshLayers();
    emit languageChanged();
}

QString MainView::editMenuTitle() const { return ::editMenuTitle(language()); }

// ---- State ----------------------------------------------------------------------------------------

void MainView::setPendingConfirmation(std::optional<PendingConfirmation> confirmation) {
    const bool wasPending = state_.pendingConfirmation.has_value();
    state_.pendingConfirmation = std::move(confirmation);
    if (state_.pendingConfirmation || wasPending) emit stateChanged(StateChange::confirmation);
    presentCleanConfirmation();
}

void MainView::afterStateChange(const MainViewState& before) {
    const StateChanges changes = stateChangesBetween(before, state_);
    if (changes & StateChange::workspace) shell_->showWorkspace(state_.selectedWorkspace);
    if (before.showEmptyTrashConfirm != state_.showEmptyTrashConfirm) presentEmptyTrashConfirmation();
    // Switching the app workspace to leftovers only deselects the apps without leftovers.
    if (shownOnce_ && scanner_ && !before.appSlimmingOnlyCache && state_.appSlimmingOnlyCache) {
        scanner_->deselectAppsWithoutLeftovers();
    }
    if (changes) emit stateChanged(changes);
    if (changes & (StateChange::inspectedItem | StateChange::inspectedValues)) syncMediaPlayerIfNeeded();
}

// ---- Lists the workspaces show ---------------------------------------------------------------------

QList<SafeCacheRuleCard> MainView::filteredSafeCards() const {
    if (!scanner_) return {};
    return WorkspaceFilters::filteredSafeCards(scanner_->ruleCards(), state_.selectedSafeCategory);
}

QList<LargeFileItem> MainView::filteredLargeFiles() const {
    if (!scanner_) return {};
    return WorkspaceFilters::filteredLargeFiles(scanner_->largeFiles(), state_.selectedLargeCategory,
                                                state_.largeFileSearchQuery);
}

QList<InstalledAppItem> MainView::filteredInstalledApps() const {
    if (!scanner_) return {};
    return WorkspaceFilters::filteredInstalledApps(scanner_->installedApps(), state_.appSearchQuery,
                                                   state_.appSortMode);
}

std::optional<QUrl> MainView::currentQuickLookURL() const {
    return WorkspaceFilters::currentQuickLookURL(state_.inspectedItem);
}

// ---- Inspected item and player ----------------------------------------------------------------------

namespace {

InspectedItemSync::ScannerLists listsOf(const StorageScanner* scanner) {
    if (!scanner) return {};
    return {scanner->ruleCards(), scanner->projectBloats(), scanner->duplicateGroups(), scanner->largeFiles(),
            scanner->installedApps()};
}

}  // namespace

void MainView::syncInspectedItemWithLatestModel() {
    const InspectedItemSync::ScannerLists lists = listsOf(scanner_.get());
    // The filtered files (a copy of thousands of rows) are only needed when the item is gone.
    std::optional<InspectedItem> item = InspectedItemSync::refoundInspectedItem(state_.inspectedItem, lists);
    if (!item) {
        item = InspectedItemSync::defaultInspectedItem(state_.selectedWorkspace, lists, state_.devSubTab,
                                                       filteredLargeFiles());
    }
    setState(&MainViewState::inspectedItem, item);
}

void MainView::selectDefaultInspectedItem(Workspace workspace) {
    setState(&MainViewState::inspectedItem,
             InspectedItemSync::defaultInspectedItem(workspace, listsOf(scanner_.get()), state_.devSubTab,
                                                     filteredLargeFiles()));
}

void MainView::showWorkspace(Workspace workspace) {
    setState(&MainViewState::selectedWorkspace, workspace);
    selectDefaultInspectedItem(workspace);
}

void MainView::syncMediaPlayerIfNeeded() {
    if (avPlayer_) avPlayer_->pause();
    std::unique_ptr<InlineMediaPlayer> next;
    const std::optional<QString> candidate = InspectedItemSync::mediaCandidate(state_.inspectedItem);
    if (candidate && QFileInfo::exists(*candidate) && environment_.makePlayer) {
        next = environment_.makePlayer(QUrl::fromLocalFile(*candidate));
    }
    if (!next && !avPlayer_) return;
    // The views let go of the old player while it still exists.
    const std::unique_ptr<InlineMediaPlayer> previous = std::exchange(avPlayer_, std::move(next));
    emit avPlayerChanged();
}

// ---- Undo -------------------------------------------------------------------------------------------

bool MainView::canTriggerUndo() const {
    return scanner_ && !scanner_->recentPurgeRecords().isEmpty() && !scanner_->isPurgingAnimation() &&
           !scanner_->isScanning();
}

UndoCommandContext MainView::undoContext() const {
    UndoCommandContext context;
    context.canUndo = canTriggerUndo();
    context.isEditingText = false;
    context.menuTitle = undoContextMenuTitle(language());
    StorageScanner* scanner = scanner_.get();
    context.performUndo = [scanner] {
        if (scanner) scanner->undoLastPurgeCommand();
    };
    return context;
}

// ---- Preview and explorer -----------------------------------------------------------------------------

bool MainView::handleSpaceKey() {
    if (state_.pendingConfirmation || state_.showEmptyTrashConfirm) return false;
    const std::optional<QUrl> target = currentQuickLookURL();
    if (!target) return false;
    setState(&MainViewState::qlURL, state_.qlURL ? std::optional<QUrl>() : target);
    return true;
}

void MainView::toggleQuickLookFromExplorer(const QUrl& url) {
    setState(&MainViewState::qlURL, state_.qlURL == url ? std::optional<QUrl>() : std::optional<QUrl>(url));
}

void MainView::trashFromExplorer(const QUrl& url, qint64 sizeBytes, const QString& label) {
    trashGroupFromExplorer({PurgeItem{url, sizeBytes, label}}, label);
}

void MainView::trashGroupFromExplorer(const QList<PurgeItem>& items, const QString& label) {
    removeFromExplorer(items, label, {});
}

void MainView::trashUnitFromExplorer(const QList<PurgeItem>& items, const QString& label, const LaunchAgentEntry& unit) {
    if (!scanner_ || !explorer_ || items.isEmpty()) return;
    // A request that cannot start now says so, and nothing is stopped: the unit keeps running as it was.
    if (scanner_->isScanning() || scanner_->isPurgingAnimation()) {
        return explorer_->cannotRemoveUnitNow(unit, MaintenanceCommands::cleaningRunsDetail());
    }
    if (explorer_->isRunningMaintenance()) {
        return explorer_->cannotRemoveUnitNow(unit, MaintenanceCommands::anotherCommandRunsDetail());
    }
    removeFromExplorer(items, label, [this, unit](std::function<void()> removal) {
        if (!explorer_) return;
        // Anything that started meanwhile holds the removal back as it would have at the click.
        if (scanner_ && (scanner_->isScanning() || scanner_->isPurgingAnimation())) {
            return explorer_->cannotRemoveUnitNow(unit, MaintenanceCommands::cleaningRunsDetail());
        }
        explorer_->stopUserUnit(unit, std::move(removal));
    }, [this, unit] {
        // Part of a unit moved would leave it half removed (enabled without its file, or the reverse).
        if (explorer_) explorer_->cannotRemoveUnitNow(unit, MaintenanceCommands::unitKeptDetail());
    });
}

void MainView::removeFromExplorer(const QList<PurgeItem>& items, const QString& label, BeforeRemoval beforeRemoval,
                                  std::function<void()> refused) {
    if (!scanner_ || items.isEmpty()) return;
    const auto trash = [this, items, label] {
        if (!scanner_) return;
        scanner_->trashItems(items, label, [this] {
            if (!explorer_) return;
            explorer_->browseFolder(explorer_->currentRootURL());
            explorer_->refreshLaunchAgents();
        });
    };
    const auto remove = [this, items, trash, beforeRemoval, refused] {
        if (!beforeRemoval) return trash();
        // The step before the removal comes only once nothing will be refused.
        QList<QUrl> urls;
        for (const PurgeItem& item : items) urls << item.url;
        whenFinished(this, scanner_->refusalsNow(urls), [trash, beforeRemoval, refused](const QFuture<QSet<QUrl>>& done) {
            if (done.resultCount() == 0 || !done.result().isEmpty()) {
                if (refused) refused();
                return;
            }
            beforeRemoval(trash);
        });
    };
    // A permanent delete is never one click: the user confirms it like every other one. The purge decides
    // what it deletes for good (everything with the Trash off, items on temporary storage always).
    PurgeWorker::Job purge;
    purge.moveToTrash = scanner_->moveToTrashByDefault();
    purge.temporaryPrefixes = scanner_->environment().cleaning.temporaryPrefixes;
    qint64 bytes = 0;
    bool forGood = false;
    for (const PurgeItem& item : items) {
        bytes += std::max<qint64>(item.sizeBytes, 0);
        forGood = forGood || PurgeWorker::deletesForGood(item.url.path(), purge);
    }
    if (!forGood) return remove();
    const CleanConfirmationTexts texts = cleanConfirmationTexts(false, int(items.size()), bytes, language());
    // The question names what it deletes, not only how many.
    QList<std::pair<QString, qint64>> named;
    for (const PurgeItem& item : items) named.append({item.name, std::max<qint64>(item.sizeBytes, 0)});
    const QString listing = cleanItemListing(named, language());
    const QString message = listing.isEmpty() ? texts.message : texts.message + QStringLiteral("\n\n") + listing;
    setPendingConfirmation(PendingConfirmation(texts.title, message, texts.confirmButtonTitle, true, remove));
}

void MainView::followRestoredItems(const QStringList& paths) {
    if (!explorer_) return;
    // What the power tools said of these files (a unit stopped before they left) is no longer so.
    explorer_->forgetResultAbout(paths);
    // The startup list reads a few small folders on a worker: reading them again is cheap, and catches an
    // autostart entry or a user unit that came back.
    explorer_->refreshLaunchAgents();
    // A folder listing shows what lies at any depth below it (in its sizes); one not yet begun waits for
    // the workspace to come on screen.
    if (!explorer_->hasMeasured() && !explorer_->isScanningFolder()) return;
    const QString shown = explorer_->currentRootURL().toLocalFile();
    const bool listed = std::any_of(paths.cbegin(), paths.cend(),
                                    [&shown](const QString& path) { return Paths::overlaps(path, shown); });
    if (listed) explorer_->browseFolder(explorer_->currentRootURL());
}

// ---- Dialogs ------------------------------------------------------------------------------------------

void MainView::presentCleanConfirmation() {
    if (!state_.pendingConfirmation) {
        if (cleanDialog_) cleanDialog_->close();
        return;
    }
    if (cleanDialog_) {
        cleanDialog_->disconnect(this);
        cleanDialog_->close();
        cleanDialog_->deleteLater();
    }
    const PendingConfirmation& pending = *state_.pendingConfirmation;
    // The question may come from any operation; its words are shown as this desktop shows them.
    const AppLanguage lang = language();
    auto* question =
        new ThemedQuestion(this, windowModel_->palette(), lang);
    cleanDialog_ = question;
    question->setQuestion(displayText(pending.title, lang), displayText(pending.message, lang));
    QPushButton* confirm =
        question->addConfirmButton(displayText(pending.confirmButtonTitle, lang), pending.isDestructive);
    QPushButton* cancel = question->addCancelButton(cancelTitle(lang));
    const QUuid id = pending.id;
    QMessageBox* dialog = cleanDialog_;
    connect(dialog, &QMessageBox::finished, this, [this, dialog, confirm, id] {
        if (cleanDialog_ == dialog) cleanDialog_ = nullptr;
        if (!state_.pendingConfirmation || state_.pendingConfirmation->id != id) return;
        const std::function<void()> action = state_.pendingConfirmation->action;
        const bool confirmed = dialog->clickedButton() == confirm;
        setPendingConfirmation(std::nullopt);
        if (confirmed && action) action();
    });
    Q_UNUSED(cancel);
    question->ask();
}

void MainView::presentEmptyTrashConfirmation() {
    if (!state_.showEmptyTrashConfirm) {
        if (emptyTrashDialog_) emptyTrashDialog_->close();
        return;
    }
    if (emptyTrashDialog_) return;
    const AppLanguage lang = language();
    const qint64 trashBytes = scanner_ ? scanner_->overview().trashBytes : 0;
    auto* question =
        new ThemedQuestion(this, windowModel_->palette(), lang);
    emptyTrashDialog_ = question;
    const QString title = Texts4{QStringLiteral("Empty System Trash Permanently?"),
                                 QStringLiteral("确认永久清空系统回收站？"), QStringLiteral("確認永久清空系統資源回收筒？"),
                                 QStringLiteral("ゴミ箱を完全に空にしますか？")}
                              .pick(lang);
    // "macOS" and "Finder" are shown as this desktop names them.
    question->setQuestion(
        displayText(title, lang),
        displayText(Texts4{QStringLiteral("This permanently deletes ALL items currently inside your macOS Trash (including "
                              "files placed there outside Kestrale) and cannot be undone."),
               QStringLiteral("此操作将彻底删除回收站内的全部文件（含您此前在 Finder 删除的个人文件），不可撤回还原。"),
               QStringLiteral("此操作將徹底刪除資源回收筒內的全部檔案（含您此前在 Finder 刪除的個人檔案），不可撤回還原。"),
               QStringLiteral("ゴミ箱内のすべての項目が完全に消去され、元に戻すことはできません。")}
                        .pick(lang),
                    lang));
    const QString prefix = Texts4{QStringLiteral("Empty Trash Permanently ("), QStringLiteral("永久清空回收站 ("),
                                  QStringLiteral("永久清空資源回收筒 ("), QStringLiteral("完全に空にする (")}
                               .pick(lang);
    QPushButton* confirm = question->addConfirmButton(prefix + DiskFormat::bytes(trashBytes) + ")", true);
    question->addCancelButton(cancelTitle(lang));
    QMessageBox* dialog = emptyTrashDialog_;
    connect(dialog, &QMessageBox::finished, this, [this, dialog, confirm] {
        if (emptyTrashDialog_ == dialog) emptyTrashDialog_ = nullptr;
        const bool confirmed = dialog->clickedButton() == confirm;
        setState(&MainViewState::showEmptyTrashConfirm, false);
        if (confirmed && scanner_) scanner_->emptySystemTrashNow();
    });
    question->ask();
}

// ---- Lifecycle ----------------------------------------------------------------------------------------

// The walk runs on workers while this thread builds the window and paints its first frame; on a small
// home it is over by then. Its results wait until that frame is on screen.
void MainView::startScanBeforeBuilding() {
    SandboxAccessManager* access = environment_.accessManager ? environment_.accessManager() : nullptr;
    if (!environment_.makeScanner || !access || !access->homeGranted()) return;
    earlyScanner_ = environment_.makeScanner();
    earlyScanner_->holdScanResults();
    earlyScanner_->startInstantScan();
}

void MainView::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    // Results still held wait for this first frame; they come after it has been put on screen.
    if (!scanner_ || !scanner_->scanResultsHeld()) return;
    QTimer::singleShot(0, this, &MainView::showFirstScanResults);
}

// The phases that ended while the first frame was built go to the views now, while the walk goes on.
// Painting them waits for the scan's end, or a moment at most: the whole scan then shows at once, and
// its last phase does not wait for the window to paint the first ones (on a small home that painting
// took longer than the rest of the walk).
void MainView::showFirstScanResults() {
    if (!scanner_ || !scanner_->scanResultsHeld()) return;
    scanner_->releaseScanResults();
    if (!scanner_->isScanning() || paintsHeldForFirstScan_) return;
    paintsHeldForFirstScan_ = true;
    centralWidget()->setUpdatesEnabled(false);
    firstScanEnd_ = connect(scanner_.get(), &StorageScanner::scanStatusChanged, this, [this] {
        if (!scanner_->isScanning()) resumePaintsAfterFirstScan();
    });
    qApp->installEventFilter(this);
    QTimer::singleShot(environment_.wholeFirstScanWaitMs, this, &MainView::resumePaintsAfterFirstScan);
}

void MainView::resumePaintsAfterFirstScan() {
    if (!paintsHeldForFirstScan_) return;
    paintsHeldForFirstScan_ = false;
    disconnect(firstScanEnd_);
    qApp->removeEventFilter(this);
    // Repaints all of the content.
    centralWidget()->setUpdatesEnabled(true);
}

bool MainView::eventFilter(QObject* watched, QEvent* event) {
    if (paintsHeldForFirstScan_ && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this) {
        switch (event->type()) {
        // The window's own size and state only: its views lay themselves out anew meanwhile.
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            if (watched == this) resumePaintsAfterFirstScan();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
        case QEvent::Wheel: resumePaintsAfterFirstScan(); break;
        default: break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainView::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shownOnce_) return;
    shownOnce_ = true;
    onFirstShow();
}

void MainView::onFirstShow() {
    if (earlyScanner_) {
        scanner_ = std::move(earlyScanner_);
        // Should this window not be painted soon (shown minimised, say), its results still come, and
        // its first paint later holds nothing.
        QTimer::singleShot(1000, scanner_.get(), &StorageScanner::releaseScanResults);
    } else if (environment_.makeScanner) {
        scanner_ = environment_.makeScanner();
    }
    access_ = environment_.accessManager ? environment_.accessManager() : nullptr;
    explorer_ = environment_.makeExplorer ? environment_.makeExplorer() : nullptr;
    emit ownedObjectsReady();

    if (scanner_ && access_ && access_->homeGranted() && scanner_->ruleCards().isEmpty() && !scanner_->isScanning()) {
        scanner_->startInstantScan();
    }
    syncInspectedItemWithLatestModel();
    connectLifecycleHandlers();
    refreshLayers();
}

void MainView::connectLifecycleHandlers() {
    if (scanner_) {
        StorageScanner& scanner = *scanner_;
        // A change of any list the inspector can show re-picks the inspected item.
        followResultLists(scanner,
                          ResultLists(ResultList::ruleCards) | ResultList::projectBloats | ResultList::duplicateGroups |
                              ResultList::largeFiles | ResultList::installedApps,
                          this, [this] { syncInspectedItemWithLatestModel(); });
        // The purge overlay and the banner.
        followScanner(scanner, ScannerConcern::cleaning | ScannerConcern::banner, this, [this] { refreshLayers(); });
        // What came back from the Trash shows in the explorer as it shows in the results.
        connect(&scanner, &StorageScanner::itemsRestored, this, &MainView::followRestoredItems);
    }
    if (access_) {
        lastHomeGranted_ = access_->homeGranted();
        connect(access_, &SandboxAccessManager::changed, this, &MainView::onAccessChanged);
    }
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive) onApplicationActivated();
    });
}

void MainView::onAccessChanged() {
    const bool granted = access_->homeGranted();
    if (granted != lastHomeGranted_) {
        lastHomeGranted_ = granted;
        if (scanner_) {
            if (granted) {
                scanner_->startInstantScan();
            } else {
                scanner_->clearAllResults();
            }
        }
    }
    refreshLayers();
}

void MainView::onApplicationActivated() {
    if (!access_ || !scanner_) return;
    const bool hadAccess = access_->hasFullDiskAccess();
    const bool hasAccess = access_->refreshFullDiskAccessStatus();
    if (!hadAccess && hasAccess) scanner_->restartScanForLanguageSwitch();
}

void MainView::refreshLayers() {
    const bool purging = scanner_ && scanner_->isPurgingAnimation();
    const bool onboarding = access_ && access_->isSandboxed() && !access_->homeGranted();
    // Nothing under an overlay takes keys or clicks. A disabled shell lets go of the focus, so the control
    // that had it takes it back afterwards: the keyboard keeps its place through a clean or a restore.
    const bool enabled = !purging && !onboarding;
    if (!enabled && shell_->isEnabled()) {
        QWidget* focus = focusWidget();
        focusBeforeOverlay_ = focus && shell_->isAncestorOf(focus) ? focus : nullptr;
        ringBeforeOverlay_ = focus && FocusRing::shows(*focus);
    }
    shell_->setEnabled(enabled);
    if (enabled && focusBeforeOverlay_) {
        QWidget* focus = std::exchange(focusBeforeOverlay_, nullptr);
        // A control hidden meanwhile may have named a stand-in (a list being listed again, its progress row).
        QWidget* taker = focus;
        while (taker->focusProxy()) taker = taker->focusProxy();
        if (!focusWidget() && taker->isVisible() && taker->isEnabled()) {
            taker->setFocus(Qt::OtherFocusReason);
            if (ringBeforeOverlay_) FocusRing::showFromKeyboard(*taker);
        }
    }
    if (purgeFader_) purgeFader_->setShown(purging && !purgeOverlayLayer_->children().isEmpty());
    if (onboardingFader_) onboardingFader_->setShown(onboarding && !onboardingLayer_->children().isEmpty());
    purgeOverlayLayer_->raise();
    onboardingLayer_->raise();
    std::optional<QString> banner;
    bool failure = false;
    if (scanner_ && scanner_->lastPurgeBanner()) {
        const std::optional<CleaningBanner> outcome = scanner_->lastCleaningBanner();
        banner = WindowTexts{language()}.localizeBanner(*scanner_->lastPurgeBanner(), scanner_->lastFreedBytes(), outcome,
                                                        scanner_->lastBannerNotes());
        failure = outcome && outcome->category() == CleaningBanner::Category::failure;
    }
    shell_->setBanner(banner, failure);
}
