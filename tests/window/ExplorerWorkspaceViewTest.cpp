#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsEffect>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QScrollBar>
#include <QThreadPool>

#include "EventLoopWait.h"
#include "QStringPrinting.h"
#include "WindowWorld.h"
#include "appearance/Animations.h"
#include "appearance/FocusRing.h"
#include "language/AppSettings.h"
#include "window/MainDesktopShell.h"
#include "window/WindowModel.h"
#include "workspaces/explorer/ExplorerWorkspaceView.h"
#include "workspaces/explorer/ExplorerNodeList.h"
#include "workspaces/explorer/PowerToolboxBody.h"
#include "workspaces/explorer/SegmentedTabs.h"
#include "workspaces/shared/FeedbackBanner.h"
#include "workspaces/shared/CapsuleButton.h"
#include "ScannerTestAccess.h"

namespace {

using namespace ScannerTest;
using namespace WindowTest;

constexpr qint64 MiB = 1'048'576;

// A shown window on a scanned fixture home, with the explorer workspace in view and its first listing
// published.
struct ExplorerWindow {
    WindowWorld world;
    std::unique_ptr<MainView> window;

    // `temporaryFolders` (relative to the home) hold items the purge deletes for good.
    // `moreFiles` writes further files into the home before the first scan.
    // `adjust` changes the world before the window is made.
    explicit ExplorerWindow(const QStringList& temporaryFolders = {},
                            const std::function<void(HomeFixture&)>& moreFiles = {},
                            const std::function<void(WindowWorld&)>& adjust = {}) {
        if (adjust) adjust(world);
        for (const QString& folder : temporaryFolders) world.temporaryPrefixes << world.home.path(folder) + "/";
        if (moreFiles) moreFiles(world.home);
        world.home.writeFile("Projects/app/build.bin", 3 * MiB, 'b');
        world.home.writeFile("Projects/app/notes.bin", 1 * MiB, 'n');
        world.home.writeFile("junk.bin", 2 * MiB, 'j');
        window = std::make_unique<MainView>(world.environment());
        window->resize(1400, 880);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        EXPECT_TRUE(spinUntil([&] { return window->scanner() && !window->scanner()->isScanning(); }, 120000));
        window->setState(&MainViewState::selectedWorkspace, Workspace::explorer);
        window->selectDefaultInspectedItem(Workspace::explorer);
        EXPECT_TRUE(waitForListing());
    }
    ~ExplorerWindow() { QThreadPool::globalInstance()->waitForDone(); }

    ExplorerModel* model() const { return window->explorer(); }
    ExplorerWorkspaceView* view() const {
        return qobject_cast<ExplorerWorkspaceView*>(window->shell()->workspaceView(Workspace::explorer));
    }
    ExplorerNodeList* list() const { return view()->nodeList(); }
    bool waitForListing() {
        return spinUntil([&] { return model() && !model()->isScanningFolder() && !model()->nodes().isEmpty(); });
    }
    int rowOf(const QString& name) const {
        const QList<ExplorerNode>& nodes = list()->nodeModel()->nodes();
        for (int i = 0; i < nodes.size(); ++i) {
            if (nodes[i].name == name) return i;
        }
        return -1;
    }
    // Clicks a row: on its reveal or Trash button, or on its name.
    void click(const QString& name, ExplorerNodeList::Hit where) {
        const int row = rowOf(name);
        ASSERT_GE(row, 0) << name.toStdString();
        const QModelIndex index = list()->nodeModel()->index(row);
        const ExplorerRowGeometry g = list()->rowDelegate()->geometry(list()->visualRect(index),
                                                                      list()->nodeModel()->node(row));
        const QRectF target = where == ExplorerNodeList::Hit::trash    ? g.trash
                              : where == ExplorerNodeList::Hit::reveal ? g.reveal
                                                                        : g.name;
        ASSERT_FALSE(target.isEmpty());
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, target.center().toPoint());
    }
};

}  // namespace

