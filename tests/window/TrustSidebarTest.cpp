#include <gtest/gtest.h>

#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "EventLoopWait.h"
#include "QStringPrinting.h"
#include "WindowWorld.h"
#include "core/ignore/IgnoreListManager.h"
#include "core/text/DiskFormat.h"
#include "explorer/model/ExplorerModel.h"
#include "language/AppSettings.h"
#include "window/MainView.h"
#include "window/MainDesktopShell.h"
#include "window/access/AccessStatusRow.h"
#include "window/access/OnboardingOverlay.h"
#include "appearance/Animations.h"
#include "window/sidebar/SafetyWhiteListPopover.h"
#include "window/sidebar/SidebarPieces.h"
#include "window/sidebar/SidebarStatusBlock.h"
#include "window/sidebar/SidebarTab.h"
#include "window/sidebar/TrustSidebar.h"
#include "ScannerTestAccess.h"

using namespace WindowTest;

namespace {

constexpr qint64 MiB = 1'048'576;

TrustSidebar* sidebarOf(MainView& window) { return window.findChild<TrustSidebar*>(); }

// Leaves the shared ignore list empty for the next test.
struct IgnoreListScope {
    IgnoreListManager& list = IgnoreListManager::shared();
    IgnoreListScope() { list.reloadFromStorage(); }
    ~IgnoreListScope() { list.resetAll(); }
};

}  // namespace

// The explorer's badge is its own total or nothing: the volume's used space never stands in for it.
TEST(TrustSidebar, ExplorerBadgeWaitsForTheExplorersFirstListing) {
    WindowWorld world;
    world.home.writeFile("junk.bin", 2 * MiB, 'j');
    MainView window(world.environment());
    showAndScan(window);
    TrustSidebar* sidebar = sidebarOf(window);
    ASSERT_NE(sidebar, nullptr);
    ASSERT_GT(window.scanner()->overview().usedBytes(), 0);
    EXPECT_EQ(sidebar->tab(Workspace::explorer)->badgeText(), QString());

    window.setState(&MainViewState::selectedWorkspace, Workspace::explorer);
    ASSERT_TRUE(spinUntil([&] { return window.explorer() && window.explorer()->hasMeasured(); }));
    EXPECT_TRUE(spinUntil([&] {
        return sidebar->tab(Workspace::explorer)->badgeText() ==
               DiskFormat::shortGB(window.explorer()->currentTotalBytes());
    }));
}

TEST(TrustSidebar, TabsShowLiveBadgesAndAClickSelectsTheWorkspaceAndItsFirstItem) {
    WindowWorld world;
    world.home.writeFile("Library/Caches/Google/Chrome/Default/Cache/data_1", 2 * MiB, 'c');
    MainView window(world.environment());
    showAndScan(window);
    TrustSidebar* sidebar = sidebarOf(window);
    ASSERT_NE(sidebar, nullptr);
    StorageScanner& scanner = *window.scanner();
    ASSERT_FALSE(scanner.ruleCards().isEmpty());

    EXPECT_EQ(sidebar->tab(Workspace::appSlimming)->badgeText(),
              QString::number(scanner.installedApps().size()));
    EXPECT_EQ(sidebar->tab(Workspace::oneClickSafe)->badgeText(),
              DiskFormat::shortGB(scanner.totalScannedSafeBytes()));
    EXPECT_EQ(sidebar->tab(Workspace::oneClickSafe)->titleText(),
              title(Workspace::oneClickSafe, WindowTexts{window.language()}));

    QTest::mouseClick(sidebar->tab(Workspace::devAndDuplicates), Qt::LeftButton);
    EXPECT_EQ(window.state().selectedWorkspace, Workspace::devAndDuplicates);
    EXPECT_TRUE(sidebar->tab(Workspace::devAndDuplicates)->isSelected());
    EXPECT_FALSE(sidebar->tab(Workspace::oneClickSafe)->isSelected());

    // A click on the tab already selected moves the inspector back to its first item.
    QTest::mouseClick(sidebar->tab(Workspace::oneClickSafe), Qt::LeftButton);
    window.setState(&MainViewState::inspectedItem, std::optional<InspectedItem>());
    QTest::mouseClick(sidebar->tab(Workspace::oneClickSafe), Qt::LeftButton);
    EXPECT_EQ(window.state().selectedWorkspace, Workspace::oneClickSafe);
    ASSERT_TRUE(window.state().inspectedItem);
    EXPECT_EQ(*window.state().inspectedItem, InspectedItem{scanner.ruleCards().first()});
}

