// A running user unit is stopped only once its removal will happen: not before the question the Trash off
// asks is answered, not while a scan or another power-tools command runs, not when the purge would refuse
// its files. Whatever holds the removal back leaves the unit running, and the power tools say why.
#include <QFileInfo>
#include <QPromise>
#include <memory>

#include "DesktopJourney.h"
#include "ScannerTestAccess.h"
#include "workspaces/explorer/PowerToolboxBody.h"

namespace WindowTest {
namespace {

const QStringList kStopSync{"/usr/bin/systemctl", "--user", "stop", "--", "sync.service"};

// The desktop journey with its user unit running, a DNS flush the test holds running until it lets it
// end, and the running applications the purge's guard sees.
struct UnitJourney : DesktopJourney {
    std::shared_ptr<QPromise<MaintenanceResult>> heldFlush;
    // Read by the scanner's workers: set before show().
    RunningAppGuard::RunningAppsSnapshot running;

    UnitJourney() {
        unitsActive = true;
        world.adjustExplorer = [this, desktop = world.adjustExplorer](ExplorerServices& services) {
            desktop(services);
            services.isExecutableFile = [](const QString& path) {
                return path == QLatin1String("/usr/bin/systemctl") || path == QLatin1String("/usr/bin/resolvectl");
            };
            services.runShellMaintenance = [this, others = services.runShellMaintenance](
                                               const QString& executable, const QStringList& arguments,
                                               const LanguageTexts& title, int deadlineMs) {
                if (!executable.endsWith(QLatin1String("/resolvectl"))) {
                    return others(executable, arguments, title, deadlineMs);
                }
                commandsRun << (QStringList{executable} + arguments);
                heldFlush = std::make_shared<QPromise<MaintenanceResult>>();
                heldFlush->start();
                return heldFlush->future();
            };
        };
        world.adjustScanner = [this, desktop = world.adjustScanner](StorageScannerEnvironment& environment) {
            desktop(environment);
            environment.captureRunningApps = [this] { return running; };
        };
    }

    ExplorerWorkspaceView* tools() const { return workspace<ExplorerWorkspaceView>(Workspace::explorer); }

    // Opens the power tools and presses the Trash button of sync.service's row.
    void trashSync() {
        open(Workspace::explorer);
        tools()->setSubTab(1);
        LaunchAgentRow* sync = nullptr;
        ASSERT_TRUE(spinUntil([&] {
            for (LaunchAgentRow* row : tools()->toolbox()->agentRows()) {
                if (row->agent().label == QLatin1String("sync.service")) sync = row;
            }
            return sync != nullptr;
        }));
        sync->trashButton()->click();
    }

