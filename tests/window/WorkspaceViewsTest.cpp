#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include "appearance/Animations.h"
#include "EventLoopWait.h"
#include "QStringPrinting.h"
#include "WindowWorld.h"
#include "core/ignore/IgnoreListManager.h"
#include "language/AppSettings.h"
#include "window/MainDesktopShell.h"
#include "window/WorkspaceViews.h"
#include "workspaces/media/LargeFileRows.h"
#include "workspaces/media/LargeMediaWorkspace.h"
#include "workspaces/safe/SafeCachesWorkspace.h"
#include "PaintedRows.h"
#include "workspaces/shared/CategoryChip.h"
#include "workspaces/shared/ContextMenus.h"
#include "workspaces/shared/ElidedLabel.h"
#include "workspaces/shared/EmptyStateRelayCard.h"
#include "workspaces/shared/FeedbackBanner.h"
#include "workspaces/shared/WorkspaceRowList.h"
#include "workspaces/shared/PurgeOverlay.h"
#include "workspaces/shared/ScanProgressCard.h"
#include "workspaces/shared/SearchCapsule.h"
#include "workspaces/shared/SelectAllButton.h"
#include "workspaces/shared/WorkspaceHeader.h"
#include "ScannerTestAccess.h"

namespace {

using namespace ScannerTest;
using namespace WindowTest;

constexpr qint64 MiB = 1'048'576;

// A shown window on a scanned fixture home with two caches and three large files.
struct ScannedWindow {
    WindowWorld world;
    std::unique_ptr<MainView> window;

    ScannedWindow() {
        world.home.writeFile("Library/Caches/Google/Chrome/Default/Cache/data_1", 2 * MiB, 'c');
        world.home.writeFile("Library/Caches/com.spotify.client/Data/blob", 3 * MiB, 's');
        world.home.writeFile("Movies/holiday.mov", 26 * MiB, 'm');
        world.home.writeFile("Downloads/setup.iso", 30 * MiB, 'i');
        world.home.writeFile("Documents/model.gguf", 28 * MiB, 'g');
        window = std::make_unique<MainView>(world.environment());
        window->resize(1400, 880);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        EXPECT_TRUE(spinUntil([&] { return scanner() && !scanner()->isScanning(); }, 120000));
    }
    StorageScanner* scanner() const { return window->scanner(); }
    SafeCachesWorkspace* safe() const {
        return qobject_cast<SafeCachesWorkspace*>(window->shell()->workspaceView(Workspace::oneClickSafe));
    }
    // Brought into view first: a workspace that is not in view catches up only when it is shown.
    LargeMediaWorkspace* media() const {
        window->setState(&MainViewState::selectedWorkspace, Workspace::largeMedia);
        return qobject_cast<LargeMediaWorkspace*>(window->shell()->workspaceView(Workspace::largeMedia));
    }
    MainViewHost* host() const { return window->findChild<MainViewHost*>(); }
};

}  // namespace

TEST(SafeCachesWorkspaceView, TickingACardAndSelectAllUpdateTheScannerAndTotal) {
    ScannedWindow w;
    SafeCachesWorkspace* safe = w.safe();
    ASSERT_NE(safe, nullptr);
    StorageScanner& scanner = *w.scanner();
    ASSERT_FALSE(scanner.ruleCards().isEmpty());
    EXPECT_TRUE(safe->chipStrip()->isVisibleTo(safe));
    EXPECT_TRUE(safe->header()->selectAllButton()->isVisibleTo(safe));
    EXPECT_EQ(safe->header()->title(), QStringLiteral("Zero-Risk System & App Cache"));
    EXPECT_FALSE(safe->relayCard()->isVisibleTo(safe));
    ASSERT_EQ(safe->rowList()->count(), scanner.ruleCards().size());

    const PaintedRow row = paintedRow(safe->rowList(), 0);
    ASSERT_TRUE(row);
    const qint64 before = scanner.totalSelectedSafeBytes();
    const bool ticked = row.isChecked();
    row.clickCheckBox();
    QCoreApplication::processEvents();
    EXPECT_NE(scanner.ruleCards().first().isPartiallySelected(), ticked);
    EXPECT_NE(scanner.totalSelectedSafeBytes(), before);

    // Select all, then clear all.
    const bool all = scanner.areAllSafeItemsSelected();
    safe->header()->selectAllButton()->click();
    QCoreApplication::processEvents();
    EXPECT_NE(scanner.areAllSafeItemsSelected(), all);
    EXPECT_EQ(safe->header()->selectAllButton()->allChecked(), scanner.areAllSafeItemsSelected());
    if (scanner.areAllSafeItemsSelected()) {
        safe->header()->selectAllButton()->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(scanner.totalSelectedSafeBytes(), 0);
    }

    // A row tap inspects its card.
    const PaintedRow second = paintedRow(safe->rowList(), int(scanner.ruleCards().size()) - 1);
    ASSERT_TRUE(second);
    second.click();
    ASSERT_TRUE(w.window->state().inspectedItem);
    EXPECT_EQ(w.window->state().inspectedItem->id(), scanner.ruleCards().last().id);
}