TEST(TrustSidebar, TabTitlesFollowTheLanguage) {
    WindowWorld world;
    MainView window(world.environment());
    TrustSidebar* sidebar = sidebarOf(window);
    for (const char* raw : {"en", "zh-Hans", "zh-Hant", "ja"}) {
        AppSettings::shared().setLanguageRaw(QString::fromLatin1(raw));
        for (Workspace workspace : {Workspace::oneClickSafe, Workspace::explorer}) {
            EXPECT_EQ(sidebar->tab(workspace)->titleText(), title(workspace, WindowTexts{window.language()})) << raw;
        }
    }
    AppSettings::shared().setLanguageRaw(QStringLiteral("system"));
}

TEST(TrustSidebar, SafetyPopoverListsIgnoredPathsAndRemovesTheStoredOne) {
    WindowWorld world;
    IgnoreListScope ignore;
    const QString home = world.home.home();
    // The second path lies in another user's home whose name begins with this home's name.
    const QString inside = home + "/Projects/old";
    const QString neighbour = home + "ice/Downloads";
    const QString outside = QStringLiteral("/srv") + home + "/data";
    ignore.list.addIgnoredBatch({QUrl::fromLocalFile(outside), QUrl::fromLocalFile(neighbour), QUrl::fromLocalFile(inside)});
    MainView window(world.environment());
    showAndScan(window);
    TrustSidebar* sidebar = sidebarOf(window);
    EXPECT_EQ(sidebar->safetyTitleText(), "Ignore List (3)");

    QTest::mouseClick(sidebar->safetyButton(), Qt::LeftButton);
    ASSERT_TRUE(window.state().showSafetyPopover);
    SafetyWhiteListPopover* popover = sidebar->safetyPopover();
    ASSERT_NE(popover, nullptr);
    ASSERT_TRUE(popover->isVisible());
    EXPECT_EQ(popover->shownPaths(), QStringList({outside, neighbour, "~/Projects/old"}));
    EXPECT_TRUE(popover->resetButton()->isVisible());
    EXPECT_FALSE(popover->emptyListLabel()->isVisible());

    // Remove passes the stored path, which leaves the list, the store and the popover.
    QPushButton* remove = popover->removeButton(inside);
    ASSERT_NE(remove, nullptr);
    remove->click();
    EXPECT_EQ(ignore.list.ignoredPaths(), QStringList({outside, neighbour}));
    EXPECT_EQ(IgnoreListManager().ignoredPaths(), QStringList({outside, neighbour}));
    EXPECT_EQ(popover->shownPaths(), QStringList({outside, neighbour}));
    EXPECT_EQ(sidebar->safetyTitleText(), "Ignore List (2)");

    popover->resetButton()->click();
    EXPECT_TRUE(ignore.list.ignoredPaths().isEmpty());
    EXPECT_TRUE(popover->isVisible());
    EXPECT_FALSE(popover->resetButton()->isVisible());
    EXPECT_TRUE(popover->emptyListLabel()->isVisible());
    EXPECT_EQ(sidebar->safetyTitleText(), "Safety & Ignore List");

    // Closing the popover (as a click outside does) clears the window's flag.
    popover->close();
    EXPECT_FALSE(window.state().showSafetyPopover);
}

TEST(TrustSidebar, GaugeShowsTheTrashAndEmptyTrashOnlyAsksTheWindow) {
    WindowWorld world;
    MainView window(world.environment());
    showAndScan(window);
    SidebarStatusBlock* status = sidebarOf(window)->statusBlock();
    StorageScanner& scanner = *window.scanner();
    DiskOverview overview = scanner.overview();
    overview.totalBytes = 100'000'000'000;
    overview.availableBytes = 25'000'000'000;
    overview.trashBytes = 0;
    ScannerTestAccess(scanner).setOverview(overview);
    EXPECT_EQ(status->freeLabel()->text(), "Free 25.0 GB");
    EXPECT_EQ(status->figureLabel()->text(), "Total 100.0 GB");
    EXPECT_FALSE(status->emptyTrashButton()->isVisibleTo(status));
    EXPECT_FALSE(status->fullDiskAccessRow()->isVisibleTo(status));
    EXPECT_FALSE(status->accessStatusRow()->isVisibleTo(status));

    overview.trashBytes = 3'000'000'000;
    ScannerTestAccess(scanner).setOverview(overview);
    ScannerTestAccess(scanner).setSessionTotalFreedBytes(1'230'000);
    EXPECT_EQ(status->trashLabel()->text(), "Trash: 3.0 GB");
    EXPECT_EQ(status->figureLabel()->text(), "\u2728 Freed 1.2 MB");
    ASSERT_TRUE(status->emptyTrashButton()->isVisibleTo(status));
    status->emptyTrashButton()->click();
    EXPECT_TRUE(window.state().showEmptyTrashConfirm);
    QMessageBox* dialog = window.findChild<QMessageBox*>();
    ASSERT_NE(dialog, nullptr);
    dialog->reject();
    EXPECT_TRUE(spinUntil([&] { return !window.state().showEmptyTrashConfirm; }));
}

