#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QThreadPool>
#include <atomic>
#include <chrono>
#include <thread>

#include "EventLoopWait.h"
#include "HomeFixture.h"
#include "clean/batches/PurgeBatches.h"
#include "core/access/SandboxAccessManager.h"
#include "core/text/DiskFormat.h"
#include "explorer/model/ExplorerModel.h"
#include "language/AppSettings.h"
#include "platform/Paths.h"
#include "scanner/StorageScanner.h"
#include "scanner/ScannerTestSupport.h"
#include "window/CleanConfirmationTexts.h"
#include "window/EditMenuController.h"
#include "window/MainView.h"
#include "window/MainDesktopShell.h"
#include "window/ThemedQuestion.h"
#include "WindowWorld.h"
#include "ScannerTestAccess.h"

namespace {

using namespace ScannerTest;
using namespace WindowTest;

constexpr qint64 MiB = 1'048'576;


bool waitForScan(MainView& window) {
    return spinUntil([&] { return window.scanner() && !window.scanner()->isScanning(); }, 120000);
}

QAction* undoAction(MainView& window) {
    for (QAction* action : window.actions()) {
        if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_Z)) return action;
    }
    return nullptr;
}

}  // namespace

TEST(MainView, StartsWithTheDocumentedState) {
    WindowWorld world;
    MainView window(world.environment());
    const MainViewState& state = window.state();
    EXPECT_EQ(state.selectedWorkspace, Workspace::oneClickSafe);
    EXPECT_EQ(state.selectedSafeCategory, CleanCategoryFilter::all);
    EXPECT_EQ(state.devSubTab, 0);
    EXPECT_EQ(state.visibleDuplicateLimit, 30);
    EXPECT_EQ(state.selectedLargeCategory, LargeFileCategory::all);
    EXPECT_TRUE(state.appSlimmingOnlyCache);
    EXPECT_EQ(state.appSortMode, 0);
    EXPECT_FALSE(state.inspectedItem);
    EXPECT_FALSE(state.qlURL);
    EXPECT_FALSE(state.pendingConfirmation);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Kestrale"));
    // Nothing is made before the window is shown.
    EXPECT_EQ(window.scanner(), nullptr);
    EXPECT_EQ(window.explorer(), nullptr);
    EXPECT_EQ(AppSettings::shared().languageRaw(), QStringLiteral("system"));
    EXPECT_EQ(AppSettings::shared().appearanceRaw(), QStringLiteral("obsidian"));
    EXPECT_FALSE(window.isDawn());
    EXPECT_LE(window.minimumWidth(), 1140);
    EXPECT_LE(window.minimumHeight(), 760);
}

// First show scans, the default card is inspected, Ctrl+Z after a purge brings the item back.
TEST(MainView, FirstShowScansAndCtrlZUndoesAPurge) {
    WindowWorld world;
    world.home.writeFile("Library/Caches/Google/Chrome/Default/Cache/data_1", 2 * MiB, 'c');
    const QString film = world.home.writeFile("Movies/holiday.mov", 26 * MiB, 'm');

    MainView window(world.environment());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_NE(window.scanner(), nullptr);
    ASSERT_TRUE(waitForScan(window));
    StorageScanner& scanner = *window.scanner();
    ASSERT_FALSE(scanner.ruleCards().isEmpty());

    // The first card of the full list is inspected.
    ASSERT_TRUE(window.state().inspectedItem);
    EXPECT_EQ(*window.state().inspectedItem, InspectedItem{scanner.ruleCards().first()});
    EXPECT_FALSE(window.canTriggerUndo());
    QAction* undo = undoAction(window);
    ASSERT_NE(undo, nullptr);
    EXPECT_FALSE(undo->isEnabled());

    // The media workspace inspects its first file; the player is made for the film, paused.
    window.setState(&MainViewState::selectedWorkspace, Workspace::largeMedia);
    window.selectDefaultInspectedItem(Workspace::largeMedia);
    ASSERT_EQ(world.playersMade, QStringList({film}));
    ASSERT_NE(window.avPlayer(), nullptr);

    // Purge the film, then undo it with the keyboard.
    bool purged = false;
    scanner.trashSingleItem(QUrl::fromLocalFile(film), 26 * MiB, QStringLiteral("holiday.mov"), [&] { purged = true; });
    ASSERT_TRUE(spinUntil([&] { return purged && !scanner.isPurgingAnimation(); }, 30000));
    ASSERT_FALSE(QFileInfo::exists(film));
    ASSERT_FALSE(scanner.recentPurgeRecords().isEmpty());
    EXPECT_TRUE(window.canTriggerUndo());
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_TRUE(window.shell()->isBannerShown());

    window.activateWindow();
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(spinUntil([&] { return QFileInfo::exists(film); }, 30000));
    ASSERT_TRUE(waitForScan(window));
    QThreadPool::globalInstance()->waitForDone();
}

