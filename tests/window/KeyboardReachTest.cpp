// Every control of a window full of results can be reached with Tab, and a button that shows only a
// symbol says what it does (accessible name and tooltip) in the window's language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QSet>
#include <QTest>

#include "QStringPrinting.h"
#include "ShownWindow.h"
#include "language/AppSettings.h"
#include "appearance/FocusRing.h"
#include "window/MainDesktopShell.h"
#include "window/WindowModel.h"
#include "window/sidebar/SidebarTab.h"
#include "window/sidebar/TrustSidebar.h"
#include "workspaces/shared/SelectAllButton.h"
#include "workspaces/shared/WorkspaceRowList.h"

namespace {

using namespace ScannerTest;
using namespace WindowTest;

constexpr qint64 MiB = 1'048'576;

std::string describe(const QWidget* widget) {
    QString text = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty()) text += QLatin1Char('#') + widget->objectName();
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (!up->objectName().isEmpty()) return (text + QStringLiteral(" in ") + up->objectName()).toStdString();
    }
    return text.toStdString();
}

// Buttons, fields, lists and the clickable cards (sidebar tabs, workspace rows); words drawn on a
// button shape that do nothing of their own are marked "labelOnly".
bool isControl(const QWidget* widget) {
    if (widget->property("labelOnly").toBool()) return false;
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QAbstractItemView*>(widget) || widget->inherits("SidebarTab") ||
           widget->inherits("WorkspaceRow");
}

// The visible, enabled controls of the window.
QList<QWidget*> controls(QWidget& window) {
    QList<QWidget*> found;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (isControl(widget) && widget->isVisible() && widget->isEnabled()) found << widget;
    }
    return found;
}

// The widgets the Tab key visits, in order.
QSet<QWidget*> tabChain(QWidget& window) {
    QSet<QWidget*> chain;
    for (QWidget* w = window.nextInFocusChain(); w && w != &window; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()) chain << w;
    }
    return chain;
}

bool iconOnly(const QAbstractButton* button) { return button->text().trimmed().isEmpty(); }

}  // namespace

TEST(KeyboardReach, EveryControlIsOnTheTabChainAndSymbolButtonsAreNamed) {
    ShownWindow w;
    w.world.home.writeFile("Library/Caches/Google/Chrome/Default/Cache/data_1", 2 * MiB, 'c');
    w.world.home.writeFile("Movies/holiday.mov", 26 * MiB, 'm');
    const QByteArray report(3 * MiB + 4096, 'r');
    w.world.home.writeFile("Documents/report.pdf", report);
    w.world.home.writeFile("Downloads/report.pdf", report);
    w.world.home.makeAppBundle("Applications/Editor.app", "com.example.editor", "Editor", 6 * MiB);
    w.show(QSize(1400, 880));
    MainView* window = w.window.get();

    QHash<QAbstractButton*, QString> englishNames;
    for (const char* language : {"en", "ja"}) {
        AppSettings::shared().setLanguageRaw(QString::fromLatin1(language));
        ASSERT_TRUE(w.waitIdle());
        for (Workspace workspace : {Workspace::oneClickSafe, Workspace::devAndDuplicates,
                                              Workspace::largeMedia, Workspace::appSlimming,
                                              Workspace::explorer}) {
            window->setState(&MainViewState::selectedWorkspace, workspace);
            window->selectDefaultInspectedItem(workspace);
            QCoreApplication::processEvents();
            const QSet<QWidget*> chain = tabChain(*window);
            for (QWidget* control : controls(*window)) {
                EXPECT_TRUE(chain.contains(control)) << language << ": not reached with Tab: " << describe(control);
                auto* button = qobject_cast<QAbstractButton*>(control);
                if (!button || !iconOnly(button)) continue;
                EXPECT_FALSE(button->accessibleName().isEmpty()) << language << ": no name: " << describe(button);
                EXPECT_FALSE(button->toolTip().isEmpty()) << language << ": no tooltip: " << describe(button);
                if (QString::fromLatin1(language) == QLatin1String("en")) {
                    englishNames.insert(button, button->accessibleName());
                } else if (englishNames.contains(button) && !button->accessibleName().isEmpty()) {
                    EXPECT_NE(button->accessibleName(), englishNames.value(button))
                        << "name not in Japanese: " << describe(button);
                }
            }
        }
    }
}

// Space is the preview key, except on a button reached with Tab: there it presses the button.
TEST(KeyboardReach, SpacePressesAButtonReachedWithTab) {
    ShownWindow w;
    w.world.home.writeFile("Movies/holiday.mov", 26 * MiB, 'm');
    w.show();
    MainView* window = w.window.get();
    window->setState(&MainViewState::selectedWorkspace, Workspace::largeMedia);
    window->selectDefaultInspectedItem(Workspace::largeMedia);
    window->activateWindow();
    QApplication::setActiveWindow(window);
    auto* appearance = window->findChild<QAbstractButton*>(QStringLiteral("appearanceSwitch"));
    ASSERT_NE(appearance, nullptr);

    appearance->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::activeWindow(), window);
    ASSERT_EQ(QApplication::focusWidget(), appearance);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_FALSE(window->state().qlURL);
    EXPECT_EQ(AppSettings::shared().appearanceRaw(), QStringLiteral("dawn"));

    // Clicked into focus, the same button leaves Space to the preview.
    appearance->clearFocus();
    appearance->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(window->state().qlURL);
    EXPECT_EQ(AppSettings::shared().appearanceRaw(), QStringLiteral("dawn"));
}

