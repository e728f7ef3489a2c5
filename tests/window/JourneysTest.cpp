// Whole-window journeys: a real window on a fixture home, driven by clicks and keys the way a person
// uses it, with the disk checked afterwards.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>
#include <atomic>
#include <thread>

#include "JourneyWindow.h"
#include "window/sidebar/SidebarTexts.h"
#include "QStringPrinting.h"
#include "ScannerTestAccess.h"

namespace {

using namespace ScannerTest;
using namespace WindowTest;

constexpr qint64 MiB = journeyMiB;

}  // namespace

// The first show scans; every workspace lists what the home holds and the hero, the sidebar badges
// and the breakdown show the scanner's totals.
TEST(Journeys, FirstShowScansAndEveryFigureAgrees) {
    Journey j;
    j.show();
    StorageScanner& scanner = j.scanner();
    ASSERT_FALSE(scanner.ruleCards().isEmpty());
    ASSERT_EQ(scanner.projectBloats().size(), 1);
    ASSERT_EQ(scanner.duplicateGroups().size(), 1);
    ASSERT_EQ(scanner.largeFiles().size(), 1);
    ASSERT_EQ(scanner.installedApps().size(), 1);

    EXPECT_EQ(j.workspace<SafeCachesWorkspace>(Workspace::oneClickSafe)->rowList()->count(),
              scanner.ruleCards().size());
    j.open(Workspace::devAndDuplicates);
    auto* dev = j.workspace<DevAndDuplicatesWorkspace>(Workspace::devAndDuplicates);
    EXPECT_EQ(dev->bloatList()->count(), 1);
    dev->clonesPill()->click();
    EXPECT_EQ(dev->groupList()->count(), 1);
    j.open(Workspace::largeMedia);
    EXPECT_EQ(j.workspace<LargeMediaWorkspace>(Workspace::largeMedia)->rowList()->count(), 1);
    ASSERT_TRUE(j.window->state().inspectedItem);
    EXPECT_EQ(j.window->state().inspectedItem->id(), scanner.largeFiles().first().id);
    j.open(Workspace::appSlimming);
    EXPECT_EQ(j.workspace<AppSlimmingWorkspace>(Workspace::appSlimming)->rowList()->count(),
              j.window->filteredInstalledApps().size());

    // The hero: the workspace in view's selection in words and in the ring; the explorer selects nothing,
    // so there the ring shows everything "Smart Clean All" would give back.
    j.open(Workspace::oneClickSafe);
    ASSERT_GT(scanner.totalSelectedSafeBytes(), 0);
    EXPECT_EQ(j.find<QLabel>(QStringLiteral("heroSelectedBytes"))->text(),
              DiskFormat::bytes(scanner.totalSelectedSafeBytes()));
    EXPECT_EQ(j.hero().ring()->values().centerValueText, DiskFormat::shortGB(scanner.totalSelectedSafeBytes()));
    j.open(Workspace::explorer);
    EXPECT_EQ(j.hero().ring()->values().centerValueText, DiskFormat::shortGB(scanner.totalMasterSmartCleanBytes()));
    const qint64 master = scanner.totalSelectedSafeBytes() + scanner.totalSelectedBloatBytes() +
                          scanner.totalSelectedDuplicateBytes() + scanner.totalSelectedLargeFileBytes();
    EXPECT_EQ(scanner.totalMasterSmartCleanBytes(), master);
    // The badges.
    TrustSidebar& sidebar = j.sidebar();
    const qint64 safeBadge =
        scanner.totalSelectedSafeBytes() > 0 ? scanner.totalSelectedSafeBytes() : scanner.totalScannedSafeBytes();
    EXPECT_EQ(sidebar.tab(Workspace::oneClickSafe)->badgeText(), DiskFormat::shortGB(safeBadge));
    EXPECT_EQ(sidebar.tab(Workspace::devAndDuplicates)->badgeText(),
              DiskFormat::shortGB(scanner.totalScannedBloatBytes() + scanner.totalScannedDuplicateBytes()));
    EXPECT_EQ(sidebar.tab(Workspace::largeMedia)->badgeText(),
              DiskFormat::shortGB(scanner.totalScannedLargeFileBytes()));
    EXPECT_EQ(sidebar.tab(Workspace::appSlimming)->badgeText(), QStringLiteral("1"));
    // The breakdown: four entries, each with its workspace's total, together the whole discovery.
    auto* pod = j.find<StorageCompositionTelemetryPod>();
    ASSERT_EQ(pod->legendEntries().size(), 4);
    const QList<qint64> parts = {scanner.totalScannedSafeBytes(),
                                 scanner.totalScannedBloatBytes() + scanner.totalScannedDuplicateBytes(),
                                 scanner.totalScannedLargeFileBytes(), scanner.totalScannedAppOrphanBytes()};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(pod->legendEntries()[i]->text().endsWith(QLatin1Char(' ') + DiskFormat::shortGB(parts[i])))
            << qPrintable(pod->legendEntries()[i]->text());
    }
    EXPECT_EQ(parts[0] + parts[1] + parts[2], scanner.grandTotalDiscoverableBytes());
    // The large file is the media workspace's whole total, and the film's own size.
    EXPECT_EQ(scanner.totalScannedLargeFileBytes(), scanner.largeFiles().first().sizeBytes);
}