TEST(TrustSidebar, MissingFullDiskAccessShowsTheInvitation) {
    WindowWorld world;
    world.fullDiskAccess = false;
    world.access->refreshFullDiskAccessStatus();
    MainView window(world.environment());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    SidebarStatusBlock* status = sidebarOf(window)->statusBlock();
    EXPECT_TRUE(status->fullDiskAccessRow()->isVisibleTo(status));
    world.fullDiskAccess = true;
    world.access->refreshFullDiskAccessStatus();
    EXPECT_FALSE(status->fullDiskAccessRow()->isVisibleTo(status));
}

// A sandboxed run without a home grant: the overlay covers the window until the panel grants a folder.
TEST(OnboardingOverlay, CoversTheWindowUntilTheHomeFolderIsGranted) {
    Animations::setEnabled(false);  // the overlay's end state, without its entrance
    qputenv("APP_SANDBOX_CONTAINER_ID", "test");
    QList<FolderPickerRequest> requests;
    std::optional<QUrl> answer;
    WindowWorld world([&](SandboxAccessEnvironment& env) {
        env.isSandboxed = qEnvironmentVariableIsSet("APP_SANDBOX_CONTAINER_ID");
        env.picker = [&](const FolderPickerRequest& request) {
            requests << request;
            return answer;
        };
    });
    qunsetenv("APP_SANDBOX_CONTAINER_ID");
    ASSERT_TRUE(world.access->isSandboxed());
    ASSERT_FALSE(world.access->homeGranted());

    MainView window(world.environment());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    OnboardingOverlay* overlay = window.findChild<OnboardingOverlay*>();
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->mapTo(&window, QPoint(0, 0)).x(), 0);
    EXPECT_EQ(overlay->width(), window.width());
    EXPECT_FALSE(window.shell()->isEnabled());
    EXPECT_FALSE(overlay->showsStaleNotice());

    // Cancelled: the overlay stays as it was.
    QTest::mouseClick(overlay->grantButton(), Qt::LeftButton);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].startFolder, world.access->realHomeURL());
    EXPECT_EQ(requests[0].prompt, "Grant Access");
    EXPECT_TRUE(requests[0].message.contains("\"" + Paths::lastPathComponent(world.home.home()) + "\""));
    EXPECT_TRUE(overlay->isVisible());

    // Return presses the button too; this time the home folder is granted.
    answer = world.access->realHomeURL();
    QTest::keyClick(overlay, Qt::Key_Return);
    ASSERT_EQ(requests.size(), 2);
    EXPECT_TRUE(world.access->homeGranted());
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_TRUE(window.shell()->isEnabled());

    SidebarStatusBlock* status = sidebarOf(window)->statusBlock();
    AccessStatusRow* row = status->accessStatusRow();
    ASSERT_TRUE(row->isVisibleTo(status));
    EXPECT_EQ(row->text(), "Access \u00B7 " + Paths::lastPathComponent(world.home.home()));
    EXPECT_FALSE(status->fullDiskAccessRow()->isVisibleTo(status));

    // Revoking everything brings the overlay back.
    row->revokeAction()->trigger();
    EXPECT_FALSE(world.access->homeGranted());
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_FALSE(row->isVisibleTo(status));
    spinUntil([&] { return !window.scanner()->isScanning(); }, 120000);
}