// The control the keyboard brings the focus to shows the focus ring; a click moves the focus without a
// ring, so no tab but the selected one looks picked out.
TEST(KeyboardReach, TheKeyboardsFocusShowsARingAndAClickLeavesNone) {
    ShownWindow w;
    w.world.home.writeFile("Library/Caches/Google/Chrome/Default/Cache/data_1", 2 * MiB, 'c');
    w.show(QSize(1400, 880));
    w.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window.get()));
    int ringed = 0;
    for (int step = 0; step < 40; ++step) {
        QWidget* from = QApplication::focusWidget() ? QApplication::focusWidget() : w.window.get();
        QTest::keyClick(from, Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        if (!focused) continue;
        const bool painted = focused->inherits("PieceCapsuleButton") || focused->inherits("CapsuleButton") ||
                             focused->inherits("GlassCard");
        if (!painted) continue;
        EXPECT_TRUE(FocusRing::shows(*focused)) << describe(focused);
        ++ringed;
    }
    EXPECT_GT(ringed, 3);

    auto* sidebar = w.window->findChild<TrustSidebar*>();
    ASSERT_NE(sidebar, nullptr);
    QTest::mouseClick(sidebar->tab(Workspace::largeMedia), Qt::LeftButton);
    for (Workspace workspace : {Workspace::oneClickSafe, Workspace::devAndDuplicates, Workspace::largeMedia,
                                Workspace::appSlimming, Workspace::explorer}) {
        SidebarTab* tab = sidebar->tab(workspace);
        EXPECT_FALSE(FocusRing::shows(*tab)) << rawValue(workspace).toStdString();
        EXPECT_EQ(tab->isSelected(), workspace == Workspace::largeMedia) << rawValue(workspace).toStdString();
    }
}

// From a workspace's "Select All" Tab goes on to the list, through stops that each show they have the
// focus (a ring, or a text field's caret): no stop the eye cannot find.
TEST(KeyboardReach, EveryStopBetweenSelectAllAndTheListShowsTheFocus) {
    ShownWindow w;
    w.world.home.writeFile(".cache/google-chrome/Default/Cache/Cache_Data/data_1", 6 * MiB, 'c');
    w.world.home.writeFile("Movies/holiday.mov", 26 * MiB, 'm');
    const QByteArray report(3 * MiB + 4096, 'r');
    w.world.home.writeFile("Documents/report.pdf", report);
    w.world.home.writeFile("Downloads/report.pdf", report);
    w.world.home.makeAppBundle("Applications/Editor.app", "com.example.editor", "Editor", 6 * MiB);
    w.show(QSize(1400, 880));
    MainView* window = w.window.get();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    for (Workspace workspace : {Workspace::oneClickSafe, Workspace::devAndDuplicates, Workspace::largeMedia,
                                Workspace::appSlimming}) {
        window->showWorkspace(workspace);
        window->setState(&MainViewState::devSubTab, 1);  // the duplicates
        QCoreApplication::processEvents();
        QWidget* view = window->shell()->workspaceView(workspace);
        auto* selectAll = view->findChild<SelectAllButton*>();
        ASSERT_NE(selectAll, nullptr) << rawValue(workspace).toStdString();
        ASSERT_TRUE(selectAll->isVisible()) << rawValue(workspace).toStdString();
        selectAll->setFocus(Qt::TabFocusReason);
        bool reachedList = false;
        for (int step = 0; step < 8 && !reachedList; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
            reachedList = qobject_cast<WorkspaceRowList*>(focused) != nullptr;
            const bool seen = FocusRing::shows(*focused) || qobject_cast<QLineEdit*>(focused) ||
                              focused->inherits("QComboBox");
            EXPECT_TRUE(seen) << rawValue(workspace).toStdString() << ": a stop without a ring: " << describe(focused);
        }
        EXPECT_TRUE(reachedList) << rawValue(workspace).toStdString();
    }
}

// The sidebar's safety-list panel is a Tab stop: reached with Tab it shows the focus ring, and Space
// opens its list as Return does.
TEST(KeyboardReach, TheSafetyPanelReachedWithTabShowsItsRingAndSpaceOpensIt) {
    ShownWindow w;
    w.show(QSize(1400, 880));
    w.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window.get()));
    auto* panel = w.window->findChild<QWidget*>(QStringLiteral("safetyWhiteListButton"));
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->focusPolicy() & Qt::TabFocus);

    panel->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), panel);
    EXPECT_TRUE(FocusRing::shows(*panel));
    const QImage drawn = panel->grab().toImage();
    bool ring = false;
    for (int x = 0; x < drawn.width() && !ring; ++x) {
        ring = drawn.pixelColor(x, drawn.height() / 2) == FocusRing::colour();
    }
    EXPECT_TRUE(ring) << "no ring drawn across the panel";

    ASSERT_FALSE(w.window->windowModel().isPopoverShown(WindowPopover::safety));
    QTest::keyClick(panel, Qt::Key_Space);
    EXPECT_TRUE(w.window->windowModel().isPopoverShown(WindowPopover::safety));
    EXPECT_FALSE(w.window->state().qlURL);
    w.window->windowModel().setPopoverShown(WindowPopover::safety, false);

    // Clicked into focus, it shows none.
    panel->clearFocus();
    panel->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(FocusRing::shows(*panel));
}