// The user's windows start their first scan before they are built; what it finds waits until the first
// frame is painted, so that frame does not wait on it, and comes right after.
TEST(MainView, AScanStartedBeforeTheWindowIsBuiltShowsAfterTheFirstFrame) {
    WindowWorld world;
    world.home.writeFile("Library/Caches/Google/Chrome/Default/Cache/data_1", 2 * MiB, 'c');
    MainViewEnvironment environment = world.environment();
    environment.scanWhileBuilding = true;
    MainView window(environment);
    EXPECT_EQ(window.scanner(), nullptr);
    // The whole scan ends on the workers before the window is even shown.
    QThreadPool::globalInstance()->waitForDone();

    struct FirstPaint : QObject {
        MainView& window;
        std::optional<qsizetype> cardsShown;
        explicit FirstPaint(MainView& w) : window(w) { w.installEventFilter(this); }
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint && !cardsShown && window.scanner()) {
                cardsShown = window.scanner()->ruleCards().size();
            }
            return false;
        }
    } firstPaint(window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(spinUntil([&] { return firstPaint.cardsShown.has_value(); }, 30000));
    EXPECT_EQ(*firstPaint.cardsShown, 0);
    EXPECT_TRUE(window.scanner()->isScanning());

    ASSERT_TRUE(waitForScan(window));
    EXPECT_FALSE(window.scanner()->ruleCards().isEmpty());
    EXPECT_TRUE(window.state().inspectedItem);
}

namespace {

// Counts the paints of the widgets inside `area`.
struct PaintCount : QObject {
    QWidget& area;
    int paints = 0;
    explicit PaintCount(QWidget& a) : area(a) { qApp->installEventFilter(this); }
    ~PaintCount() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            (watched == &area || area.isAncestorOf(static_cast<QWidget*>(watched)))) {
            ++paints;
        }
        return false;
    }
};

// A user's window whose first scan's last phase waits until `go` is set.
struct WindowWithAwaitedSurvey {
    WindowWorld world;
    std::shared_ptr<std::atomic<bool>> go = std::make_shared<std::atomic<bool>>(false);
    std::unique_ptr<MainView> window;

    explicit WindowWithAwaitedSurvey(int waitMs) {
        world.home.writeFile("Library/Caches/Google/Chrome/Default/Cache/data_1", 2 * MiB, 'c');
        world.adjustScanner = [go = go](StorageScannerEnvironment& environment) {
            environment.phases.scanSunburstLargeFilesAndDuplicates =
                [go, survey = environment.phases.scanSunburstLargeFilesAndDuplicates](auto&&... arguments) {
                    while (!*go) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    return survey(arguments...);
                };
        };
        MainViewEnvironment environment = world.environment();
        environment.scanWhileBuilding = true;
        environment.wholeFirstScanWaitMs = waitMs;
        window = std::make_unique<MainView>(environment);
    }
    // Shown, with the phases before the awaited one handed to the views.
    bool shownWithFirstPhases() {
        window->show();
        return QTest::qWaitForWindowExposed(window.get()) &&
               spinUntil([&] { return window->scanner() && !window->scanner()->ruleCards().isEmpty(); }, 30000);
    }
    ~WindowWithAwaitedSurvey() {
        *go = true;
        window.reset();
        QThreadPool::globalInstance()->waitForDone();
    }
};

}  // namespace