TEST(SafeCachesWorkspaceView, EmptyFilterShowsTheScanningOrRelayCard) {
    ScannedWindow w;
    SafeCachesWorkspace* safe = w.safe();
    StorageScanner& scanner = *w.scanner();

    // A chip with no card keeps the inspected item; the strip and select-all stay.
    const QList<SafeCacheRuleCard> cards = scanner.ruleCards();
    QList<SafeCacheRuleCard> one = {cards.first()};
    one.first().category = CleanCategoryFilter::browserOffice;
    ScannerTestAccess(scanner).setRuleCards(one);
    const std::optional<InspectedItem> inspected = w.window->state().inspectedItem;
    safe->chips()[int(CleanCategoryFilter::aiAndDev)]->click();
    EXPECT_EQ(w.window->state().selectedSafeCategory, CleanCategoryFilter::aiAndDev);
    EXPECT_EQ(w.window->state().inspectedItem, inspected);
    EXPECT_TRUE(safe->chipStrip()->isVisibleTo(safe));
    EXPECT_TRUE(safe->relayCard()->isVisibleTo(safe));
    EXPECT_EQ(safe->relayCard()->relayButton()->text(), QStringLiteral("Next: Idle Dev & Clones"));

    // While a scan runs with nothing listed, the progress card stands instead.
    ScannerTestAccess(scanner).setRuleCards({});
    ScannerTestAccess(scanner).setIsScanning(true);
    ScannerTestAccess(scanner).setScanProgress(0.28);
    ScannerTestAccess(scanner).setCurrentScanningPath(QStringLiteral("Measuring caches"));
    EXPECT_FALSE(safe->chipStrip()->isVisibleTo(safe));
    EXPECT_FALSE(safe->header()->selectAllButton()->isVisibleTo(safe));
    EXPECT_TRUE(safe->progressCard()->isVisibleTo(safe));
    EXPECT_FALSE(safe->relayCard()->isVisibleTo(safe));
    EXPECT_EQ(safe->progressCard()->titleText(), QStringLiteral("Scanning Disk... 28%"));
    EXPECT_EQ(safe->progressCard()->statusText(), QStringLiteral("Measuring caches"));
    ScannerTestAccess(scanner).setIsScanning(false);
    EXPECT_TRUE(safe->relayCard()->isVisibleTo(safe));

    // The relay shows the developer workspace.
    safe->relayCard()->relayButton()->click();
    EXPECT_EQ(w.window->state().selectedWorkspace, Workspace::devAndDuplicates);
}

