// The window's pieces on a model of the test's own, without a window or a scan: what they show is
// what the model answers, they follow the model's announcements, and a click asks the model.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QUuid>
#include <QVBoxLayout>
#include <QWidget>

#include "EventLoopWait.h"
#include "QStringPrinting.h"
#include "appearance/Animations.h"
#include "core/ignore/IgnoreListManager.h"
#include "core/text/DiskFormat.h"
#include "window/EditMenuController.h"
#include "window/HeroOrbitalBentoCockpit.h"
#include "window/LanguagePopover.h"
#include "window/PieceCapsuleButton.h"
#include "window/RestoreHistoryPopover.h"
#include "window/SpaceKeyFilter.h"
#include "window/StorageCompositionTelemetryPod.h"
#include "window/TopUtilityHeaderBar.h"
#include "window/UndoMenuState.h"
#include "window/WindowModel.h"
#include "window/access/AccessTexts.h"
#include "window/access/ApplicationsGrantBanner.h"
#include "window/access/OnboardingOverlay.h"
#include "window/sidebar/SafetyWhiteListPopover.h"
#include "window/sidebar/SidebarPieces.h"
#include "window/sidebar/SidebarStatusBlock.h"
#include "window/sidebar/SidebarTab.h"
#include "window/sidebar/SidebarTexts.h"
#include "window/sidebar/TrustSidebar.h"

namespace {

// Decimal gigabyte, typed qint64 so that a product such as 500 * GB = 500'000'000'000 is computed
// in 64 bits and does not overflow an int.
constexpr qint64 GB = 1'000'000'000;

// Answers from its fields and notes every operation a piece asks for. Popover flags are kept as the
// window keeps them, and announced like the window's state.
class FakeWindowModel : public WindowModel {
public:
    // The fields below are the fake's whole state, and a test writes them directly. Writing one
    // emits nothing: until the test emits changed() with a concern, a piece has no cue to read
    // again, which is how the tests tell "follows the announcement" from "happens to be right".
    DiskOverview volume{QStringLiteral("Fake"), 500 * GB, 100 * GB, 0};
    bool scanning = false;
    bool purging = false;
    qint64 tabSelection = 0;
    qint64 master = 0;
    ScannedTotals totals;
    QList<PurgeHistoryRecord> records;
    bool trashOn = true;
    QSet<WindowPopover> shown;
    AppLanguage lang = AppLanguage::en;
    bool canUndo = false;
    bool previewTaken = true;
    // Built by a lambda that runs once per model, so a member default can set three fields and
    // leave the others as WindowAccess makes them. The starting point is a known state with full
    // disk access; a test of the grant screens changes it before making the piece.
    WindowAccess grants = [] {
        WindowAccess access;
        access.known = true;
        access.fullDiskAccess = true;
        access.realHomePath = QStringLiteral("/home/fake");
        return access;
    }();
    // The log of requests, in the order they arrive. Tests compare the whole list, so an extra or
    // reordered request fails as well as a lacking one, and they clear it before each new step. It
    // is mutable because the lambda handed out by the const undoContext() appends to it.
    mutable QStringList calls;

    AppLanguage language() const override { return lang; }
    QString languageRaw() const override { return QStringLiteral("en"); }
    bool isDawn() const override { return false; }
    Workspace selectedWorkspace() const override { return Workspace::oneClickSafe; }
    bool isPopoverShown(WindowPopover popover) const override { return shown.contains(popover); }
    DiskOverview overview() const override { return volume; }
    bool isScanning() const override { return scanning; }
    // Fixed at the halfway point while scanning is set; it does not advance, so nothing here
    // depends on time.
    double scanProgress() const override { return scanning ? 0.5 : 0; }
    qint64 scanUnreadableFolders() const override { return 0; }
    bool isPurging() const override { return purging; }
    qint64 currentTabSelectedBytes() const override { return tabSelection; }
    qint64 masterSmartCleanBytes() const override { return master; }
    // Same figure as the tab's selection, so setting tabSelection moves both answers together.
    qint64 selectedSafeBytes() const override { return tabSelection; }
    QString primaryActionButtonTitle() const override { return QStringLiteral("Clean Here"); }
    ScannedTotals scannedTotals() const override { return totals; }
    int installedAppsCount() const override { return 0; }
    qint64 sessionFreedBytes() const override { return 0; }
    bool moveToTrashByDefault() const override { return trashOn; }
    QList<PurgeHistoryRecord> recentPurgeRecords() const override { return records; }
    std::optional<qint64> explorerTotalBytes() const override { return std::nullopt; }
    bool explorerTotalIsLowerBound() const override { return false; }
    WindowAccess access() const override { return grants; }
    // A snapshot: canUndo and lang are read when this is called, so a piece must ask again to see
    // a change. The action is bound to this model by pointer and must not be run after the model
    // is gone.
    UndoCommandContext undoContext() const override {
        return {canUndo, false, undoContextMenuTitle(lang), [this] { calls << QStringLiteral("undo last clean"); }};
    }