TEST(ExplorerWorkspaceView, StepsIntoAFolderAndBackUp) {
    ExplorerWindow w;
    ExplorerWorkspaceView* view = w.view();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->subTab(), 0);
    EXPECT_TRUE(view->pickerButton()->isVisible());
    EXPECT_FALSE(view->upButton()->isVisible());  // at the home folder
    EXPECT_EQ(view->chipButtons()[3]->text(), "~/Projects");
    EXPECT_EQ(view->chipButtons()[0]->look().fill, QColor::fromRgbF(0.016f, 0.471f, 0.341f));  // home is active

    w.click("Projects", ExplorerNodeList::Hit::row);
    EXPECT_EQ(w.model()->currentRootURL().toLocalFile(), w.world.home.path("Projects"));
    ASSERT_TRUE(w.waitForListing());
    EXPECT_EQ(w.list()->nodeModel()->nodes().first().name, "app");
    EXPECT_TRUE(view->upButton()->isVisible());
    EXPECT_EQ(view->chipButtons()[3]->look().fill, QColor::fromRgbF(0.016f, 0.471f, 0.341f));
    EXPECT_TRUE(view->totalsLabel()->text().startsWith("Projects · "));

    view->upButton()->click();
    ASSERT_TRUE(w.waitForListing());
    EXPECT_EQ(w.model()->currentRootURL().toLocalFile(), w.world.home.home());
    EXPECT_FALSE(view->upButton()->isVisible());

    // The power tools tab hides the picker; coming back on screen starts on the folder tab again.
    view->tabs()->setCurrent(1);
    EXPECT_EQ(view->subTab(), 1);
    EXPECT_FALSE(view->pickerButton()->isVisible());
    EXPECT_TRUE(view->tabs()->titles()[1].startsWith("Power Tools & Startup ("));
    w.window->setState(&MainViewState::selectedWorkspace, Workspace::largeMedia);
    w.window->setState(&MainViewState::selectedWorkspace, Workspace::explorer);
    EXPECT_EQ(view->subTab(), 0);
}

// The home's chip names the home in the window's language, and follows a change of language.
TEST(ExplorerWorkspaceView, TheHomeChipSpeaksTheWindowsLanguage) {
    ExplorerWindow w;
    const struct {
        const char* language;
        QString chip;
    } cases[] = {{"zh-Hans", QStringLiteral("~ 主文件夹")},
                 {"zh-Hant", QStringLiteral("~ 家目錄")},
                 {"ja", QStringLiteral("~ ホーム")},
                 {"en", QStringLiteral("~ Home")}};
    for (const auto& c : cases) {
        AppSettings::shared().setLanguageRaw(QString::fromLatin1(c.language));
        QCoreApplication::processEvents();
        EXPECT_EQ(w.view()->chipButtons()[0]->text(), c.chip) << c.language;
    }
}

// A place chip stands only for a folder the home has (looked up on a worker): this home has no Library.
TEST(ExplorerWorkspaceView, OffersPlaceChipsOnlyForFoldersTheHomeHas) {
    ExplorerWindow w({}, [](HomeFixture& home) { ASSERT_TRUE(QDir(home.path("Library")).removeRecursively()); });
    const QList<CapsuleButton*>& chips = w.view()->chipButtons();
    ASSERT_TRUE(spinUntil([&] { return chips[3]->isVisible(); }));  // the places have been read
    EXPECT_EQ(chips[3]->text(), "~/Projects");
    EXPECT_TRUE(chips[0]->isVisible());
    EXPECT_FALSE(chips[1]->isVisible()) << "no ~/Library on this home";
    EXPECT_TRUE(chips[2]->isVisible());
}

TEST(ExplorerWorkspaceView, TrashWithTheTrashOnMovesTheEntryAndRefreshes) {
    ExplorerWindow w;
    const QString junk = w.world.home.path("junk.bin");
    ASSERT_TRUE(w.window->scanner()->moveToTrashByDefault());
    // While another purge runs the engine refuses the item: nothing moves and nothing is listed again.
    ScannerTestAccess(*w.window->scanner()).setIsPurgingAnimation(true);
    w.click("junk.bin", ExplorerNodeList::Hit::trash);
    spinFor(50);
    EXPECT_TRUE(QFileInfo::exists(junk));
    EXPECT_FALSE(w.model()->isScanningFolder());
    ScannerTestAccess(*w.window->scanner()).setIsPurgingAnimation(false);

    w.click("junk.bin", ExplorerNodeList::Hit::trash);
    EXPECT_FALSE(w.window->state().pendingConfirmation);
    ASSERT_TRUE(spinUntil([&] { return !QFileInfo::exists(junk); }));
    EXPECT_TRUE(QFileInfo::exists(w.world.home.trashFiles() + "/junk.bin"));
    ASSERT_TRUE(spinUntil([&] {
        return !w.window->scanner()->isPurgingAnimation() && !w.model()->isScanningFolder() && w.rowOf("junk.bin") < 0;
    }));
    EXPECT_GE(w.rowOf("Projects"), 0);
}