// After the first frame the scan's first phases go to the views at once, but the window paints them
// with the last one: when the scan has ended, once the time given has passed, or at once when the
// window is resized.
TEST(MainView, AFirstScanAboutToEndIsPaintedWhole) {
    {
        WindowWithAwaitedSurvey w(600'000);
        PaintCount count(*w.window->centralWidget());
        ASSERT_TRUE(w.shownWithFirstPhases());
        EXPECT_TRUE(w.window->scanner()->isScanning());
        EXPECT_TRUE(w.window->state().inspectedItem);
        const int painted = count.paints;
        EXPECT_GT(painted, 0) << "the first frame";
        spinFor(100);
        EXPECT_EQ(count.paints, painted) << "the first phases were painted before the scan's end";
        *w.go = true;
        ASSERT_TRUE(waitForScan(*w.window));
        EXPECT_TRUE(spinUntil([&] { return count.paints > painted; }, 5000)) << "not painted after the scan's end";
    }
    {
        // A window resized meanwhile is painted at once.
        WindowWithAwaitedSurvey w(600'000);
        PaintCount count(*w.window->centralWidget());
        ASSERT_TRUE(w.shownWithFirstPhases());
        const int painted = count.paints;
        w.window->resize(w.window->size() + QSize(40, 20));
        EXPECT_TRUE(spinUntil([&] { return count.paints > painted; }, 5000));
        EXPECT_TRUE(w.window->scanner()->isScanning());
    }
    {
        // A scan that goes on: the window paints again when the time given has passed.
        WindowWithAwaitedSurvey w(50);
        PaintCount count(*w.window->centralWidget());
        ASSERT_TRUE(w.shownWithFirstPhases());
        const int painted = count.paints;
        EXPECT_TRUE(spinUntil([&] { return count.paints > painted; }, 5000));
        EXPECT_TRUE(w.window->scanner()->isScanning());
    }
}

TEST(MainView, UndoIsOffWhileScanningAndTypingUndoStaysInTheField) {
    WindowWorld world;
    MainView window(world.environment());
    ASSERT_NO_FATAL_FAILURE(showAndScan(window));
    StorageScanner& scanner = *window.scanner();

    PurgeHistoryRecord record;
    record.id = QStringLiteral("r1");
    record.batchID = QUuid::createUuid();
    ScannerTestAccess(scanner).setRecentPurgeRecords({record});
    EXPECT_TRUE(window.canTriggerUndo());
    ScannerTestAccess(scanner).setIsScanning(true);
    EXPECT_FALSE(window.canTriggerUndo());
    EXPECT_FALSE(window.undoContext().canUndo);
    ScannerTestAccess(scanner).setIsScanning(false);
    ScannerTestAccess(scanner).setIsPurgingAnimation(true);
    EXPECT_FALSE(window.canTriggerUndo());
    ScannerTestAccess(scanner).setIsPurgingAnimation(false);

    // A focused text field turns the Undo item into text undo.
    auto* field = new QLineEdit(window.shell());
    field->show();
    window.activateWindow();
    field->setFocus();
    ASSERT_TRUE(spinUntil([&] { return QApplication::focusWidget() == field; }, 2000));
    EXPECT_EQ(EditMenuController::editableTextFocus(), field);
    QAction* undo = undoAction(window);
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(undo->text(), QStringLiteral("Undo"));
    EXPECT_TRUE(undo->isEnabled());
    field->setReadOnly(true);
    EXPECT_EQ(EditMenuController::editableTextFocus(), nullptr);
    QThreadPool::globalInstance()->waitForDone();
}

TEST(MainView, SpaceTogglesThePreviewTargetUnlessAConfirmationIsUp) {
    WindowWorld world;
    MainView window(world.environment());
    EXPECT_FALSE(window.handleSpaceKey());  // nothing inspected: passed on

    LargeFileItem a;
    a.id = "/a.mov";
    a.url = QUrl::fromLocalFile(a.id);
    LargeFileItem b = a;
    b.id = "/b.mov";
    b.url = QUrl::fromLocalFile(b.id);
    window.setState(&MainViewState::inspectedItem, std::optional<InspectedItem>(InspectedItem{b}));
    window.setState(&MainViewState::qlURL, std::optional<QUrl>(a.url));
    EXPECT_TRUE(window.handleSpaceKey());  // closes the preview of another file
    EXPECT_FALSE(window.state().qlURL);
    EXPECT_TRUE(window.handleSpaceKey());
    EXPECT_EQ(window.state().qlURL, b.url);

    window.toggleQuickLookFromExplorer(b.url);
    EXPECT_FALSE(window.state().qlURL);
    window.toggleQuickLookFromExplorer(a.url);
    EXPECT_EQ(window.state().qlURL, a.url);

    window.setPendingConfirmation(PendingConfirmation("t", "m", "ok", false, [] {}));
    EXPECT_FALSE(window.handleSpaceKey());
    EXPECT_EQ(window.state().qlURL, a.url);
    window.setPendingConfirmation(std::nullopt);
    window.setState(&MainViewState::showEmptyTrashConfirm, true);
    EXPECT_FALSE(window.handleSpaceKey());
    window.setState(&MainViewState::showEmptyTrashConfirm, false);
}

TEST(MainView, ConfirmingRunsTheActionOnceAndCancellingDropsIt) {
    WindowWorld world;
    MainView window(world.environment());
    int runs = 0;
    for (bool confirm : {true, false}) {
        window.setPendingConfirmation(PendingConfirmation("Title", "Message", "Go", true, [&] { ++runs; }));
        auto* dialog = window.findChild<QMessageBox*>();
        ASSERT_NE(dialog, nullptr);
        QAbstractButton* button = nullptr;
        for (QAbstractButton* b : dialog->buttons()) {
            const QMessageBox::ButtonRole role = dialog->buttonRole(b);
            if (confirm ? role == QMessageBox::DestructiveRole : role == QMessageBox::RejectRole) button = b;
        }
        ASSERT_NE(button, nullptr);
        button->click();
        spinFor(20);
        EXPECT_FALSE(window.state().pendingConfirmation);
    }
    EXPECT_EQ(runs, 1);
}

// With the Trash on, a batch that holds an item on temporary storage asks the destructive question;
// it counts what is then deleted for good apart from what goes to the Trash.
TEST(MainView, TheQuestionCountsWhatIsDeletedForGoodApartFromWhatGoesToTheTrash) {
    WindowWorld world;
    const QString kept = world.home.writeFile("Movies/holiday.mov", 26 * MiB, 'm');
    const QString scratch = world.home.writeFile("Movies/scratch/render.mov", 31 * MiB, 'r');
    world.temporaryPrefixes = {world.home.path("Movies/scratch") + "/"};
    MainView window(world.environment());
    ASSERT_NO_FATAL_FAILURE(showAndScan(window));
    ASSERT_TRUE(window.scanner()->moveToTrashByDefault());
    window.showWorkspace(Workspace::largeMedia);
    window.scanner()->setAllLargeFiles(true, LargeFileCategory::all);
    ASSERT_EQ(window.currentTabSelectedCount(), 2);

    window.triggerPrimaryCleanAction();
    ASSERT_TRUE(window.state().pendingConfirmation);
    const PendingConfirmation question = *window.state().pendingConfirmation;
    EXPECT_TRUE(question.isDestructive);
    // With KESTRALE_SHOT_DIR set, the question is saved as a PNG to look at.
    if (const QString shots = qEnvironmentVariable("KESTRALE_SHOT_DIR"); !shots.isEmpty()) {
        window.grab().save(shots + QStringLiteral("/question-partly-for-good.png"));
    }
    window.findChild<ThemedQuestion*>()->hide();
    const std::function<void()> action = question.action;
    window.setPendingConfirmation(std::nullopt);
    action();
    StorageScanner& scanner = *window.scanner();
    ASSERT_TRUE(spinUntil([&] { return !scanner.isPurgingAnimation(); }, 30000));
    EXPECT_FALSE(QFileInfo::exists(kept));
    EXPECT_FALSE(QFileInfo::exists(scratch));

    // What the purge did: the history holds what went to the Trash; the rest of the freed bytes went for good.
    const QList<PurgeHistoryRecord> records = scanner.recentPurgeRecords();
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records.first().originalURL.toLocalFile(), kept);
    const qint64 trashed = records.first().sizeBytes;
    const qint64 forGood = scanner.lastFreedBytes() - trashed;
    ASSERT_GT(forGood, 0);
    for (AppLanguage language : {AppLanguage::en, AppLanguage::zhHans, AppLanguage::zhHant, AppLanguage::ja}) {
        const CleanConfirmationTexts expected = partlyForGoodConfirmationTexts(1, forGood, 1, trashed, language);
        if (language == AppLanguage::en) {
            EXPECT_EQ(question.message.section(QStringLiteral("\n\n"), 0, 0), expected.message);
            EXPECT_EQ(question.confirmButtonTitle, expected.confirmButtonTitle);
        }
        // The deleted part comes first and names only what cannot come back.
        EXPECT_TRUE(expected.message.startsWith(cleanConfirmationTexts(false, 1, forGood, language).message));
        EXPECT_TRUE(expected.message.endsWith(cleanConfirmationTexts(true, 1, trashed, language).message));
    }
    QThreadPool::globalInstance()->waitForDone();
}

// The uninstall question names one figure for each application it lists, the same that its total
// counts and that the removal takes: the program, its caches and its data folders; an application this
// user may not remove is neither counted nor named.
TEST(MainView, TheUninstallQuestionNamesOneFigureForWhatEachRemovalTakes) {
    WindowWorld world;
    MainView window(world.environment());
    ASSERT_NO_FATAL_FAILURE(showAndScan(window));
    const auto place = [&](const QString& relative) { return QUrl::fromLocalFile(world.home.path(relative)); };
    InstalledAppItem editor;
    editor.id = world.home.path("Applications/Big-Editor.AppImage");
    editor.appURL = place("Applications/Big-Editor.AppImage");
    editor.name = QStringLiteral("Big Editor");
    editor.origin = AppOrigin::appImage;
    editor.appSizeBytes = 10'000'000;
    editor.orphanURLs = {place(".cache/big-editor")};
    editor.orphanSizeBytes = 200'000;
    editor.leftoverURLs = {place(".config/big-editor"), place(".local/share/big-editor")};
    editor.leftoverSizeBytes = 400'000;
    editor.isSelected = true;
    InstalledAppItem system = editor;
    system.id = QStringLiteral("/usr/share/applications/system-tool.desktop");
    system.appURL = QUrl::fromLocalFile(system.id);
    system.name = QStringLiteral("System Tool");
    system.origin = AppOrigin::systemPackage;
    ScannerTestAccess(*window.scanner()).setInstalledApps({editor, system});
    window.showWorkspace(Workspace::appSlimming);
    window.setState(&MainViewState::appSlimmingOnlyCache, false);

    qint64 removed = 0;
    for (const PurgeItem& item : PurgeBatches::buildAppBatch(window.scanner()->installedApps(), false).items) {
        removed += item.sizeBytes;
    }
    ASSERT_EQ(removed, 10'600'000);
    window.triggerPrimaryCleanAction();
    ASSERT_TRUE(window.state().pendingConfirmation);
    const QString figure = DiskFormat::bytes(removed);
    EXPECT_EQ(window.state().pendingConfirmation->message,
              cleanConfirmationTexts(true, 1, removed, AppLanguage::en).message + QStringLiteral("\n\n• Big Editor — ") +
                  figure);
    EXPECT_EQ(window.state().pendingConfirmation->confirmButtonTitle, QStringLiteral("Move to Trash (") + figure + u')');
    window.setPendingConfirmation(std::nullopt);
    QThreadPool::globalInstance()->waitForDone();
}

// An idle virtual environment with neither requirements.txt nor pyproject.toml is left unticked; ticked by
// hand, its clean asks first though the Trash is on, and the question names it.
TEST(MainView, ABuildFolderTheScanLeftUntickedAsksBeforeItsClean) {
    WindowWorld world;
    world.home.writeFile("Projects/tool/.venv/lib/blob", 16 * 1024 * 1024, 'v');
    world.home.writeFile("Projects/tool/main.py", 100, 'x', Date{Date::now().secondsSince2001 - 40 * 86400.0});
    world.home.setModified("Projects/tool", Date{Date::now().secondsSince2001 - 40 * 86400.0});
    MainView window(world.environment());
    ASSERT_NO_FATAL_FAILURE(showAndScan(window));
    ASSERT_TRUE(window.scanner()->moveToTrashByDefault());
    ASSERT_EQ(window.scanner()->projectBloats().size(), 1);
    const ProjectBloatItem venv = window.scanner()->projectBloats().first();
    EXPECT_FALSE(venv.isSelected);
    EXPECT_TRUE(venv.rebuildCommand.isEmpty());
    window.scanner()->toggleProjectBloat(venv.id);
    window.showWorkspace(Workspace::devAndDuplicates);
    window.setState(&MainViewState::devSubTab, 0);

    window.triggerPrimaryCleanAction();
    ASSERT_TRUE(window.state().pendingConfirmation);
    EXPECT_TRUE(window.state().pendingConfirmation->message.contains(QStringLiteral("tool/.venv")));
    window.setPendingConfirmation(std::nullopt);
    EXPECT_TRUE(QFileInfo::exists(world.home.path("Projects/tool/.venv/lib/blob")));
    QThreadPool::globalInstance()->waitForDone();
}

TEST(MainView, ExplorerDeleteWithTheTrashOffAsksFirst) {
    WindowWorld world;
    const QString doomed = world.home.writeFile("Downloads/old.iso", 64 * 1024, 'o');
    MainView window(world.environment());
    ASSERT_NO_FATAL_FAILURE(showAndScan(window));
    window.scanner()->setMoveToTrashByDefault(false);

    window.trashFromExplorer(QUrl::fromLocalFile(doomed), 64 * 1024, QStringLiteral("old.iso"));
    ASSERT_TRUE(window.state().pendingConfirmation);
    EXPECT_TRUE(window.state().pendingConfirmation->isDestructive);
    EXPECT_EQ(window.state().pendingConfirmation->title, QStringLiteral("Permanently Delete Selected Items?"));
    // The question names what it deletes, not only how many.
    EXPECT_TRUE(window.state().pendingConfirmation->message.contains(QStringLiteral("• old.iso — ")))
        << window.state().pendingConfirmation->message.toStdString();
    spinFor(50);
    EXPECT_TRUE(QFileInfo::exists(doomed));  // nothing happens before the user confirms

    window.setPendingConfirmation(std::nullopt);
    EXPECT_TRUE(QFileInfo::exists(doomed));
    QThreadPool::globalInstance()->waitForDone();
}

TEST(MainView, LeftoversOnlyModeDeselectsAppsWithoutLeftovers) {
    WindowWorld world;
    MainView window(world.environment());
    ASSERT_NO_FATAL_FAILURE(showAndScan(window));
    InstalledAppItem withLeftovers;
    withLeftovers.id = "a";
    withLeftovers.orphanSizeBytes = 10;
    withLeftovers.isSelected = true;
    InstalledAppItem bare = withLeftovers;
    bare.id = "b";
    bare.orphanSizeBytes = 0;
    ScannerTestAccess(*window.scanner()).setInstalledApps({withLeftovers, bare});

    window.setState(&MainViewState::appSlimmingOnlyCache, false);
    EXPECT_TRUE(window.scanner()->installedApps()[1].isSelected);  // switching to full mode reselects nothing
    window.setState(&MainViewState::appSlimmingOnlyCache, true);
    EXPECT_TRUE(window.scanner()->installedApps()[0].isSelected);
    EXPECT_FALSE(window.scanner()->installedApps()[1].isSelected);
    QThreadPool::globalInstance()->waitForDone();
}

TEST(MainView, RegainedFullDiskAccessRescansOnce) {
    WindowWorld world;
    world.fullDiskAccess = false;
    world.access->refreshFullDiskAccessStatus();
    MainView window(world.environment());
    ASSERT_NO_FATAL_FAILURE(showAndScan(window));
    int scansStarted = 0;
    QObject::connect(window.scanner(), &StorageScanner::scanStatusChanged, [&, was = false]() mutable {
        if (window.scanner()->isScanning() && !was) ++scansStarted;
        was = window.scanner()->isScanning();
    });
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(scansStarted, 0);  // still without access: nothing
    world.fullDiskAccess = true;
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(scansStarted, 1);
    ASSERT_TRUE(waitForScan(window));
    emit qApp->applicationStateChanged(Qt::ApplicationActive);  // no change: nothing
    EXPECT_EQ(scansStarted, 1);
    QThreadPool::globalInstance()->waitForDone();
}

TEST(MainView, ALanguageChangeReachesEveryWindow) {
    WindowWorld world;
    MainView first(world.environment());
    MainView second(world.environment());
    int firstHeard = 0;
    int secondHeard = 0;
    QObject::connect(&first, &MainView::languageChanged, [&] { ++firstHeard; });
    QObject::connect(&second, &MainView::languageChanged, [&] { ++secondHeard; });

    AppSettings::shared().setLanguageRaw(QStringLiteral("ja"));
    EXPECT_EQ(firstHeard, 1);
    EXPECT_EQ(secondHeard, 1);
    EXPECT_EQ(first.language(), AppLanguage::ja);
    EXPECT_EQ(second.editMenuTitle(), QStringLiteral("編集"));
    EXPECT_EQ(second.undoContext().menuTitle, QStringLiteral("直前のクリーンを元に戻す"));

    AppSettings::shared().setAppearanceRaw(QStringLiteral("dawn"));
    EXPECT_TRUE(first.isDawn());
    EXPECT_TRUE(second.isDawn());
    AppSettings::shared().setLanguageRaw(QStringLiteral("system"));
    AppSettings::shared().setAppearanceRaw(QStringLiteral("obsidian"));
}

// The question stands in the window itself, dims it, and answers to the keyboard: Escape cancels,
// Return presses the default (never destructive) button; the destructive button is red with white words.
TEST(MainView, TheQuestionIsTheWindowsOwnAndAnswersToTheKeyboard) {
    WindowWorld world;
    MainView window(world.environment());
    window.resize(1140, 760);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const struct {
        bool destructive;
        Qt::Key key;
        bool runs;
    } cases[] = {
        {true, Qt::Key_Escape, false},
        {true, Qt::Key_Return, false},  // Return presses Cancel beside a destructive answer
        {false, Qt::Key_Escape, false},
        {false, Qt::Key_Return, true},  // a move to the Trash can be undone: Return confirms it
    };
    for (const auto& c : cases) {
        int runs = 0;
        window.setPendingConfirmation(PendingConfirmation("Title", "Message", "Go", c.destructive, [&] { ++runs; }));
        auto* question = window.findChild<ThemedQuestion*>();
        ASSERT_NE(question, nullptr);
        EXPECT_TRUE(question->isVisible());
        EXPECT_FALSE(question->isWindow()) << "a glass card in the window, not a system box";
        EXPECT_EQ(question->parentWidget()->geometry(), window.rect()) << "the window is dimmed behind it";
        QPushButton* defaultButton = question->defaultButton();
        ASSERT_NE(defaultButton, nullptr);
        EXPECT_NE(question->buttonRole(defaultButton), QMessageBox::DestructiveRole);
        if (c.destructive) {
            auto* red = question->findChild<QPushButton*>(QStringLiteral("destructiveButton"));
            ASSERT_NE(red, nullptr);
            EXPECT_TRUE(red->styleSheet().contains(QStringLiteral("color: rgba(255,255,255,255)")));
        }
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : question, c.key);
        spinFor(20);
        EXPECT_FALSE(window.state().pendingConfirmation) << c.destructive << ' ' << c.key;
        EXPECT_EQ(runs, c.runs ? 1 : 0) << c.destructive << ' ' << c.key;
        EXPECT_EQ(window.findChild<ThemedQuestion*>(), nullptr) << "the question leaves with its answer";
    }
}