TEST(LargeMediaWorkspaceView, ChipsSearchAndSelectAll) {
    ScannedWindow w;
    LargeMediaWorkspace* media = w.media();
    ASSERT_NE(media, nullptr);
    StorageScanner& scanner = *w.scanner();
    ASSERT_EQ(scanner.largeFiles().size(), 3);
    EXPECT_EQ(media->rowList()->count(), 3);
    EXPECT_TRUE(media->selectAllButton()->isVisibleTo(media));
    EXPECT_EQ(media->chips()[0]->text(), QStringLiteral("All Files"));

    // Typing filters by name or path, in any case; the clear button comes with the text.
    QTest::keyClicks(media->search()->field(), QStringLiteral("HOLI"));
    EXPECT_EQ(w.window->state().largeFileSearchQuery, QStringLiteral("HOLI"));
    EXPECT_EQ(media->rowList()->count(), 1);
    EXPECT_TRUE(media->search()->clearButton()->isVisibleTo(media));
    auto* files = static_cast<LargeFileRowModel*>(media->rowList()->rowModel());
    QStringList pillTexts;
    for (const BadgePill& pill : static_cast<LargeFileRowDelegate*>(media->rowList()->rowDelegate())->pills(files->item(0))) {
        pillTexts << pill.text;
    }
    EXPECT_EQ(pillTexts, QStringList{QStringLiteral("Inline Play")});

    // Select-all reads the visible file but ticks the whole category.
    EXPECT_FALSE(media->selectAllButton()->allChecked());
    media->selectAllButton()->click();
    for (const LargeFileItem& file : scanner.largeFiles()) EXPECT_TRUE(file.isSelected) << qPrintable(file.name);
    EXPECT_TRUE(media->selectAllButton()->allChecked());

    media->search()->clearButton()->click();
    EXPECT_TRUE(w.window->state().largeFileSearchQuery.isEmpty());
    EXPECT_EQ(media->rowList()->count(), 3);
    EXPECT_FALSE(media->search()->clearButton()->isVisibleTo(media));

    // A category with no file keeps the inspected item and shows the relay to the app workspace.
    const std::optional<InspectedItem> inspected = w.window->state().inspectedItem;
    QTest::keyClicks(media->search()->field(), QStringLiteral("nothing-matches"));
    media->chips()[int(LargeFileCategory::videoMedia)]->click();
    EXPECT_EQ(w.window->state().inspectedItem, inspected);
    EXPECT_TRUE(media->relayCard()->isVisibleTo(media));
    EXPECT_FALSE(media->selectAllButton()->isVisibleTo(media));
    media->relayCard()->relayButton()->click();
    EXPECT_EQ(w.window->state().selectedWorkspace, Workspace::appSlimming);
}

TEST(LargeMediaWorkspaceView, IgnoreFromTheRowMenuRemovesTheRow) {
    ScannedWindow w;
    StorageScanner& scanner = *w.scanner();
    const LargeFileItem target = scanner.largeFiles().first();
    QMenu* menu = ContextMenus::rowMenu(*w.host(), target.url, w.window.get());
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 4);
    EXPECT_TRUE(actions[2]->isSeparator());
    // Preview toggles the preview window of the file.
    actions[0]->trigger();
    EXPECT_EQ(w.window->state().qlURL, target.url);
    actions[0]->trigger();
    EXPECT_FALSE(w.window->state().qlURL);
    actions[3]->trigger();
    for (const LargeFileItem& file : scanner.largeFiles()) EXPECT_NE(file.id, target.id);
    EXPECT_EQ(w.media()->rowList()->count(), 2);
    EXPECT_TRUE(IgnoreListManager::isIgnored(target.url, IgnoreListManager::loadIgnoredSet()));
    delete menu;
}

TEST(LargeMediaWorkspaceView, CatchesUpWithChangesMadeWhileAnotherWorkspaceWasInView) {
    ScannedWindow w;
    auto* media = qobject_cast<LargeMediaWorkspace*>(w.window->shell()->workspaceView(Workspace::largeMedia));
    ASSERT_NE(media, nullptr);
    ASSERT_FALSE(media->isVisible()) << "the cache workspace is in view after a scan";
    w.scanner()->setAllLargeFiles(true, LargeFileCategory::all);
    w.scanner()->ignorePathAndRemoveFromResults(w.scanner()->largeFiles().first().url);
    EXPECT_EQ(media->rowList()->count(), 0) << "nothing is built while out of view, not even the scan's rows";

    w.window->setState(&MainViewState::selectedWorkspace, Workspace::largeMedia);
    ASSERT_TRUE(media->isVisible());
    EXPECT_EQ(media->rowList()->count(), 2);
    EXPECT_TRUE(media->selectAllButton()->allChecked());
}