// Whatever brings a trashed entry back (Ctrl+Z, the history's Restore All, one record's Restore) brings its
// row back into the folder listing that shows it, with no listing asked for; a listing of another folder
// is left alone.
TEST(ExplorerWorkspaceView, AnEntryARestoreBringsBackReturnsToTheListing) {
    QStringList listed;  // the folders listed, in order
    ExplorerWindow w({}, {}, [&](WindowWorld& world) {
        world.adjustExplorer = [&](ExplorerServices& services) {
            services.inspectDirectory = [&listed, inspect = services.inspectDirectory](const QUrl& folder, int most) {
                QMetaObject::invokeMethod(qApp, [&listed, folder] { listed << folder.toLocalFile(); });
                return inspect(folder, most);
            };
        };
    });
    const QString junk = w.world.home.path("junk.bin");
    const auto trashJunk = [&] {
        w.window->trashFromExplorer(QUrl::fromLocalFile(junk), 2 * MiB, QStringLiteral("junk.bin"));
        return spinUntil([&] {
            return !QFileInfo::exists(junk) && !w.window->scanner()->isPurgingAnimation() &&
                   !w.model()->isScanningFolder();
        });
    };
    const struct {
        const char* road;
        std::function<void()> restore;
    } roads[] = {
        {"Ctrl+Z", [&] { QTest::keyClick(w.window.get(), Qt::Key_Z, Qt::ControlModifier); }},
        {"Restore All", [&] { w.window->windowModel().restoreAll(); }},
        {"one record's Restore",
         [&] { w.window->windowModel().restoreRecord(w.window->scanner()->recentPurgeRecords().first().id); }},
    };
    w.window->activateWindow();
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        ASSERT_TRUE(trashJunk());
        ASSERT_LT(w.rowOf("junk.bin"), 0);
        road.restore();
        ASSERT_TRUE(spinUntil([&] { return QFileInfo::exists(junk); }));
        EXPECT_TRUE(spinUntil([&] { return !w.model()->isScanningFolder() && w.rowOf("junk.bin") >= 0; }));
        ASSERT_TRUE(spinUntil([&] { return !w.window->scanner()->isScanning(); }, 120000));
    }

    // Shown: ~/Projects. What comes back to the home folder lies outside it.
    w.click("Projects", ExplorerNodeList::Hit::row);
    ASSERT_TRUE(spinUntil([&] { return !w.model()->isScanningFolder() && w.rowOf("app") >= 0; }));
    ASSERT_TRUE(trashJunk());
    const qsizetype listings = listed.size();
    QTest::keyClick(w.window.get(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(spinUntil([&] { return QFileInfo::exists(junk) && !w.window->scanner()->isPurgingAnimation(); }));
    spinFor(100);
    EXPECT_EQ(listed.size(), listings) << listed.mid(listings).join(", ").toStdString();
    EXPECT_EQ(w.model()->currentRootURL().toLocalFile(), w.world.home.path("Projects"));
}

TEST(ExplorerWorkspaceView, TrashWithTheTrashOffAsksAndCancelKeepsTheFile) {
    ExplorerWindow w;
    const QString junk = w.world.home.path("junk.bin");
    w.window->scanner()->setMoveToTrashByDefault(false);
    w.click("junk.bin", ExplorerNodeList::Hit::trash);
    ASSERT_TRUE(w.window->state().pendingConfirmation);
    EXPECT_TRUE(w.window->state().pendingConfirmation->isDestructive);
    auto* dialog = w.window->findChild<QMessageBox*>();
    ASSERT_NE(dialog, nullptr);
    for (QAbstractButton* button : dialog->buttons()) {
        if (dialog->buttonRole(button) == QMessageBox::RejectRole) button->click();
    }
    spinFor(50);
    EXPECT_FALSE(w.window->state().pendingConfirmation);
    EXPECT_TRUE(QFileInfo::exists(junk));
    EXPECT_FALSE(w.window->scanner()->isPurgingAnimation());
    EXPECT_GE(w.rowOf("junk.bin"), 0);
}

TEST(ExplorerWorkspaceView, TapsAndSpacePreviewFilesAndTheButtonsDoOnlyTheirOwnJob) {
    ExplorerWindow w;
    const QUrl junk = QUrl::fromLocalFile(w.world.home.path("junk.bin"));
    // The reveal button neither previews nor drills in.
    w.click("Projects", ExplorerNodeList::Hit::reveal);
    EXPECT_EQ(w.model()->currentRootURL().toLocalFile(), w.world.home.home());
    EXPECT_FALSE(w.window->state().qlURL);

    w.click("junk.bin", ExplorerNodeList::Hit::row);
    EXPECT_EQ(w.window->state().qlURL, junk);
    w.click("junk.bin", ExplorerNodeList::Hit::row);
    EXPECT_FALSE(w.window->state().qlURL);

    w.list()->setFocus();
    w.list()->setCurrentIndex(w.list()->nodeModel()->index(w.rowOf("junk.bin")));
    QTest::keyClick(w.list(), Qt::Key_Space);
    EXPECT_EQ(w.window->state().qlURL, junk);
    QTest::keyClick(w.list(), Qt::Key_Space);
    EXPECT_FALSE(w.window->state().qlURL);
}

// Without a mouse: Tab reaches the listing, the arrows ring a row and then its reveal and Trash
// buttons, and Return presses what is ringed; the Trash press asks like a click does.
TEST(ExplorerWorkspaceView, TheKeyboardReachesAndPressesARowsRevealAndTrashButtons) {
    QList<QUrl> revealed;
    ExplorerWindow w({}, {}, [&](WindowWorld& world) {
        world.adjustScanner = [&](StorageScannerEnvironment& environment) {
            environment.cleaning.reveal = [&](const QUrl& url) { revealed << url; };
        };
    });
    const QString junk = w.world.home.path("junk.bin");
    ExplorerNodeList* list = w.list();
    w.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window.get()));
    for (int step = 0; step < 120 && QApplication::focusWidget() != list; ++step) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.window.get(), Qt::Key_Tab);
    }
    ASSERT_EQ(QApplication::focusWidget(), list);
    for (int step = 0; step < 10 && list->currentIndex().data().toString() != "junk.bin"; ++step) {
        QTest::keyClick(list, Qt::Key_Down);
    }
    ASSERT_EQ(list->currentIndex().data().toString(), "junk.bin");
    EXPECT_EQ(list->ringedPart(), ExplorerRowPart::row);

    const struct {
        Qt::Key key;
        ExplorerRowPart part;
        const char* accessibleName;
    } moves[] = {
        {Qt::Key_Right, ExplorerRowPart::reveal, "junk.bin \u2014 Show in Files"},
        {Qt::Key_Right, ExplorerRowPart::trash, "junk.bin \u2014 Move to Trash"},
        {Qt::Key_Right, ExplorerRowPart::trash, "junk.bin \u2014 Move to Trash"},  // the last part stays
        {Qt::Key_Left, ExplorerRowPart::reveal, "junk.bin \u2014 Show in Files"},
        {Qt::Key_Left, ExplorerRowPart::row, "junk.bin"},
        {Qt::Key_Left, ExplorerRowPart::row, "junk.bin"},
        {Qt::Key_Right, ExplorerRowPart::reveal, "junk.bin \u2014 Show in Files"},
    };
    // With KESTRALE_SHOT_DIR set, each ringed part is saved as a PNG to look at.
    const QString shots = qEnvironmentVariable("KESTRALE_SHOT_DIR");
    int shot = 0;
    for (const auto& move : moves) {
        QTest::keyClick(list, move.key);
        if (!shots.isEmpty()) {
            spinFor(300);  // the listing's fade-in
            w.window->grab().save(shots + QStringLiteral("/explorer-ring-%1.png").arg(shot++));
        }
        EXPECT_EQ(list->ringedPart(), move.part);
        EXPECT_EQ(list->currentIndex().data(Qt::AccessibleTextRole).toString(), QString::fromUtf8(move.accessibleName));
    }
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(revealed, QList<QUrl>{QUrl::fromLocalFile(junk)});
    EXPECT_FALSE(w.window->state().qlURL);  // the button does its own job only

    // The Trash button with the Trash off asks first; Escape answers no and nothing moves.
    w.window->scanner()->setMoveToTrashByDefault(false);
    QTest::keyClick(list, Qt::Key_Right);
    ASSERT_EQ(list->ringedPart(), ExplorerRowPart::trash);
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_TRUE(w.window->state().pendingConfirmation);
    EXPECT_TRUE(w.window->state().pendingConfirmation->isDestructive);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(spinUntil([&] { return !w.window->state().pendingConfirmation; }));
    spinFor(50);
    EXPECT_TRUE(QFileInfo::exists(junk));
    EXPECT_FALSE(w.window->scanner()->isPurgingAnimation());

    // With the Trash on the same press moves the entry to the Trash.
    w.window->scanner()->setMoveToTrashByDefault(true);
    list->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(list->currentIndex().data().toString(), "junk.bin");
    ASSERT_EQ(list->ringedPart(), ExplorerRowPart::trash);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(w.window->state().pendingConfirmation);
    ASSERT_TRUE(spinUntil([&] { return !QFileInfo::exists(junk); }));
    EXPECT_TRUE(QFileInfo::exists(w.world.home.trashFiles() + "/junk.bin"));
    // The listing that follows starts with no button ringed, and the keyboard is still in it (the purge's
    // overlay took the focus away meanwhile), on the row that took the removed one's place.
    ASSERT_TRUE(spinUntil([&] { return !w.model()->isScanningFolder() && w.rowOf("junk.bin") < 0; }));
    EXPECT_EQ(list->ringedPart(), ExplorerRowPart::row);
    EXPECT_EQ(QApplication::focusWidget(), list);
    EXPECT_TRUE(FocusRing::shows(*list));
    EXPECT_TRUE(list->currentIndex().isValid());
    for (int row = 0; row < list->nodeModel()->rowCount(); ++row) {
        const QModelIndex index = list->nodeModel()->index(row);
        EXPECT_EQ(index.data(Qt::AccessibleTextRole), index.data(Qt::DisplayRole));
    }
}