// Temporary items are deleted for good even with the Trash on: the hero's clean asks the destructive
// question first, in the window's own card, and touches nothing before the answer.
TEST(MainView, ACleanThatDeletesTemporaryItemsForGoodAsksTheDestructiveQuestionFirst) {
    WindowWorld world;
    const QString cache = world.home.writeFile("Library/Caches/Google/Chrome/Default/Cache/data_1", 2 * MiB, 'c');
    world.temporaryPrefixes = {world.home.path("Library/Caches") + "/"};
    MainView window(world.environment());
    ASSERT_NO_FATAL_FAILURE(showAndScan(window));
    ASSERT_TRUE(window.scanner()->moveToTrashByDefault());
    ASSERT_GT(window.currentTabSelectedCount(), 0);

    window.triggerPrimaryCleanAction();
    ASSERT_TRUE(window.state().pendingConfirmation);
    EXPECT_TRUE(window.state().pendingConfirmation->isDestructive);
    EXPECT_EQ(window.state().pendingConfirmation->title, QStringLiteral("Permanently Delete Selected Items?"));
    auto* question = window.findChild<ThemedQuestion*>();
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(question->isVisible());
    EXPECT_NE(question->findChild<QPushButton*>(QStringLiteral("destructiveButton")), nullptr);
    spinFor(50);
    EXPECT_TRUE(QFileInfo::exists(cache));  // nothing happens before the user confirms

    window.setPendingConfirmation(std::nullopt);
    EXPECT_TRUE(QFileInfo::exists(cache));
    QThreadPool::globalInstance()->waitForDone();
}