TEST(FeedbackBannerView, ShowsUndoWhileTheHistoryHasRecordsAndDismisses) {
    ScannedWindow w;
    StorageScanner& scanner = *w.scanner();
    MainDesktopShell* shell = w.window->shell();
    FeedbackBanner* banner = shell->feedbackBanner();
    ScannerTestAccess(scanner).setLastPurgeBanner(QStringLiteral("Done"));
    EXPECT_TRUE(shell->isBannerShown());
    EXPECT_FALSE(banner->undoButton()->isVisibleTo(banner));
    PurgeHistoryRecord record;
    record.id = QStringLiteral("r1");
    ScannerTestAccess(scanner).setRecentPurgeRecords({record});
    EXPECT_TRUE(banner->undoButton()->isVisibleTo(banner));
    EXPECT_EQ(banner->undoButton()->text(), QStringLiteral("↺ Undo Restore (1)"));
    EXPECT_EQ(banner->rescanButton()->text(), QStringLiteral("Deep Rescan"));
    banner->dismissButton()->click();
    EXPECT_FALSE(scanner.lastPurgeBanner());
    EXPECT_FALSE(shell->isBannerShown());
}

// The report keeps to one line: one longer than the row ends in an ellipsis and shows whole in its
// tooltip, rather than stopping mid-word with no sign that more was said.
TEST(FeedbackBannerView, ALongReportEndsInAnEllipsis) {
    FeedbackBanner banner;
    const QString report = QStringLiteral(
        "Could not move \"Firefox [al9e96vo.default-esr] Cache (startupCache)\" to Trash: in use by Firefox, "
        "quit Firefox first and clean again");
    banner.setText(report);
    banner.resize(640, 44);
    banner.show();
    QCoreApplication::processEvents();
    auto* line = banner.findChild<ElidedLabel*>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(banner.text(), report);
    EXPECT_TRUE(line->shownText().endsWith(QStringLiteral("…"))) << qPrintable(line->shownText());
    EXPECT_LT(line->shownText().size(), report.size());
}

TEST(PurgeOverlayView, CoversTheWindowWhileAPurgeRuns) {
    ScannedWindow w;
    StorageScanner& scanner = *w.scanner();
    auto* overlay = w.window->findChild<PurgeOverlay*>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->isVisible());
    ScannerTestAccess(scanner).setPurgeTotalCount(12);
    ScannerTestAccess(scanner).setPurgeProcessedCount(3);
    ScannerTestAccess(scanner).setPurgeCurrentItemName(QStringLiteral("Cache"));
    ScannerTestAccess(scanner).setIsPurgingAnimation(true);
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_FALSE(w.window->shell()->isEnabled());
    EXPECT_TRUE(overlay->statusText().startsWith(QStringLiteral("Purging Fast (3/12) · +")));
    EXPECT_EQ(overlay->itemText(), QStringLiteral("Cache"));
    EXPECT_GE(overlay->width(), w.window->centralWidget()->width());
    ScannerTestAccess(scanner).setIsPurgingAnimation(false);
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_TRUE(w.window->shell()->isEnabled());
}

// A workspace change eases the new page in; with the animations switch off the page stands at once,
// and showing the page already in view starts nothing.
TEST(WorkspaceChange, EasesInOnlyWhenTheWorkspaceChangesAndLandsAtOnceWithAnimationsOff) {
    ScannedWindow w;
    MainDesktopShell* shell = w.window->shell();
    Animations::setEnabled(false);
    w.window->setState(&MainViewState::selectedWorkspace, Workspace::largeMedia);
    EXPECT_TRUE(shell->workspaceView(Workspace::largeMedia)->isVisible());
    EXPECT_FALSE(shell->isWorkspaceChangeEasing());

    Animations::setEnabled(true);
    w.window->setState(&MainViewState::selectedWorkspace, Workspace::largeMedia);
    EXPECT_FALSE(shell->isWorkspaceChangeEasing()) << "the same workspace";
    w.window->setState(&MainViewState::selectedWorkspace, Workspace::appSlimming);
    EXPECT_TRUE(shell->isWorkspaceChangeEasing());
    EXPECT_TRUE(shell->workspaceView(Workspace::appSlimming)->isVisible());
    Animations::setEnabled(false);
}