// Keyboard only: Return opens a folder and the focus stays in the listing, on the new folder's first
// entry once its rows arrive (the progress row holds it meanwhile, with its ring); Backspace and Alt+Up go
// back up, landing on the folder they came from; Up pressed from the keyboard where the folder above
// offers no Up hands the focus to the listing too.
TEST(ExplorerWorkspaceView, TheKeyboardWalksDownThreeLevelsAndBackWithoutLeavingTheList) {
    ExplorerWindow w({}, [](HomeFixture& home) {
        // Each level's first row is a file, so landing on the first row and landing on the folder differ.
        home.writeFile("Tree/first.bin", 30 * MiB, 'a');
        home.writeFile("Tree/Alpha/first.bin", 12 * MiB, 'b');
        home.writeFile("Tree/Alpha/Beta/first.bin", 5 * MiB, 'c');
        home.writeFile("Tree/Alpha/Beta/Gamma/leaf.bin", 2 * MiB, 'd');
    });
    ExplorerNodeList* list = w.list();
    QWidget* progress = w.view()->progressRow();
    w.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window.get()));
    for (int step = 0; step < 120 && QApplication::focusWidget() != list; ++step) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.window.get(), Qt::Key_Tab);
    }
    ASSERT_EQ(QApplication::focusWidget(), list);

    // Every moment of a listing, the focus is the list's or the progress row's that stands in for it.
    QStringList strayed;
    const auto waitForRows = [&](const QString& folder) {
        return spinUntil([&] {
            QWidget* focus = QApplication::focusWidget();
            if (focus != list && focus != progress) strayed << (focus ? focus->metaObject()->className() : "nothing");
            if (focus == progress && !FocusRing::shows(*progress)) strayed << "the progress row without its ring";
            return !w.model()->isScanningFolder() && w.model()->currentRootURL().toLocalFile() == QDir::cleanPath(w.world.home.path(folder));
        });
    };
    const auto current = [&] { return list->currentIndex().data().toString(); };
    const auto moveTo = [&](const QString& name) {
        for (int step = 0; step < 20 && current() != name; ++step) QTest::keyClick(list, Qt::Key_Down);
        return current() == name;
    };

    const char* levels[] = {"Tree", "Alpha", "Beta"};
    QString folder = ".";
    for (const char* level : levels) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(moveTo(level));
        QTest::keyClick(list, Qt::Key_Return);
        folder += QLatin1Char('/') + QLatin1String(level);
        ASSERT_TRUE(waitForRows(folder));
        EXPECT_EQ(QApplication::focusWidget(), list);
        EXPECT_TRUE(FocusRing::shows(*list));
        EXPECT_EQ(list->currentIndex().row(), 0);
        EXPECT_EQ(current(), "first.bin");
    }
    const struct {
        Qt::KeyboardModifiers modifiers;
        Qt::Key key;
        const char* folder;
        const char* landing;
    } ups[] = {
        {Qt::NoModifier, Qt::Key_Backspace, "Tree/Alpha", "Beta"},
        {Qt::AltModifier, Qt::Key_Up, "Tree", "Alpha"},
        {Qt::NoModifier, Qt::Key_Backspace, ".", "Tree"},
    };
    for (const auto& up : ups) {
        SCOPED_TRACE(up.folder);
        QTest::keyClick(list, up.key, up.modifiers);
        ASSERT_TRUE(waitForRows(up.folder));
        EXPECT_EQ(QApplication::focusWidget(), list);
        EXPECT_TRUE(FocusRing::shows(*list));
        EXPECT_EQ(current(), up.landing);
    }
    EXPECT_TRUE(strayed.isEmpty()) << strayed.join(", ").toStdString();
    // At the home folder there is nothing above: Backspace stays where it is.
    QTest::keyClick(list, Qt::Key_Backspace);
    EXPECT_FALSE(w.model()->isScanningFolder());
    EXPECT_EQ(current(), "Tree");

    // Up pressed from the keyboard in a folder whose parent offers no Up: the listing takes the focus.
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_TRUE(waitForRows("Tree"));
    CapsuleButton* upButton = w.view()->upButton();
    for (int step = 0; step < 20 && QApplication::focusWidget() != upButton; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    }
    ASSERT_EQ(QApplication::focusWidget(), upButton);
    QTest::keyClick(upButton, Qt::Key_Space);
    ASSERT_TRUE(waitForRows("."));
    EXPECT_FALSE(upButton->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), list);
    EXPECT_TRUE(FocusRing::shows(*list));
    EXPECT_EQ(current(), "Tree");
}