TEST(AccessStatusRow, ApplicationsItemGrantsOnceAndThenShowsTheCheck) {
    QList<FolderPickerRequest> requests;
    std::optional<QUrl> answer;
    WindowWorld world([&](SandboxAccessEnvironment& env) {
        env.isSandboxed = true;
        env.picker = [&](const FolderPickerRequest& request) {
            requests << request;
            return answer;
        };
    });
    answer = Paths::fileUrl(world.home.path("Documents"));
    world.access->requestAccess(SandboxScope::home, {}, {});
    ASSERT_TRUE(world.access->homeGranted());
    MainView window(world.environment());
    showAndScan(window);
    AccessStatusRow* row = sidebarOf(window)->statusBlock()->accessStatusRow();
    EXPECT_EQ(row->text(), "Partial \u00B7 Documents");
    EXPECT_TRUE(row->applicationsAction()->isEnabled());

    answer = world.access->applicationsURL();
    row->applicationsAction()->trigger();
    EXPECT_EQ(requests.last().prompt, "Grant Access");
    EXPECT_TRUE(world.access->applicationsGranted());
    emit row->menu()->aboutToShow();
    EXPECT_EQ(row->applicationsAction()->text(), "✓ Applications folder granted");
    EXPECT_FALSE(row->applicationsAction()->isEnabled());
    spinUntil([&] { return !window.scanner()->isScanning(); }, 120000);
}

// A sandboxed full uninstall without the Applications grant asks for the folder after the user
// confirms; a cancelled panel removes nothing.
TEST(ApplicationsGate, AFullUninstallAsksForTheApplicationsFolderFirst) {
    qputenv("APP_SANDBOX_CONTAINER_ID", "test");
    QList<FolderPickerRequest> requests;
    std::optional<QUrl> answer;
    WindowWorld world([&](SandboxAccessEnvironment& env) {
        env.isSandboxed = qEnvironmentVariableIsSet("APP_SANDBOX_CONTAINER_ID");
        env.picker = [&](const FolderPickerRequest& request) {
            requests << request;
            return answer;
        };
    });
    qunsetenv("APP_SANDBOX_CONTAINER_ID");
    const QString bundle = world.home.makeAppBundle("Applications/Editor.app", "com.example.editor", "Editor");
    answer = world.access->realHomeURL();
    world.access->requestAccess(SandboxScope::home, {}, {});
    ASSERT_TRUE(world.access->homeGranted());
    ASSERT_FALSE(world.access->applicationsGranted());

    MainView window(world.environment());
    showAndScan(window);
    InstalledAppItem app;
    app.id = bundle;
    app.appURL = QUrl::fromLocalFile(bundle);
    app.name = QStringLiteral("Editor");
    app.appSizeBytes = 8192;
    app.isSelected = true;
    ScannerTestAccess(*window.scanner()).setInstalledApps({app});
    window.setState(&MainViewState::selectedWorkspace, Workspace::appSlimming);
    window.setState(&MainViewState::appSlimmingOnlyCache, false);

    const qsizetype asked = requests.size();
    answer.reset();  // the user cancels the folder panel
    window.triggerPrimaryCleanAction();
    ASSERT_TRUE(window.state().pendingConfirmation);  // a full uninstall always asks first
    const std::function<void()> confirm = window.state().pendingConfirmation->action;
    window.setPendingConfirmation(std::nullopt);
    confirm();
    ASSERT_EQ(requests.size(), asked + 1);
    EXPECT_EQ(requests.last().startFolder, world.access->applicationsURL());
    EXPECT_FALSE(window.scanner()->isPurgingAnimation());
    spinFor(50);
    EXPECT_TRUE(QFileInfo::exists(bundle));
    spinUntil([&] { return !window.scanner()->isScanning(); }, 120000);
}

// The onboarding grows from 0.98 of the window while it fades in; with the animations switch off it
// covers the whole window at once.
TEST(OnboardingOverlay, GrowsFromNearlyFullSizeAndFillsTheWindowAtOnceWithAnimationsOff) {
    for (const bool animated : {false, true}) {
        WindowWorld world([](SandboxAccessEnvironment& env) { env.isSandboxed = true; });
        ASSERT_FALSE(world.access->homeGranted());
        Animations::setEnabled(animated);
        MainView window(world.environment());
        window.resize(1200, 800);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        OnboardingOverlay* overlay = window.findChild<OnboardingOverlay*>();
        ASSERT_NE(overlay, nullptr);
        if (animated) {
            EXPECT_LT(overlay->width(), window.width()) << "starts smaller than the window";
            EXPECT_GE(overlay->width(), qFloor(window.width() * 0.98) - 1);
        } else {
            EXPECT_EQ(overlay->width(), window.width());
            EXPECT_EQ(overlay->height(), window.centralWidget()->height());
        }
        Animations::setEnabled(false);
    }
}
