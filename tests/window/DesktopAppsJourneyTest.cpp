// The app workspace on a Linux desktop home: the desktop's applications are listed with where they
// come from, slimming one moves only its caches to the Trash (Ctrl+Z brings them back), and an
// application of the system offers no removal.
#include <QFileInfo>

#include "DesktopJourney.h"
#include "workspaces/explorer/PowerToolboxBody.h"
#include "workspaces/explorer/SegmentedTabs.h"
#include "workspaces/inspector/InstalledAppInspector.h"

namespace WindowTest {
namespace {

TEST(DesktopAppsJourney, ListsTheDesktopsApplicationsAndSlimsOneWithCtrlZ) {
    DesktopJourney j;
    j.show();
    j.open(Workspace::appSlimming);
    QStringList names;
    for (const InstalledAppItem& app : j.scanner().installedApps()) names << app.name;
    for (const char* name : {"Visual Studio Code", "Notes", "Paint", "Editor", "Sketch (Uninstalled Leftovers)"}) {
        EXPECT_TRUE(names.contains(QString::fromUtf8(name))) << name << qPrintable(names.join(", "));
    }
    EXPECT_EQ(j.apps()->rowList()->count(), names.size());

    // Slimming Code takes its two caches and leaves its settings and the application.
    const PaintedRow code = j.row("Visual Studio Code");
    ASSERT_TRUE(code);
    ASSERT_TRUE(code.checkBoxEnabled());
    code.clickCheckBox();
    ASSERT_TRUE(j.scanner().installedApps().size() > 0);
    j.hero().primaryButton()->click();
    ASSERT_TRUE(j.waitIdle());
    EXPECT_FALSE(QFileInfo::exists(j.codeCache));
    EXPECT_FALSE(QFileInfo::exists(j.codeGpuCache));
    EXPECT_TRUE(QFileInfo::exists(j.codeSettings));
    EXPECT_TRUE(QFileInfo::exists(j.notesCache));
    const QList<PurgeHistoryRecord> records = j.scanner().recentPurgeRecords();
    ASSERT_EQ(records.size(), 2);
    for (const PurgeHistoryRecord& record : records) EXPECT_TRUE(inTrash(j.world.home, record));

    j.window->activateWindow();
    QTest::keyClick(j.window.get(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(spinUntil([&] { return QFileInfo::exists(j.codeCache) && QFileInfo::exists(j.codeGpuCache); }, 30000));
    ASSERT_TRUE(j.waitIdle());
    EXPECT_TRUE(j.scanner().recentPurgeRecords().isEmpty());
}

TEST(DesktopAppsJourney, ASystemApplicationOffersNoRemoval) {
    DesktopJourney j;
    j.show();
    j.open(Workspace::appSlimming);
    j.window->setState(&MainViewState::appSlimmingOnlyCache, false);
    const PaintedRow paint = j.row("Paint");
    ASSERT_TRUE(paint);
    EXPECT_FALSE(paint.checkBoxEnabled());
    EXPECT_EQ(appBadgeText(paint), QStringLiteral("Not removable here"));
    // Select-all in full mode leaves it unticked, and a full clean would not reach it.
    j.apps()->selectAllButton()->click();
    for (const InstalledAppItem& app : j.scanner().installedApps()) {
        EXPECT_EQ(app.isSelected, app.offersRemoval()) << qPrintable(app.name);
    }

    paint.click();
    // The inspector shown for the row just picked (the previous one may linger until deleted).
    InstalledAppInspector* inspector = nullptr;
    ASSERT_TRUE(spinUntil([&] {
        for (auto* shown : j.window->findChildren<InstalledAppInspector*>()) {
            if (shown->isVisible() && shown->originLine() == QStringLiteral("Flatpak, installed for all users")) inspector = shown;
        }
        return inspector != nullptr;
    }));
    EXPECT_EQ(inspector->removalCommand(), QStringLiteral("flatpak uninstall -- org.example.Paint"));
    EXPECT_EQ(inspector->originLine(), QStringLiteral("Flatpak, installed for all users"));
    EXPECT_TRUE(QFileInfo::exists(j.paintEntry));
}

// The power tools list the autostart entry and the unit; removing each goes through the purge (the unit
// with its enable link, in one batch; nothing is stopped when it is not seen running), and each Ctrl+Z
// brings one back whole: the unit's file and its link, the autostart entry.
TEST(DesktopAppsJourney, StartupEntriesAreRemovedThroughThePurge) {
    DesktopJourney j;
    j.show();
    j.open(Workspace::explorer);
    auto* view = j.workspace<ExplorerWorkspaceView>(Workspace::explorer);
    view->setSubTab(1);
    ASSERT_TRUE(spinUntil([&] { return view->toolbox()->agentRows().size() == 2; }));
    const auto rowFor = [&](const QString& label) -> LaunchAgentRow* {
        for (LaunchAgentRow* row : view->toolbox()->agentRows()) {
            if (row->agent().label == label) return row;
        }
        return nullptr;
    };
    ASSERT_NE(rowFor("Chat"), nullptr);
    EXPECT_EQ(rowFor("sync.service")->symbolName(), QStringLiteral("questionmark.circle"));

    rowFor("Chat")->trashButton()->click();
    ASSERT_TRUE(spinUntil([&] { return !QFileInfo::exists(j.chatAutostart); }, 30000));
    ASSERT_TRUE(j.waitIdle());
    ASSERT_EQ(j.scanner().recentPurgeRecords().size(), 1);
    EXPECT_TRUE(inTrash(j.world.home, j.scanner().recentPurgeRecords().first()));
    EXPECT_TRUE(j.commandsRun.isEmpty()) << "an autostart entry needs no command";
    ASSERT_TRUE(spinUntil([&] { return view->toolbox()->agentRows().size() == 1; }));

    rowFor("sync.service")->trashButton()->click();
    ASSERT_TRUE(spinUntil([&] { return !QFileInfo::exists(j.syncUnit); }, 30000));
    ASSERT_TRUE(j.waitIdle());
    EXPECT_TRUE(j.commandsRun.isEmpty()) << "a unit not seen running is not stopped";
    EXPECT_FALSE(QFileInfo(j.syncLink).isSymLink()) << "its enable link left with it";
    ASSERT_EQ(j.scanner().recentPurgeRecords().size(), 3);
    for (const PurgeHistoryRecord& record : j.scanner().recentPurgeRecords().mid(0, 2)) {
        EXPECT_TRUE(inTrash(j.world.home, record)) << record.originalURL.toLocalFile().toStdString();
    }

    ASSERT_TRUE(spinUntil([&] { return view->toolbox()->agentRows().isEmpty(); }));

    // Each Ctrl+Z brings an entry back into the list and its count, with no Refresh pressed.
    j.window->activateWindow();
    QTest::keyClick(j.window.get(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(spinUntil([&] { return QFileInfo::exists(j.syncUnit); }, 30000));
    ASSERT_TRUE(j.waitIdle());
    EXPECT_TRUE(QFileInfo(j.syncLink).isSymLink()) << "enabled again: its link is back";
    EXPECT_EQ(QFileInfo(j.syncLink).symLinkTarget(), j.syncUnit);
    EXPECT_TRUE(spinUntil([&] { return rowFor("sync.service") != nullptr; })) << "the unit's row is back";
    EXPECT_TRUE(rowFor("sync.service")->agent().isEnabled);
    EXPECT_EQ(view->toolbox()->agentRows().size(), 1);
    EXPECT_TRUE(view->tabs()->titles()[1].endsWith("(1)")) << view->tabs()->titles()[1].toStdString();
    QTest::keyClick(j.window.get(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(spinUntil([&] { return QFileInfo::exists(j.chatAutostart); }, 30000));
    EXPECT_TRUE(spinUntil([&] { return view->toolbox()->agentRows().size() == 2; })) << "the autostart entry's row is back";
    EXPECT_NE(rowFor("Chat"), nullptr);
    EXPECT_TRUE(view->tabs()->titles()[1].endsWith("(2)")) << view->tabs()->titles()[1].toStdString();
}

// A unit seen running is stopped before its files go, and the power tools say so, whole; once Ctrl+Z has
// brought its files back, that report leaves the tab.
TEST(DesktopAppsJourney, AStoppedUnitsReportLeavesWhenItsFilesComeBack) {
    DesktopJourney j;
    j.unitsActive = true;
    j.show();
    j.open(Workspace::explorer);
    auto* view = j.workspace<ExplorerWorkspaceView>(Workspace::explorer);
    view->setSubTab(1);
    LaunchAgentRow* sync = nullptr;
    ASSERT_TRUE(spinUntil([&] {
        for (LaunchAgentRow* row : view->toolbox()->agentRows()) {
            if (row->agent().label == "sync.service") sync = row;
        }
        return sync != nullptr;
    }));
    sync->trashButton()->click();
    ASSERT_TRUE(spinUntil([&] { return !QFileInfo::exists(j.syncUnit); }, 30000));
    ASSERT_TRUE(j.waitIdle());
    EXPECT_EQ(j.commandsRun, (QList<QStringList>{{"/usr/bin/systemctl", "--user", "stop", "--", "sync.service"}}));
    EXPECT_TRUE(view->toolbox()->resultBanner()->isVisible());
    EXPECT_EQ(view->toolbox()->resultTitle(), "Stopped sync.service");

    j.window->activateWindow();
    QTest::keyClick(j.window.get(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(spinUntil([&] { return QFileInfo::exists(j.syncUnit) && QFileInfo(j.syncLink).isSymLink(); }, 30000));
    ASSERT_TRUE(j.waitIdle());
    EXPECT_FALSE(j.window->explorer()->maintenanceResult());
    EXPECT_TRUE(spinUntil([&] { return !view->toolbox()->resultBanner()->isVisible(); }));
}

}  // namespace
}  // namespace WindowTest