TEST(ExplorerWorkspaceView, TemporaryItemsAskEvenWithTheTrashOn) {
    // Items under a temporary prefix are deleted for good by the purge, Trash or not.
    ExplorerWindow w({"scratch"});
    const QString scratch = w.world.home.writeFile("scratch/cache.bin", 2 * MiB, 's');
    ASSERT_TRUE(w.window->scanner()->moveToTrashByDefault());
    w.window->trashFromExplorer(QUrl::fromLocalFile(scratch), 2 * MiB, QStringLiteral("cache.bin"));
    ASSERT_TRUE(w.window->state().pendingConfirmation);
    EXPECT_EQ(w.window->state().pendingConfirmation->title, "Permanently Delete Selected Items?");
    // The question names the file it deletes.
    EXPECT_TRUE(w.window->state().pendingConfirmation->message.endsWith(QStringLiteral("• cache.bin — 2.1 MB")))
        << w.window->state().pendingConfirmation->message.toStdString();
    w.window->setPendingConfirmation(std::nullopt);
    spinFor(50);
    EXPECT_TRUE(QFileInfo::exists(scratch));
}

// A delete for good that fails says it could not delete, not that it could not move to the Trash.
TEST(ExplorerWorkspaceView, AFailedDeleteOfATemporaryItemSaysItCouldNotDelete) {
    // The program's own data, on temporary storage here: never removed, and deleted for good if it were.
    ExplorerWindow w({}, {}, [](WindowWorld& world) { world.temporaryPrefixes << world.home.dataHome() + "/Kestrale/"; });
    ASSERT_TRUE(w.window->scanner()->moveToTrashByDefault());
    const QString own = w.world.home.dataHome() + "/Kestrale/own.bin";
    HomeFixture::writeBytes(own, QByteArray(4096, 'o'));
    w.window->trashFromExplorer(QUrl::fromLocalFile(own), 4096, QStringLiteral("own.bin"));
    ASSERT_TRUE(w.window->state().pendingConfirmation);
    const std::function<void()> confirm = w.window->state().pendingConfirmation->action;
    w.window->setPendingConfirmation(std::nullopt);
    confirm();
    ASSERT_TRUE(spinUntil([&] { return !w.window->scanner()->isPurgingAnimation() && w.window->shell()->isBannerShown(); }));
    EXPECT_TRUE(QFileInfo::exists(own));
    EXPECT_EQ(w.window->shell()->bannerText(), "Could not delete \"own.bin\": a protected place or a kept copy");
}