// A clean of the default cache selection with the Trash on: it runs at once, the banner says what
// moved, the items sit in the fixture Trash with their .trashinfo, and Ctrl+Z brings them back.
TEST(Journeys, SafeCleanWithTheTrashOnAndCtrlZ) {
    Journey j;
    j.show();
    ASSERT_GT(j.scanner().totalSelectedSafeBytes(), 0);
    ASSERT_TRUE(j.scanner().moveToTrashByDefault());
    j.hero().primaryButton()->click();
    EXPECT_FALSE(j.window->state().pendingConfirmation);
    ASSERT_TRUE(j.waitIdle());
    EXPECT_FALSE(QFileInfo::exists(j.cache));
    EXPECT_TRUE(QFileInfo::exists(j.film));  // nothing unselected moves

    const QList<PurgeHistoryRecord> records = j.scanner().recentPurgeRecords();
    ASSERT_FALSE(records.isEmpty());
    for (const PurgeHistoryRecord& record : records) {
        EXPECT_TRUE(inTrash(j.world.home, record)) << qPrintable(record.trashedURL.toLocalFile());
        EXPECT_FALSE(QFileInfo::exists(record.originalURL.toLocalFile()));
    }
    EXPECT_TRUE(j.window->shell()->isBannerShown());
    // The one cache item that went is named; several would be counted.
    ASSERT_EQ(records.size(), 1);
    EXPECT_TRUE(j.bannerText().startsWith(QStringLiteral("Moved \"") + records.first().name + u'"')) << qPrintable(j.bannerText());
    EXPECT_TRUE(j.bannerText().contains(QStringLiteral("to Trash"))) << qPrintable(j.bannerText());
    // The stored history holds the batch too.
    EXPECT_EQ(PurgeHistoryStore::loadRecords(j.world.home.dataHome()).size(), records.size());
    // The sidebar's Trash line counts the whole of what moved there, however deep the cache folder.
    auto* status = j.find<SidebarStatusBlock>();
    ASSERT_TRUE(spinUntil([&] { return j.scanner().overview().trashBytes >= 2 * journeyMiB; }));
    EXPECT_EQ(status->trashLabel()->text(), trashLineText(AppLanguage::en, j.scanner().overview().trashBytes));

    j.window->activateWindow();
    QTest::keyClick(j.window.get(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(spinUntil([&] { return QFileInfo::exists(j.cache); }, 30000));
    ASSERT_TRUE(j.waitIdle());
    for (const PurgeHistoryRecord& record : records) {
        EXPECT_TRUE(QFileInfo::exists(record.originalURL.toLocalFile()));
        EXPECT_FALSE(QFileInfo::exists(record.trashedURL.toLocalFile()));
    }
    EXPECT_TRUE(j.scanner().recentPurgeRecords().isEmpty());
    EXPECT_TRUE(j.bannerText().contains(QStringLiteral("Restored"))) << qPrintable(j.bannerText());
    // ...and follows the restore back out.
    EXPECT_TRUE(spinUntil([&] { return j.scanner().overview().trashBytes < 2 * journeyMiB; }));
}

// With the Trash off the clean asks destructively; cancel removes nothing, confirm removes exactly the
// selection (nothing lands in the Trash) and no undo is offered for it.
TEST(Journeys, TrashOffAsksAndRemovesExactlyTheSelection) {
    Journey j;
    j.show();
    auto* trash = j.header().findChild<QCheckBox*>(QStringLiteral("moveToTrashCheckBox"));
    ASSERT_NE(trash, nullptr);
    trash->click();
    ASSERT_FALSE(j.scanner().moveToTrashByDefault());

    // Only the film is selected in the media workspace.
    j.open(Workspace::largeMedia);
    j.scanner().setAllLargeFiles(true, LargeFileCategory::all);
    j.hero().primaryButton()->click();
    ASSERT_TRUE(j.window->state().pendingConfirmation);
    EXPECT_TRUE(j.window->state().pendingConfirmation->isDestructive);
    j.answer(false);
    spinFor(50);
    EXPECT_FALSE(j.scanner().isPurgingAnimation());
    EXPECT_TRUE(QFileInfo::exists(j.film));

    j.hero().primaryButton()->click();
    j.answer(true);
    ASSERT_TRUE(j.waitIdle());
    EXPECT_FALSE(QFileInfo::exists(j.film));
    for (const QString& kept : {j.cache, j.olderCopy, j.newerCopy, j.buildFolder}) {
        EXPECT_TRUE(QFileInfo::exists(kept)) << qPrintable(kept);
    }
    EXPECT_TRUE(QDir(j.world.home.trashFiles()).isEmpty());
    EXPECT_TRUE(j.scanner().recentPurgeRecords().isEmpty());
    EXPECT_FALSE(j.window->canTriggerUndo());
}

// Duplicates: another keep policy keeps the newer copy; the clean moves the older one to the Trash.
TEST(Journeys, DuplicatesKeepPolicyDecidesWhichCopyStays) {
    Journey j;
    j.show();
    j.open(Workspace::devAndDuplicates);
    auto* dev = j.workspace<DevAndDuplicatesWorkspace>(Workspace::devAndDuplicates);
    dev->clonesPill()->click();
    ASSERT_EQ(j.window->state().devSubTab, 1);
    ASSERT_TRUE(dev->keepPolicyButton()->isVisible());
    QAction* newest = nullptr;
    for (QAction* action : dev->keepPolicyButton()->menu()->actions()) {
        if (action->data().toString() == rawValue(DupKeepPolicy::newest)) newest = action;
    }
    ASSERT_NE(newest, nullptr);
    newest->trigger();
    ASSERT_EQ(j.scanner().dupKeepPolicy(), DupKeepPolicy::newest);
    const DuplicateFileGroup group = j.scanner().duplicateGroups().first();
    for (const DuplicateFileMember& member : group.members) {
        EXPECT_EQ(member.isLockedOriginal, member.url.toLocalFile() == j.newerCopy);
        EXPECT_EQ(member.isSelectedForDelete, member.url.toLocalFile() == j.olderCopy);
    }

    j.hero().primaryButton()->click();
    if (j.window->state().pendingConfirmation) j.answer(true);
    ASSERT_TRUE(j.waitIdle());
    EXPECT_FALSE(QFileInfo::exists(j.olderCopy));
    QFile kept(j.newerCopy);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray(3 * MiB + 4096, 'r'));
    const QList<PurgeHistoryRecord> records = j.scanner().recentPurgeRecords();
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records.first().originalURL.toLocalFile(), j.olderCopy);
    EXPECT_TRUE(inTrash(j.world.home, records.first()));
    EXPECT_TRUE(QFileInfo::exists(j.cache));  // the other workspaces' selections stay
}