    bool unitStopped() const { return commandsRun.contains(kStopSync); }
    bool unitFilesThere() const { return QFileInfo::exists(syncUnit) && QFileInfo(syncLink).isSymLink(); }
};

// With the Trash off the removal asks first: the unit runs on while the question is up, and Cancel leaves
// it running with its files; only a yes stops it, and then its files go.
TEST(UnitRemovalOrder, TheQuestionComesBeforeTheStopAndCancelLeavesTheUnitRunning) {
    UnitJourney j;
    j.show();
    j.scanner().setMoveToTrashByDefault(false);
    j.trashSync();
    ASSERT_TRUE(spinUntil([&] { return j.dialog() != nullptr; }));
    EXPECT_FALSE(j.unitStopped()) << "stopped before the user answered";
    // The question names the unit's file and its enable link apart, not one name twice.
    const QString asked = j.dialog()->text() + u'\n' + j.dialog()->informativeText();
    EXPECT_TRUE(asked.contains(QStringLiteral("default.target.wants/sync.service"))) << asked.toStdString();
    j.answer(false);
    spinFor(200);
    ASSERT_TRUE(j.waitIdle());
    EXPECT_FALSE(j.unitStopped());
    EXPECT_TRUE(j.unitFilesThere());
    EXPECT_FALSE(j.window->explorer()->maintenanceResult()) << "nothing ran, so nothing to report";

    j.trashSync();
    ASSERT_TRUE(spinUntil([&] { return j.dialog() != nullptr; }));
    j.answer(true);
    ASSERT_TRUE(spinUntil([&] { return !QFileInfo::exists(j.syncUnit); }, 30000));
    ASSERT_TRUE(j.waitIdle());
    EXPECT_EQ(j.commandsRun, (QList<QStringList>{kStopSync}));
    EXPECT_EQ(j.tools()->toolbox()->resultTitle(), "Stopped sync.service");
}

// While a scan runs no purge can start: the unit is not stopped for a removal that would not come, and the
// power tools say why nothing happened.
TEST(UnitRemovalOrder, WhileAScanRunsNothingIsStoppedAndThePowerToolsSaySo) {
    UnitJourney j;
    j.show();
    ScannerTestAccess(j.scanner()).setIsScanning(true);
    j.trashSync();
    spinFor(200);
    EXPECT_FALSE(j.unitStopped());
    EXPECT_TRUE(j.unitFilesThere());
    EXPECT_TRUE(j.tools()->toolbox()->resultBanner()->isVisible());
    EXPECT_EQ(j.tools()->toolbox()->resultTitle(), "Did not remove sync.service");
    EXPECT_EQ(j.tools()->toolbox()->resultDetail(), "A scan or a clean is still running. Try again when it has finished.");
    ScannerTestAccess(j.scanner()).setIsScanning(false);
}

// While another power-tools command runs (a prune can take minutes), Trash on a unit starts nothing and
// says so; the command's own result replaces that when it ends.
TEST(UnitRemovalOrder, WhileAnotherCommandRunsNothingIsStoppedAndThePowerToolsSaySo) {
    UnitJourney j;
    j.show();
    j.open(Workspace::explorer);
    j.tools()->setSubTab(1);
    j.tools()->toolbox()->cards()[2]->click();
    ASSERT_TRUE(spinUntil([&] { return j.heldFlush != nullptr; }));
    j.trashSync();
    spinFor(200);
    EXPECT_EQ(j.commandsRun, (QList<QStringList>{{"/usr/bin/resolvectl", "flush-caches"}}));
    EXPECT_TRUE(j.unitFilesThere());
    EXPECT_EQ(j.tools()->toolbox()->resultTitle(), "Did not remove sync.service");
    EXPECT_EQ(j.tools()->toolbox()->resultDetail(), "Another command is still running. Try again when it has finished.");

    j.heldFlush->addResult(MaintenanceResult{QStringLiteral("Flushed"), QStringLiteral("Completed successfully"), true});
    j.heldFlush->finish();
    ASSERT_TRUE(spinUntil([&] { return !j.window->explorer()->isRunningMaintenance(); }));
    EXPECT_TRUE(j.unitFilesThere());
    EXPECT_FALSE(j.unitStopped());
}

// A removal the purge's guard refuses (a running program uses the unit's file) stops nothing and moves
// nothing, not even the enable link the guard would let go: the unit stays as it was, and the power tools
// say why.
TEST(UnitRemovalOrder, ARemovalTheGuardRefusesStopsAndMovesNothing) {
    UnitJourney j;
    j.running.executablePaths = {j.syncUnit};
    j.show();
    j.trashSync();
    ASSERT_TRUE(spinUntil([&] { return j.window->explorer()->maintenanceResult().has_value(); }, 30000));
    ASSERT_TRUE(j.waitIdle());
    EXPECT_FALSE(j.unitStopped());
    EXPECT_TRUE(j.unitFilesThere());
    EXPECT_TRUE(j.scanner().recentPurgeRecords().isEmpty());
    EXPECT_EQ(j.tools()->toolbox()->resultTitle(), "Did not remove sync.service");
    EXPECT_EQ(j.tools()->toolbox()->resultDetail(),
              "A running program uses its files, or they are protected. Nothing was stopped or moved.");
}

}  // namespace
}  // namespace WindowTest