// The purge never moves the kept copy of a duplicate group, nor a folder holding it: such rows offer no
// Trash button, where the copy that may go and an ordinary file still do.
TEST(ExplorerWorkspaceView, NoTrashButtonWhereThePurgeWouldRefuse) {
    ExplorerWindow w({}, [](HomeFixture& home) {
        home.writeFile("Documents/Keep/twin.bin", QByteArray(3 * MiB + 4096, 't'), Date{600'000'000.0});
        home.writeFile("Documents/Spare/twin.bin", QByteArray(3 * MiB + 4096, 't'), Date{700'000'000.0});
        home.writeFile("Documents/plain.bin", 2 * MiB, 'p');
    });
    const QList<DuplicateFileGroup> groups = w.window->scanner()->duplicateGroups();
    QString keptFolder, spareFolder;
    for (const DuplicateFileGroup& group : groups) {
        for (const DuplicateFileMember& member : group.members) {
            const QString folder = QFileInfo(QFileInfo(member.url.toLocalFile()).path()).fileName();
            if (folder != "Keep" && folder != "Spare") continue;
            (member.isLockedOriginal ? keptFolder : spareFolder) = folder;
        }
    }
    ASSERT_FALSE(keptFolder.isEmpty());
    ASSERT_FALSE(spareFolder.isEmpty());
    w.click("Documents", ExplorerNodeList::Hit::row);
    ASSERT_TRUE(spinUntil([&] { return w.rowOf("plain.bin") >= 0 && !w.model()->isScanningFolder(); }));

    const auto trashButton = [&](const QString& name) {
        const int row = w.rowOf(name);
        EXPECT_GE(row, 0) << name.toStdString();
        const QModelIndex index = w.list()->nodeModel()->index(row);
        return w.list()->rowDelegate()->geometry(w.list()->visualRect(index), w.list()->nodeModel()->node(row)).trash;
    };
    EXPECT_TRUE(trashButton(keptFolder).isEmpty()) << keptFolder.toStdString();
    EXPECT_FALSE(trashButton(spareFolder).isEmpty()) << spareFolder.toStdString();
    EXPECT_FALSE(trashButton("plain.bin").isEmpty());
}