    // From here on the operations mostly just note the request. startScan() does not set scanning
    // and chooseLanguage() does not change lang; a test that wants the consequence sets the field
    // and announces it.
    void showWorkspace(Workspace workspace) override { calls << QStringLiteral("show ") + rawValue(workspace); }
    // The one operation that really changes the state. The flag is set before the announcement, so
    // a listener that calls isPopoverShown() from its slot sees the new value. It writes nothing
    // to calls, which is why opening a popover never shows up in the lists the tests compare.
    void setPopoverShown(WindowPopover popover, bool on) override {
        if (on) shown.insert(popover);
        else shown.remove(popover);
        emit changed(WindowConcern::state);
    }
    void askToEmptyTrash() override { calls << QStringLiteral("ask to empty the Trash"); }
    void startScan() override { calls << QStringLiteral("scan"); }
    void cancelScan() override { calls << QStringLiteral("cancel"); }
    void chooseLanguage(const QString& raw) override { calls << QStringLiteral("language ") + raw; }
    void toggleAppearance() override { calls << QStringLiteral("appearance"); }
    void setMoveToTrashByDefault(bool on) override { calls << QStringLiteral("trash %1").arg(on); }
    void cleanCurrentWorkspace() override { calls << QStringLiteral("clean here"); }
    void cleanEverything() override { calls << QStringLiteral("clean everything"); }
    void restoreAll() override { calls << QStringLiteral("restore all"); }
    void restoreRecord(const QString& id) override { calls << QStringLiteral("restore ") + id; }
    void openFullDiskAccessSettings() override { calls << QStringLiteral("full disk access"); }
    void grantHome() override { calls << QStringLiteral("grant home"); }
    void grantApplications() override { calls << QStringLiteral("grant applications"); }
    void revokeGrants() override {}
    // Notes the request and answers with previewTaken, true unless a test sets it otherwise.
    bool toggleInspectedItemPreview() override {
        calls << QStringLiteral("preview");
        return previewTaken;
    }
    void addWindowAction(QAction*) override {}
};

// One piece in a shown top-level widget.
template <typename Piece>
struct Shown {
    // Held by value: the window goes away with this object and takes the piece with it. A model
    // given to the piece must be declared before the Shown, so that it is destroyed after it.
    QWidget window;
    Piece* piece = nullptr;

    template <typename... Args>
    explicit Shown(Args&&... args) {
        // Switched off before the piece exists, so that a change of state takes effect at once and
        // can be checked on the next line without waiting. Nothing here switches it on again.
        Animations::setEnabled(false);
        // Forwarding keeps an lvalue model a reference, so the piece talks to the test's own
        // object and not to a copy. Adding the piece to the layout makes the window its parent, so
        // it must not be deleted by hand.
        piece = new Piece(std::forward<Args>(args)...);
        (new QVBoxLayout(&window))->addWidget(piece);
        window.resize(1100, 800);
        window.show();
    }
};

// Spells a workspace the way showWorkspace() logs it, for building the expected entries.
QString workspaceRaw(Workspace workspace) { return rawValue(workspace); }

// Each record gets a fresh batch ID, so two records made here never belong to the same batch. The
// size is the same for all; tests tell them apart by ID.
PurgeHistoryRecord record(const QString& id, const QString& name) {
    PurgeHistoryRecord r;
    r.id = id;
    r.batchID = QUuid::createUuid();
    r.name = name;
    r.sizeBytes = 4096;
    return r;
}

}  // namespace