// The explorer: a row's Trash button moves the entry at once and the listing drops it; with the Trash
// off the question comes first and the entry is deleted for good only after the confirm.
TEST(Journeys, ExplorerTrashesFromItsRow) {
    Journey j;
    const QString junk = j.world.home.writeFile("junk.bin", 2 * MiB, 'j');
    const QString scrap = j.world.home.writeFile("scrap.bin", 1 * MiB, 's');
    j.show();
    j.open(Workspace::explorer);
    ExplorerModel* model = j.window->explorer();
    auto* view = j.workspace<ExplorerWorkspaceView>(Workspace::explorer);
    ASSERT_NE(view, nullptr);
    ExplorerNodeList* list = view->nodeList();
    const auto rowOf = [&](const QString& name) {
        const QList<ExplorerNode>& nodes = list->nodeModel()->nodes();
        for (int i = 0; i < nodes.size(); ++i) {
            if (nodes[i].name == name) return i;
        }
        return -1;
    };
    const auto listed = [&](const QString& name) {
        return spinUntil([&] { return model && !model->isScanningFolder() && rowOf(name) >= 0; });
    };
    const auto clickTrash = [&](const QString& name) {
        const int row = rowOf(name);
        ASSERT_GE(row, 0);
        const ExplorerRowGeometry g = list->rowDelegate()->geometry(list->visualRect(list->nodeModel()->index(row)),
                                                                     list->nodeModel()->node(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, g.trash.center().toPoint());
    };
    ASSERT_TRUE(listed(QStringLiteral("junk.bin")));

    clickTrash(QStringLiteral("junk.bin"));
    EXPECT_FALSE(j.window->state().pendingConfirmation);
    ASSERT_TRUE(spinUntil([&] {
        return !j.scanner().isPurgingAnimation() && !model->isScanningFolder() && rowOf(QStringLiteral("junk.bin")) < 0;
    }, 30000));
    EXPECT_FALSE(QFileInfo::exists(junk));
    EXPECT_TRUE(QFileInfo::exists(j.world.home.trashFiles() + QStringLiteral("/junk.bin")));
    EXPECT_GE(rowOf(QStringLiteral("scrap.bin")), 0);

    j.scanner().setMoveToTrashByDefault(false);
    clickTrash(QStringLiteral("scrap.bin"));
    ASSERT_TRUE(j.window->state().pendingConfirmation);
    EXPECT_TRUE(j.window->state().pendingConfirmation->isDestructive);
    EXPECT_TRUE(QFileInfo::exists(scrap));
    j.answer(true);
    ASSERT_TRUE(spinUntil([&] {
        return !j.scanner().isPurgingAnimation() && !model->isScanningFolder() && rowOf(QStringLiteral("scrap.bin")) < 0;
    }, 30000));
    EXPECT_FALSE(QFileInfo::exists(scrap));
    EXPECT_FALSE(QFileInfo::exists(j.world.home.trashFiles() + QStringLiteral("/scrap.bin")));
}

// Restoring one item onto a path that is taken again: it comes back under the "(Restored)" name and the
// new file keeps its bytes.
TEST(Journeys, RestoreOntoATakenPathKeepsTheNewFile) {
    Journey j;
    j.show();
    j.open(Workspace::largeMedia);
    j.scanner().setAllLargeFiles(true, LargeFileCategory::all);
    j.hero().primaryButton()->click();
    j.answer(true);
    ASSERT_TRUE(j.waitIdle());
    ASSERT_FALSE(QFileInfo::exists(j.film));
    j.world.home.writeFile("Movies/holiday.mov", QByteArray("a new film"));

    auto* history = j.header().findChild<PieceCapsuleButton*>(QStringLiteral("restoreHistoryButton"));
    ASSERT_NE(history, nullptr);
    history->click();
    RestoreHistoryPopover* popover = j.header().restorePopover();
    ASSERT_NE(popover, nullptr);
    QPushButton* restore = nullptr;
    for (QWidget* row : popover->findChildren<QWidget*>(QStringLiteral("restoreRow"))) {
        if (row->isVisibleTo(popover)) restore = row->findChild<QPushButton*>(QStringLiteral("restoreRecordButton"));
    }
    ASSERT_NE(restore, nullptr);
    restore->click();
    ASSERT_TRUE(j.waitIdle());
    const QString renamed = j.world.home.path("Movies/holiday (Restored).mov");
    ASSERT_TRUE(spinUntil([&] { return QFileInfo::exists(renamed); }));
    EXPECT_EQ(QFileInfo(renamed).size(), 26 * MiB);
    QFile taken(j.film);
    ASSERT_TRUE(taken.open(QIODevice::ReadOnly));
    EXPECT_EQ(taken.readAll(), QByteArray("a new film"));
    EXPECT_TRUE(j.scanner().recentPurgeRecords().isEmpty());
    EXPECT_TRUE(j.bannerText().startsWith(QStringLiteral("Restored as \""))) << qPrintable(j.bannerText());
}

// Emptying the Trash: the question, the progress over the window, the banner, and a history emptied
// of what is gone.
TEST(Journeys, EmptyTheTrash) {
    Journey j;
    j.show();
    j.hero().primaryButton()->click();  // the caches go to the Trash at once
    ASSERT_TRUE(j.waitIdle());
    ASSERT_FALSE(j.scanner().recentPurgeRecords().isEmpty());
    const QString foreign = j.world.home.trashFiles() + QStringLiteral("/old.zip");
    HomeFixture::writeBytes(foreign, QByteArray(40000, 'z'));
    DiskOverview overview = j.scanner().overview();
    if (overview.trashBytes <= 0) {
        overview.trashBytes = 40000;
        ScannerTestAccess(j.scanner()).setOverview(overview);
    }

    SidebarStatusBlock* status = j.sidebar().statusBlock();
    ASSERT_TRUE(status->emptyTrashButton()->isVisible());
    status->emptyTrashButton()->click();
    ASSERT_TRUE(j.window->state().showEmptyTrashConfirm);
    ASSERT_NE(j.dialog(), nullptr);
    j.answer(true);
    EXPECT_FALSE(j.window->state().showEmptyTrashConfirm);
    // While it runs the overlay covers the window.
    EXPECT_TRUE(j.scanner().isPurgingAnimation());
    EXPECT_TRUE(j.find<PurgeOverlay>()->isVisible());
    ASSERT_TRUE(j.waitIdle());
    EXPECT_FALSE(j.find<PurgeOverlay>()->isVisible());
    EXPECT_TRUE(QDir(j.world.home.trashFiles()).isEmpty());
    EXPECT_TRUE(j.scanner().recentPurgeRecords().isEmpty());
    EXPECT_TRUE(PurgeHistoryStore::loadRecords(j.world.home.dataHome()).isEmpty());
    EXPECT_TRUE(j.bannerText().startsWith(QStringLiteral("Permanently Emptied Trash ("))) << qPrintable(j.bannerText());
    EXPECT_FALSE(j.window->canTriggerUndo());
}

// The language and the appearance switched with results on screen: the language rescans and every
// text follows; the appearance repaints without a scan.
TEST(Journeys, LanguageAndAppearanceFollowWithResultsOnScreen) {
    Journey j;
    j.show();
    j.open(Workspace::largeMedia);
    const QStringList english = j.visibleTexts();
    ASSERT_TRUE(english.contains(QStringLiteral("All Files")));

    auto* language = j.header().findChild<PieceCapsuleButton*>(QStringLiteral("languageButton"));
    language->click();
    ASSERT_NE(j.header().languagePopover(), nullptr);
    j.header().languagePopover()->findChild<QAbstractButton*>(QStringLiteral("languageCell-ja"))->click();
    EXPECT_TRUE(j.scanner().isScanning());
    ASSERT_TRUE(j.waitIdle());
    EXPECT_EQ(j.scanner().largeFiles().size(), 1);
    EXPECT_EQ(j.window->state().selectedWorkspace, Workspace::largeMedia);

    // No English word stays on screen, except the names of the files, the app and the product.
    const QSet<QString> allowed = {QStringLiteral("holiday.mov"), QStringLiteral("Kestrale"), QStringLiteral("Editor")};
    for (const QString& text : j.visibleTexts()) {
        if (allowed.contains(text) || !english.contains(text)) continue;
        const bool hasWord = text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{4,}")));
        EXPECT_FALSE(hasWord && !text.contains(QStringLiteral("~/")) && !text.contains(QLatin1Char('/')))
            << "still in English: " << text.toStdString();
    }
    EXPECT_EQ(j.sidebar().tab(Workspace::largeMedia)->titleText(),
              title(Workspace::largeMedia, WindowTexts{AppLanguage::ja}));

    // The appearance: no scan, the window turns light.
    ASSERT_FALSE(j.window->isDawn());
    j.header().findChild<PieceCapsuleButton*>(QStringLiteral("appearanceSwitch"))->click();
    EXPECT_TRUE(j.window->isDawn());
    EXPECT_FALSE(j.scanner().isScanning());
    EXPECT_EQ(AppSettings::shared().appearanceRaw(), QStringLiteral("dawn"));
}

// Quitting while a purge runs: the program waits for it, and every item it moved has its record in
// the stored history.
TEST(Journeys, QuitWhileAPurgeRunsKeepsEveryRecord) {
    // The purge is held after its first item until the quit has been asked for.
    std::atomic<bool> held{false};
    std::atomic<bool> release{false};
    Journey j;
    // A failed step must not leave the worker held: the window's end waits for it.
    struct ReleaseAtEnd {
        std::atomic<bool>& flag;
        ~ReleaseAtEnd() { flag = true; }
    } releaseAtEnd{release};
    j.world.purgePause = [&](qint64) {
        if (held.exchange(true)) return;
        while (!release.load()) std::this_thread::yield();
    };
    j.show();
    j.scanner().setAllLargeFiles(true, LargeFileCategory::all);
    j.scanner().setAllSafeCards(true);
    j.hero().smartButton()->click();
    j.answer(true);
    ASSERT_TRUE(spinUntil([&] { return held.load(); }, 30000));
    ASSERT_TRUE(j.scanner().isPurgingAnimation());

    QTimer::singleShot(0, qApp, [&] {
        release = true;
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    // The end of the purge ran before exec() returned.
    EXPECT_FALSE(j.scanner().isPurgingAnimation());
    const QList<PurgeHistoryRecord> stored = PurgeHistoryStore::loadRecords(j.world.home.dataHome());
    EXPECT_FALSE(QFileInfo::exists(j.film));
    EXPECT_FALSE(QFileInfo::exists(j.cache));
    QSet<QString> recorded;
    for (const PurgeHistoryRecord& record : stored) {
        recorded << record.originalURL.toLocalFile();
        EXPECT_TRUE(inTrash(j.world.home, record)) << qPrintable(record.trashedURL.toLocalFile());
    }
    EXPECT_TRUE(recorded.contains(j.film));
    EXPECT_EQ(QDir(j.world.home.trashFiles()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(),
              stored.size());
}

// Quitting while Ctrl+Z brings a batch back: the program waits for it, and the stored history is left
// without the records of what came back.
TEST(Journeys, QuitWhileAnUndoRunsKeepsTheHistoryTrue) {
    Journey j;
    j.show();
    j.scanner().setAllLargeFiles(true, LargeFileCategory::all);
    j.scanner().setAllSafeCards(true);
    j.hero().smartButton()->click();
    j.answer(true);
    ASSERT_TRUE(j.waitIdle());
    ASSERT_FALSE(QFileInfo::exists(j.film));
    ASSERT_GE(j.scanner().recentPurgeRecords().size(), 2);

    j.window->activateWindow();
    QTest::keyClick(j.window.get(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(j.scanner().isPurgingAnimation()) << "the undo runs behind the purge card";
    EXPECT_TRUE(j.find<PurgeOverlay>()->statusText().startsWith(QStringLiteral("Restoring (")))
        << qPrintable(j.find<PurgeOverlay>()->statusText());
    QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
    QCoreApplication::exec();
    // The end of the undo ran before exec() returned.
    EXPECT_FALSE(j.scanner().isPurgingAnimation());
    EXPECT_TRUE(QFileInfo::exists(j.film));
    EXPECT_TRUE(QFileInfo::exists(j.cache));
    EXPECT_TRUE(j.scanner().recentPurgeRecords().isEmpty());
    EXPECT_TRUE(PurgeHistoryStore::loadRecords(j.world.home.dataHome()).isEmpty());
    EXPECT_TRUE(j.bannerText().contains(QStringLiteral("Restored"))) << qPrintable(j.bannerText());
}