// With the animations switch off each listing that arrives stands at once, drawn without its fade.
TEST(ExplorerWorkspaceView, EachListingLandsAtOnceWithAnimationsOff) {
    Animations::setEnabled(false);
    ExplorerWindow w;
    EXPECT_TRUE(w.list()->isVisible());
    EXPECT_FALSE(w.view()->isListingEasing());
    w.click("Projects", ExplorerNodeList::Hit::row);
    ASSERT_TRUE(w.waitForListing());
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.list()->isVisible());
    EXPECT_FALSE(w.view()->isListingEasing());
    EXPECT_FALSE(w.list()->graphicsEffect()->isEnabled());
}

// `docker system prune -af` removes what nothing brings back: the card asks first, in the window's
// language, saying what goes and that it cannot be undone, with Cancel as the default answer (Return and
// Escape keep everything); only the red button runs it.
TEST(ExplorerWorkspaceView, TheDockerPruneAsksFirstWithCancelAsTheDefault) {
    QList<QStringList> runs;
    ExplorerWindow w({}, {}, [&](WindowWorld& world) {
        world.adjustExplorer = [&runs](ExplorerServices& services) {
            services.dockerCandidates = {QStringLiteral("/opt/fake/docker")};
            services.isExecutableFile = [](const QString& path) { return path == QLatin1String("/opt/fake/docker"); };
            services.runShellMaintenance = [&runs](const QString& executable, const QStringList& arguments,
                                                   const LanguageTexts& title, int) {
                runs << (QStringList{executable} + arguments);
                return QtFuture::makeReadyFuture(MaintenanceResult{title, QStringLiteral("Total reclaimed space: 0B"), true});
            };
        };
    });
    w.view()->setSubTab(1);
    QAbstractButton* docker = w.view()->toolbox()->cards()[1];
    const auto question = [&]() -> QMessageBox* {
        docker->click();
        return w.window->findChild<QMessageBox*>();
    };

    const struct {
        const char* language;
        const char* title;
        const char* says;    // part of the message: what goes
        const char* undone;  // part of the message: that it cannot come back
        const char* button;
    } languages[] = {
        {"en", "Run Docker System Prune?", "every stopped container", "cannot be restored or undone", "Prune Permanently"},
        {"zh-Hans", "确认执行 Docker 系统清理？", "所有已停止的容器", "无法还原，也无法撤销", "永久清理"},
        {"zh-Hant", "確認執行 Docker 系統清理？", "所有已停止的容器", "無法還原，也無法復原", "永久清理"},
        {"ja", "Docker のシステムクリーンを実行しますか？", "停止中のすべてのコンテナ", "復元も取り消しもできません", "完全に削除"},
    };
    for (const auto& l : languages) {
        SCOPED_TRACE(l.language);
        AppSettings::shared().setLanguageRaw(QString::fromLatin1(l.language));
        QMessageBox* dialog = question();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(w.window->state().pendingConfirmation);
        const PendingConfirmation& asked = *w.window->state().pendingConfirmation;
        EXPECT_EQ(asked.title, QString::fromUtf8(l.title));
        EXPECT_TRUE(asked.message.contains(QString::fromUtf8(l.says))) << asked.message.toStdString();
        EXPECT_TRUE(asked.message.contains(QString::fromUtf8(l.undone))) << asked.message.toStdString();
        EXPECT_EQ(asked.confirmButtonTitle, QString::fromUtf8(l.button));
        EXPECT_TRUE(asked.isDestructive);
        ASSERT_NE(dialog->defaultButton(), nullptr);
        EXPECT_EQ(dialog->buttonRole(dialog->defaultButton()), QMessageBox::RejectRole) << "Cancel is the default";
        EXPECT_TRUE(runs.isEmpty()) << "nothing runs before the answer";
        QTest::keyClick(dialog, Qt::Key_Escape);
        spinFor(50);
        EXPECT_FALSE(w.window->state().pendingConfirmation);
        EXPECT_TRUE(runs.isEmpty()) << "Escape keeps everything";
    }
    AppSettings::shared().setLanguageRaw(QStringLiteral("en"));

    QMessageBox* dialog = question();
    ASSERT_NE(dialog, nullptr);
    QTest::keyClick(dialog->defaultButton(), Qt::Key_Return);
    spinFor(50);
    EXPECT_TRUE(runs.isEmpty()) << "Return presses Cancel";

    dialog = question();
    ASSERT_NE(dialog, nullptr);
    for (QAbstractButton* button : dialog->buttons()) {
        if (dialog->buttonRole(button) == QMessageBox::DestructiveRole) button->click();
    }
    ASSERT_TRUE(spinUntil([&] { return !runs.isEmpty() && !w.model()->isRunningMaintenance(); }));
    EXPECT_EQ(runs, (QList<QStringList>{{"/opt/fake/docker", "system", "prune", "-af"}}));
    AppSettings::shared().setLanguageRaw(QStringLiteral("system"));
}

