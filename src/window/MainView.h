#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

#include "clean/purge/PurgeItem.h"
#include "explorer/values/LaunchAgentEntry.h"
#include "language/AppLanguage.h"
#include "window/CleanTriggerLogic.h"
#include "window/MainViewEnvironment.h"
#include "window/MainViewState.h"
#include "window/UndoCommandContext.h"

class StorageScanner;
class ExplorerModel;
class SandboxAccessManager;
class MainDesktopShell;
class AuroraBackdrop;
class ScrollBarStyler;
class EditMenuController;
class SpaceKeyFilter;
class Fader;
class QMessageBox;
class QStackedLayout;
class Palette;
class TrustSidebar;
class WindowModel;
class MainWindowModel;
class OnboardingOverlay;

// One main window: the backdrop, the three-column shell (sidebar, main column, inspector) and the
// layers over it, the window's state, and what happens on first show, on grant changes, when the
// scanner's lists change and when the application becomes active again. The scanner and the explorer
// model belong to the window and are handed out from its first show on (a user's window makes its
// scanner, and starts the first scan, before it builds itself); the access manager, the ignore list and
// the icon cache are shared by every window.
class MainView : public QMainWindow {
    Q_OBJECT

public:
    explicit MainView(MainViewEnvironment environment = MainViewEnvironment::current(),
                         QWidget* parent = nullptr);
    ~MainView() override;

    // ---- Owned and shared objects (none before the first show) ---------------------------------
    StorageScanner* scanner() const { return scanner_.get(); }
    SandboxAccessManager* access() const { return access_; }
    ExplorerModel* explorer() const { return explorer_.get(); }

    // ---- State ------------------------------------------------------------------------------------
    const MainViewState& state() const { return state_; }
    // Writes one field; a real change emits stateChanged() with what changed and runs the field's own follow-up
    // (a new inspected item rebuilds the player, leftovers-only mode deselects apps without leftovers).
    template <typename T>
    void setState(T MainViewState::*field, T value);
    void setPendingConfirmation(std::optional<PendingConfirmation> confirmation);

    // The window language (the stored choice, else the system's) and look (dark unless the stored text
    // reads as dawn), as the shared settings keep them. The window's models and hosts answer with these,
    // and their palette() follows from the look in one place (WindowLook).
    AppLanguage language() const;
    bool isDawn() const;
    // The Edit menu's own title in the window language.
    QString editMenuTitle() const;

    // ---- What the workspaces list ---------------------------------------------------------------
    QList<SafeCacheRuleCard> filteredSafeCards() const;
    QList<LargeFileItem> filteredLargeFiles() const;
    QList<InstalledAppItem> filteredInstalledApps() const;
    std::optional<QUrl> currentQuickLookURL() const;

    // ---- Inspected item and player ----------------------------------------------------------------
    void syncInspectedItemWithLatestModel();
    void selectDefaultInspectedItem(Workspace workspace);
    // The workspace in view, with its first item inspected (as its sidebar tab shows it).
    void showWorkspace(Workspace workspace);
    void syncMediaPlayerIfNeeded();
    InlineMediaPlayer* avPlayer() const { return avPlayer_.get(); }

    // ---- Undo ---------------------------------------------------------------------------------------
    // A history exists and neither a scan nor a purge runs.
    bool canTriggerUndo() const;
    // What the Edit menu's Undo shows and does for this window.
    UndoCommandContext undoContext() const;

    // ---- Preview and explorer ---------------------------------------------------------------------
    // The Space bar: toggles the preview of the inspected item's file. False when the key was not
    // taken (a dialog is up, or there is nothing to preview).
    bool handleSpaceKey();
    // The explorer asks to trash one entry; with the Trash off the user confirms first. When the purge
    // ends the explorer lists its folder again and re-reads the launch agents.
    void trashFromExplorer(const QUrl& url, qint64 sizeBytes, const QString& label);
    // The same for several items as one batch labelled `label`: one Undo brings them all back.
    void trashGroupFromExplorer(const QList<PurgeItem>& items, const QString& label);
    // A user unit's files as one batch: the unit is stopped (when it runs) only once the removal will
    // happen: after the question with the Trash off is answered yes, and when the purge's rules, the
    // running applications included, refuse none of them. While a scan, a clean or another power-tools
    // command runs, nothing starts and the power tools say so.
    void trashUnitFromExplorer(const QList<PurgeItem>& items, const QString& label, const LaunchAgentEntry& unit);
    // The explorer's preview button: closes the preview of this file, or opens it.
    void toggleQuickLookFromExplorer(const QUrl& url);

    // ---- Folder grants (sandbox only) -------------------------------------------------------------
    // Asks for the home folder in the folder panel; what follows a grant comes from the access manager.
    void performHomeGrant();