TEST(WindowPiecesOnAFakeModel, TheHeroShowsTheModelsSelectionAndItsButtonsAskTheModel) {
    FakeWindowModel model;
    // Equal figures mean that nothing is selected outside the current workspace: 2.5 GB here out
    // of 2.5 GB in all. That is the case in which the button for cleaning everything has nothing
    // to add and stays hidden.
    model.tabSelection = model.master = 2'500'000'000;
    Shown<HeroOrbitalBentoCockpit> hero(model);
    auto* selected = hero.piece->findChild<QLabel*>(QStringLiteral("heroSelectedBytes"));
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->text(), DiskFormat::bytes(2'500'000'000));
    // isVisibleTo() asks whether the button would show along with its window, so the answer comes
    // from the piece's own hiding and not from whether the window is on screen yet.
    EXPECT_TRUE(hero.piece->primaryButton()->isVisibleTo(&hero.window));
    EXPECT_FALSE(hero.piece->smartButton()->isVisibleTo(&hero.window)) << "everything selected lies here";

    hero.piece->primaryButton()->click();
    hero.piece->rescanButton()->click();
    EXPECT_EQ(model.calls, (QStringList{QStringLiteral("clean here"), QStringLiteral("scan")}));

    // A new selection shows once the model announces it, not before.
    model.tabSelection = 0;
    // Now 0 bytes lie here and 7 GB elsewhere, so the two buttons trade places.
    model.master = 7 * GB;
    // An announcement of the wrong concern on purpose: a hero that refreshed on every signal would
    // already show 0 bytes and fail the next check.
    emit model.changed(WindowConcern::history);
    EXPECT_EQ(selected->text(), DiskFormat::bytes(2'500'000'000)) << "the hero does not show the history";
    emit model.changed(WindowConcern::selection);
    EXPECT_EQ(selected->text(), DiskFormat::bytes(0));
    EXPECT_FALSE(hero.piece->primaryButton()->isVisibleTo(&hero.window));
    ASSERT_TRUE(hero.piece->smartButton()->isVisibleTo(&hero.window));
    model.calls.clear();
    hero.piece->smartButton()->click();
    EXPECT_EQ(model.calls, QStringList{QStringLiteral("clean everything")});

    // While the model scans, neither the button nor Ctrl+R asks for another scan.
    model.scanning = true;
    emit model.changed(WindowConcern::scanStatus);
    EXPECT_FALSE(hero.piece->rescanButton()->isEnabled());
    EXPECT_FALSE(hero.piece->rescanAction()->isEnabled());
    model.calls.clear();
    // QAction::trigger() does nothing on a disabled action, so the empty log shows that the
    // shortcut's path is shut along with the button's.
    hero.piece->rescanAction()->trigger();
    EXPECT_TRUE(model.calls.isEmpty());
}

TEST(WindowPiecesOnAFakeModel, TheBreakdownShowsTheModelsTotalsAndALegendEntryOpensItsWorkspace) {
    FakeWindowModel model;
    // One total is enough: the other categories keep their defaults, and the large files carry 3
    // GB.
    model.totals.largeFile = 3 * GB;
    Shown<HeroOrbitalBentoCockpit> hero(model);
    auto* pod = hero.piece->findChild<StorageCompositionTelemetryPod*>();
    ASSERT_NE(pod, nullptr);
    // The expected figures come from the same function and the same totals, so segment i must
    // match legend entry i. The loop relies on the legend having an entry for each segment, in the
    // same order.
    const auto segments = breakdownSegments(model.totals, AppLanguage::en);
    for (int i = 0; i < int(segments.size()); ++i) {
        PieceCapsuleButton* entry = pod->legendEntries()[i];
        EXPECT_TRUE(entry->text().contains(DiskFormat::shortGB(segments[size_t(i)].bytes))) << entry->text().toStdString();
        if (segments[size_t(i)].workspace == Workspace::largeMedia) entry->click();
    }
    // Also proves that the loop met exactly one segment for this workspace: with none, the log
    // would be empty; with two, it would hold two entries.
    EXPECT_EQ(model.calls, QStringList{QStringLiteral("show ") + workspaceRaw(Workspace::largeMedia)});
}

TEST(WindowPiecesOnAFakeModel, TheSidebarFollowsTheModelsTrashAndAsksTheModel) {
    FakeWindowModel model;
    IgnoreListManager ignoreList;
    Shown<TrustSidebar> sidebar(model, ignoreList);
    SidebarStatusBlock* status = sidebar.piece->statusBlock();
    EXPECT_FALSE(status->trashLabel()->isVisibleTo(&sidebar.window)) << "an empty Trash has no line";

    // The Trash figure follows the model's overview announcement, and only that.
    model.volume.trashBytes = 3 * GB;
    // The figure is already 3 GB in the model, but a history announcement must leave the line
    // hidden.
    emit model.changed(WindowConcern::history);
    EXPECT_FALSE(status->trashLabel()->isVisibleTo(&sidebar.window));
    emit model.changed(WindowConcern::overview);
    ASSERT_TRUE(status->trashLabel()->isVisibleTo(&sidebar.window));
    EXPECT_EQ(status->trashLabel()->text(), trashLineText(AppLanguage::en, 3 * GB));

    status->emptyTrashButton()->click();
    status->rescanButton()->click();
    // Sends real mouse events to the tab instead of calling a click method, so the tab's own event
    // handling is tested too.
    QTest::mouseClick(sidebar.piece->tab(Workspace::appSlimming), Qt::LeftButton);
    EXPECT_EQ(model.calls, (QStringList{QStringLiteral("ask to empty the Trash"), QStringLiteral("scan"),
                                        QStringLiteral("show ") + workspaceRaw(Workspace::appSlimming)}));

    // The safety button asks for its popover, which then opens; the model's flag closes it again.
    QTest::mouseClick(sidebar.piece->safetyButton(), Qt::LeftButton);
    EXPECT_TRUE(model.isPopoverShown(WindowPopover::safety));
    ASSERT_NE(sidebar.piece->safetyPopover(), nullptr);
    EXPECT_TRUE(sidebar.piece->safetyPopover()->isVisible());
    // Closing goes through the model only. The popover object is still there afterwards, just
    // hidden, unlike the header's popovers, whose accessors return null once closed.
    model.setPopoverShown(WindowPopover::safety, false);
    EXPECT_FALSE(sidebar.piece->safetyPopover()->isVisible());
}

TEST(WindowPiecesOnAFakeModel, TheHeaderAndItsPopoversAskTheModel) {
    FakeWindowModel model;
    model.records = {record(QStringLiteral("r1"), QStringLiteral("one.log")),
                     record(QStringLiteral("r2"), QStringLiteral("two.log"))};
    Shown<TopUtilityHeaderBar> header(model);
    auto* cancel = header.piece->findChild<PieceCapsuleButton*>(QStringLiteral("cancelScanButton"));
    ASSERT_NE(cancel, nullptr);
    EXPECT_FALSE(cancel->isVisibleTo(&header.window));
    model.scanning = true;
    emit model.changed(WindowConcern::scanStatus);
    ASSERT_TRUE(cancel->isVisibleTo(&header.window));
    cancel->click();
    header.piece->findChild<PieceCapsuleButton*>(QStringLiteral("appearanceSwitch"))->click();
    // The fake only notes the cancel, so scanning stays true and the header keeps its scanning
    // state for the rest of the test.
    EXPECT_EQ(model.calls, (QStringList{QStringLiteral("cancel"), QStringLiteral("appearance")}));

    // The history button opens the popover through the model's flag; its rows ask the model.
    model.calls.clear();
    header.piece->findChild<PieceCapsuleButton*>(QStringLiteral("restoreHistoryButton"))->click();
    RestoreHistoryPopover* popover = header.piece->restorePopover();
    ASSERT_NE(popover, nullptr);
    // Looked up after the popover has opened, since its rows come from model.records. Index 1 is
    // expected to be r2, so the rows must be made in the order of the records; the size check
    // guards that index.
    const QList<QPushButton*> restores = popover->findChildren<QPushButton*>(QStringLiteral("restoreRecordButton"));
    ASSERT_EQ(restores.size(), 2);
    restores[1]->click();
    // The popover must survive restoring a single record, as it is used again here. After this
    // click it is closed, so the pointer is not touched any more and the accessor is asked
    // instead.
    popover->findChild<PieceCapsuleButton*>(QStringLiteral("restoreAllButton"))->click();
    EXPECT_EQ(model.calls, (QStringList{QStringLiteral("restore r2"), QStringLiteral("restore all")}));
    EXPECT_FALSE(model.isPopoverShown(WindowPopover::restoreHistory)) << "restoring all closes the popover";
    EXPECT_EQ(header.piece->restorePopover(), nullptr);

    // A language cell asks the model to switch and closes its popover.
    model.calls.clear();
    header.piece->findChild<PieceCapsuleButton*>(QStringLiteral("languageButton"))->click();
    ASSERT_NE(header.piece->languagePopover(), nullptr);
    // The object name ends in the language code, and the same code is what the model receives.
    auto* japanese = header.piece->languagePopover()->findChild<QAbstractButton*>(QStringLiteral("languageCell-ja"));
    ASSERT_NE(japanese, nullptr);
    japanese->click();
    EXPECT_EQ(model.calls, QStringList{QStringLiteral("language ja")});
    EXPECT_FALSE(model.isPopoverShown(WindowPopover::language));
    EXPECT_EQ(header.piece->languagePopover(), nullptr);
}

TEST(WindowPiecesOnAFakeModel, TheEditMenuFollowsTheModelsUndoAndLeavesTypingToTheField) {
    FakeWindowModel model;
    QMainWindow window;
    auto* content = new QWidget;
    auto* button = new QPushButton(QStringLiteral("Rescan"), content);
    auto* field = new QLineEdit(content);
    auto* column = new QVBoxLayout(content);
    column->addWidget(button);
    column->addWidget(field);
    window.setCentralWidget(content);
    // Declared after the model and the window, so it is destroyed before both of them.
    EditMenuController menu(model, *window.menuBar(), &window);
    window.show();
    window.activateWindow();
    button->setFocus();
    // Focus arrives through the event loop and only in an active window, so the test waits up to
    // two seconds. The menu's Undo depends on the focused widget; going on too early would check
    // the wrong case.
    ASSERT_TRUE(spinUntil([&] { return QApplication::focusWidget() == button; }, 2000));
    QAction* undo = menu.undoAction();
    EXPECT_EQ(undo->text(), QStringLiteral("Undo Last Clean"));
    EXPECT_FALSE(undo->isEnabled()) << "nothing to undo yet";

    // A clean enters the history: the item follows the model's history announcement, and only such.
    model.canUndo = true;
    // canUndo is already true, but an overview announcement must not enable the item.
    emit model.changed(WindowConcern::overview);
    EXPECT_FALSE(undo->isEnabled());
    emit model.changed(WindowConcern::history);
    ASSERT_TRUE(undo->isEnabled());
    // Runs the action from undoContext(), which is what writes the log entry checked next.
    undo->trigger();
    EXPECT_EQ(model.calls, QStringList{QStringLiteral("undo last clean")});

    // While a field is edited, Undo takes back the typing and never a clean.
    model.calls.clear();
    field->setFocus();
    ASSERT_TRUE(spinUntil([&] { return QApplication::focusWidget() == field; }, 2000));
    // QLineEdit joins characters typed in a row into one undo step, so the single trigger below
    // removes all five letters.
    QTest::keyClicks(field, QStringLiteral("cache"));
    EXPECT_EQ(undo->text(), QStringLiteral("Undo"));
    undo->trigger();
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_TRUE(model.calls.isEmpty());

    // The menu speaks the model's language once the model announces a new look.
    button->setFocus();
    // Focus has to leave the field first: while it is there, the item reads plain "Undo" and not
    // the title for a clean.
    ASSERT_TRUE(spinUntil([&] { return QApplication::focusWidget() == button; }, 2000));
    model.lang = AppLanguage::ja;
    emit model.changed(WindowConcern::look);
    EXPECT_EQ(undo->text(), undoContextMenuTitle(AppLanguage::ja));
    EXPECT_EQ(window.menuBar()->actions().value(0)->text(), editMenuTitle(AppLanguage::ja));

    // A scan starts: the model's context says no, and the item follows the scan's announcement.
    model.canUndo = false;
    emit model.changed(WindowConcern::scanStatus);
    EXPECT_FALSE(undo->isEnabled());
}

TEST(WindowPiecesOnAFakeModel, SpaceAsksTheModelForThePreviewOutsideTextFields) {
    FakeWindowModel model;
    QWidget window;
    auto* list = new QWidget(&window);
    // Stands for any widget that is not a text field: a plain QWidget has no focus policy of its
    // own.
    list->setFocusPolicy(Qt::StrongFocus);
    auto* field = new QLineEdit(&window);
    auto* column = new QVBoxLayout(&window);
    column->addWidget(list);
    column->addWidget(field);
    SpaceKeyFilter filter(model, window);
    window.show();
    window.activateWindow();
    list->setFocus();
    ASSERT_TRUE(spinUntil([&] { return QApplication::focusWidget() == list; }, 2000));

    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(model.calls, QStringList{QStringLiteral("preview")});
    // The log is not cleared in between, so its size staying at 1 shows that Shift+Space added
    // nothing.
    QTest::keyClick(list, Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(model.calls.size(), 1) << "only a plain Space previews";

    // In a field Space is a blank, not a preview.
    model.calls.clear();
    field->setFocus();
    ASSERT_TRUE(spinUntil([&] { return QApplication::focusWidget() == field; }, 2000));
    // Typed into the focused field: the filter must let the key through, or the text would come
    // out as "ab".
    QTest::keyClicks(field, QStringLiteral("a b"));
    EXPECT_EQ(field->text(), QStringLiteral("a b"));
    EXPECT_TRUE(model.calls.isEmpty());
}

TEST(WindowPiecesOnAFakeModel, TheGrantScreensShowTheModelsGrantsAndAskTheModel) {
    FakeWindowModel model;
    model.grants.sandboxed = true;
    model.grants.bookmarkWasStale = true;
    // The hint is expected to name just the last part of this path, "Zoë Ito"; the space and the
    // non-ASCII letter must come through unchanged.
    model.grants.realHomePath = QStringLiteral("/home/Zoë Ito");
    Shown<OnboardingOverlay> onboarding(model);
    EXPECT_TRUE(onboarding.piece->showsStaleNotice());
    const auto texts = onboardingTexts(AppLanguage::en, QStringLiteral("Zoë Ito"));
    bool hintShown = false;
    // The hint is found by its text among all labels, so the check does not depend on where the
    // overlay places it.
    for (const QLabel* label : onboarding.piece->findChildren<QLabel*>()) hintShown |= label->text() == texts.hint;
    EXPECT_TRUE(hintShown) << "the hint names the model's home folder";

    // A grant that is no longer stale hides the notice once the model announces it.
    model.grants.bookmarkWasStale = false;
    emit model.changed(WindowConcern::access);
    EXPECT_FALSE(onboarding.piece->showsStaleNotice());
    onboarding.piece->grantButton()->click();
    EXPECT_EQ(model.calls, QStringList{QStringLiteral("grant home")});

    model.calls.clear();
    // The overlay is still alive and listens to the same model, so the log is cleared first and
    // must then hold the banner's request alone.
    Shown<ApplicationsGrantBanner> banner(model);
    banner.piece->grantButton()->click();
    EXPECT_EQ(model.calls, QStringList{QStringLiteral("grant applications")});
    EXPECT_EQ(banner.piece->grantButton()->text(), applicationsGrantTexts(AppLanguage::en).button);
    model.lang = AppLanguage::ja;
    // The button's text follows the look announcement, as the menu's does; setting lang alone
    // changes nothing on screen.
    emit model.changed(WindowConcern::look);
    EXPECT_EQ(banner.piece->grantButton()->text(), applicationsGrantTexts(AppLanguage::ja).button);
}