// In a folder the user may not change (as /usr/share is), no row offers the Trash; and a Trash that moved
// nothing is reported as the failure it is, saying why, never as a success.
TEST(ExplorerWorkspaceView, NothingMovedIsAFailureAndAFolderTheUserMayNotChangeOffersNoTrash) {
    QString fixedFolder;
    ExplorerWindow w({}, [](HomeFixture& home) { home.writeFile("Shared/vim/big.bin", 2 * MiB, 'v'); },
                     [&](WindowWorld& world) {
                         fixedFolder = world.home.path("Shared");
                         world.adjustExplorer = [&fixedFolder](ExplorerServices& services) {
                             services.inspectDirectory = [&fixedFolder, inspect = services.inspectDirectory](
                                                             const QUrl& folder, int most) {
                                 ExplorerEngine::DirectoryInspection inspection = inspect(folder, most);
                                 // As the disk answers an ordinary user for a system folder.
                                 if (folder.toLocalFile() == fixedFolder) inspection.entriesMovable = false;
                                 return inspection;
                             };
                         };
                     });
    const auto trashButton = [&](const QString& name) {
        const int row = w.rowOf(name);
        EXPECT_GE(row, 0) << name.toStdString();
        const QModelIndex index = w.list()->nodeModel()->index(row);
        return w.list()->rowDelegate()->geometry(w.list()->visualRect(index), w.list()->nodeModel()->node(row)).trash;
    };
    EXPECT_FALSE(trashButton("junk.bin").isEmpty());
    w.click("Shared", ExplorerNodeList::Hit::row);
    ASSERT_TRUE(spinUntil([&] { return !w.model()->isScanningFolder() && w.rowOf("vim") >= 0; }));
    EXPECT_TRUE(trashButton("vim").isEmpty());

    // The program's own data is never moved: asked anyway, the purge moves nothing and says why.
    const QString own = w.world.home.dataHome() + "/Kestrale/own.bin";
    HomeFixture::writeBytes(own, QByteArray(4096, 'o'));
    w.window->trashFromExplorer(QUrl::fromLocalFile(own), 4096, QStringLiteral("own.bin"));
    ASSERT_TRUE(spinUntil([&] { return !w.window->scanner()->isPurgingAnimation() && w.window->shell()->isBannerShown(); }));
    EXPECT_TRUE(QFileInfo::exists(own));
    EXPECT_EQ(w.window->shell()->bannerText(), "Could not move \"own.bin\" to Trash: a protected place or a kept copy");
    ASSERT_NE(w.window->shell()->feedbackBanner(), nullptr);
    EXPECT_TRUE(w.window->shell()->feedbackBanner()->isFailure());
    EXPECT_EQ(w.window->shell()->feedbackBanner()->symbolName(), "exclamationmark.triangle.fill");
}

// Back at the home from a folder far down its list, the listing lands on that folder and still starts
// with a whole row under the place chips.
TEST(ExplorerWorkspaceView, BackAtTheHomeTheTopRowShowsWhole) {
    Animations::setEnabled(false);
    ExplorerWindow w({}, [](HomeFixture& home) {
        for (int i = 0; i < 24; ++i) {
            home.writeFile(QStringLiteral("folder%1/data.bin").arg(i, 2, 10, QLatin1Char('0')), (30 - i) * MiB, 'd');
        }
    });
    for (const char* deep : {"folder20", "folder17", "folder23"}) {
        w.click(QString::fromLatin1(deep), ExplorerNodeList::Hit::row);
        ASSERT_TRUE(w.waitForListing());
        w.view()->upButton()->click();
        ASSERT_TRUE(w.waitForListing());
        QCoreApplication::processEvents();
        ExplorerNodeList* list = w.list();
        ASSERT_EQ(list->currentIndex().row(), w.rowOf(QString::fromLatin1(deep))) << deep;
        const int top = list->verticalScrollBar()->value();
        EXPECT_GT(top, 0) << deep;
        EXPECT_EQ(top % ExplorerNodeDelegate::kCellHeight, 0) << deep << ": the top row is cut by " << top % ExplorerNodeDelegate::kCellHeight;
        const QRect landed = list->visualRect(list->currentIndex());
        EXPECT_TRUE(list->viewport()->rect().contains(landed)) << deep;
    }
}