    // ---- Cleaning from the hero --------------------------------------------------------------------
    // Selected bytes and items of the workspace and sub-mode in view (none in the explorer).
    qint64 currentTabSelectedBytes() const;
    int currentTabSelectedCount() const;
    QString primaryActionButtonTitle() const;
    // The hero's clean of the workspace in view, and the clean of every selection ("Smart Clean All").
    void triggerPrimaryCleanAction();
    void triggerMasterSmartClean();
    // Runs `onConfirm` at once when the clean needs no question, else asks first (replacing any question).
    // `master`: the clean of every selection, which always asks.
    void presentCleanConfirmationIfNeeded(qint64 bytes, int count, bool master, std::function<void()> onConfirm);
    void executeDirectCleanForCurrentTab();
    // Asks for the Applications folder; once granted, runs the confirmed full uninstall when asked to.
    void performApplicationsGrant(bool thenUninstall);

    // The shell, for the views that fill its places.
    MainDesktopShell* shell() const { return shell_; }
    // What the header, hero, sidebar and popovers read and ask of this window.
    WindowModel& windowModel() const;

signals:
    // The scanner, access manager and explorer model exist (first show).
    void ownedObjectsReady();
    // Fields of state() changed; `changes` says which.
    void stateChanged(StateChanges changes);
    void avPlayerChanged();
    // The window language or appearance changed (through the settings, from any window).
    void languageChanged();
    void appearanceChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    // While paints wait for the first scan: a resize of the window or the user's hand on it paints at once.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startScanBeforeBuilding();
    void showFirstScanResults();
    void resumePaintsAfterFirstScan();
    void onFirstShow();
    void connectLifecycleHandlers();
    void onAccessChanged();
    void onApplicationActivated();
    void afterStateChange(const MainViewState& before);
    void applyAppearance();
    void applyLanguage();
    void presentCleanConfirmation();
    void presentEmptyTrashConfirmation();
    void refreshLayers();
    // After a restore or an undo: the explorer's startup list, and its folder when it shows one of `paths`.
    void followRestoredItems(const QStringList& paths);
    // The explorer's removal of `items`: asks first when any would be deleted for good. With no
    // `beforeRemoval` the removal then runs at once, whatever the purge's rules would refuse: the purge
    // itself says what it left. With one, the rules (the running applications included) are asked first:
    // when they refuse none of the items, `beforeRemoval` runs, given the removal to run when it is done;
    // when they refuse any, nothing moves and `refused` runs.
    using BeforeRemoval = std::function<void(std::function<void()> removal)>;
    void removeFromExplorer(const QList<PurgeItem>& items, const QString& label, BeforeRemoval beforeRemoval,
                            std::function<void()> refused = {});

    MainViewEnvironment environment_;
    MainViewState state_;
    std::unique_ptr<StorageScanner> scanner_;
    // Made, and scanning, before the window was built; handed to scanner_ on first show.
    std::unique_ptr<StorageScanner> earlyScanner_;
    SandboxAccessManager* access_ = nullptr;
    std::unique_ptr<ExplorerModel> explorer_;
    std::unique_ptr<InlineMediaPlayer> avPlayer_;

    QStackedLayout* layers_ = nullptr;
    AuroraBackdrop* backdrop_ = nullptr;
    ScrollBarStyler* scrollBars_ = nullptr;
    MainDesktopShell* shell_ = nullptr;
    QWidget* purgeOverlayLayer_ = nullptr;
    QWidget* onboardingLayer_ = nullptr;
    MainWindowModel* windowModel_ = nullptr;
    TrustSidebar* sidebar_ = nullptr;
    OnboardingOverlay* onboardingOverlay_ = nullptr;
    EditMenuController* editMenu_ = nullptr;
    SpaceKeyFilter* spaceKeys_ = nullptr;
    QMessageBox* cleanDialog_ = nullptr;
    QMessageBox* emptyTrashDialog_ = nullptr;
    Fader* purgeFader_ = nullptr;
    Fader* onboardingFader_ = nullptr;
    // The items of the clean being asked about, named in its question.
    QList<CleanTriggerLogic::NamedSize> pendingItems_;

    bool shownOnce_ = false;
    // While the first scan's last phase is awaited, the window's content is not repainted.
    bool paintsHeldForFirstScan_ = false;
    QMetaObject::Connection firstScanEnd_;
    bool lastHomeGranted_ = false;
    // The control that had the focus when an overlay disabled the shell, and whether it showed its ring:
    // it takes the focus back when the overlay goes.
    QPointer<QWidget> focusBeforeOverlay_;
    bool ringBeforeOverlay_ = false;
};

template <typename T>
void MainView::setState(T MainViewState::*field, T value) {
    if (state_.*field == value) return;
    const MainViewState before = state_;
    state_.*field = std::move(value);
    afterStateChange(before);
}
