#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include "DevAndAppSamples.h"
#include "EventLoopWait.h"
#include "QStringPrinting.h"
#include "WindowWorld.h"
#include "appearance/GlassCard.h"
#include "language/AppSettings.h"
#include "window/MainDesktopShell.h"
#include "window/WorkspaceViews.h"
#include "workspaces/apps/AppSlimmingWorkspace.h"
#include "PaintedRows.h"
#include "workspaces/dev/DevAndDuplicatesWorkspace.h"
#include "workspaces/shared/GlowIconTile.h"
#include "workspaces/shared/EmptyStateRelayCard.h"
#include "workspaces/shared/SearchCapsule.h"
#include "workspaces/shared/SelectAllButton.h"
#include "ScannerTestAccess.h"

namespace {

using namespace ScannerTest;
using namespace WindowTest;

bool keptInDownloads(const DuplicateFileGroup& group) {
    return group.members.first().isLockedOriginal && group.members.first().id.contains(QStringLiteral("/Downloads/"));
}

QAction* policyAction(DevAndDuplicatesWorkspace* dev, DupKeepPolicy policy) {
    for (QAction* action : dev->keepPolicyButton()->menu()->actions()) {
        if (action->data().toString() == rawValue(policy)) return action;
    }
    return nullptr;
}

}  // namespace

TEST(DevAndDuplicatesWorkspaceView, SubTabPillsSwitchListsAndInspectTheFirstItem) {
    SampleWindow w;
    w.show(Workspace::devAndDuplicates);
    DevAndDuplicatesWorkspace* dev = w.dev();
    ASSERT_NE(dev, nullptr);
    StorageScanner& scanner = *w.scanner();

    EXPECT_EQ(dev->buildPill()->text(), QStringLiteral("Build Artifacts (3.3 GB)"));
    EXPECT_EQ(dev->clonesPill()->text(), QStringLiteral("Exact Clones (0.2 GB)"));
    EXPECT_TRUE(dev->buildPill()->isSelected());
    EXPECT_TRUE(dev->bloatList()->isVisibleTo(dev));
    EXPECT_FALSE(dev->groupList()->isVisibleTo(dev));
    EXPECT_FALSE(dev->keepPolicyButton()->isVisibleTo(dev));
    EXPECT_EQ(dev->bloatList()->count(), 3);

    const PaintedRow active = paintedRow(dev->bloatList(), 2);
    ASSERT_TRUE(active);
    EXPECT_EQ(bloatBadgeText(active), QStringLiteral("14d Active Safe"));
    EXPECT_EQ(bloatTileGlow(active), Palette::emeraldGlow());
    const PaintedRow idle = paintedRow(dev->bloatList(), 1);
    EXPECT_EQ(bloatBadgeText(idle), QStringLiteral("Idle 21d"));
    EXPECT_EQ(bloatDetailText(idle), QStringLiteral("~/Developer/telemetry-rs/target · Source safe · run cargo build"));
    EXPECT_EQ(idle.accent(), Palette::amberGlow());

    // The clones pill shows the groups and inspects the first; selections stay as they were.
    const qint64 selectedBloat = scanner.totalSelectedBloatBytes();
    dev->clonesPill()->click();
    EXPECT_EQ(w.window->state().devSubTab, 1);
    EXPECT_TRUE(dev->groupList()->isVisibleTo(dev));
    EXPECT_FALSE(dev->bloatList()->isVisibleTo(dev));
    EXPECT_TRUE(dev->keepPolicyButton()->isVisibleTo(dev));
    EXPECT_EQ(w.window->state().inspectedItem, InspectedItem{scanner.duplicateGroups().first()});
    EXPECT_EQ(scanner.totalSelectedBloatBytes(), selectedBloat);

    // A build row tap inspects it and highlights it, also after a rescan with changed values.
    dev->buildPill()->click();
    paintedRow(dev->bloatList(), 1).click();
    EXPECT_EQ(w.window->state().inspectedItem->id(), scanner.projectBloats()[1].id);
    QList<ProjectBloatItem> grown = scanner.projectBloats();
    grown[1].sizeBytes += 1'000;
    ScannerTestAccess(scanner).setProjectBloats(grown);
    EXPECT_TRUE(paintedRow(dev->bloatList(), 1).isInspected());

    // An empty clones list keeps the inspected build folder and shows its relay card.
    const std::optional<InspectedItem> inspected = w.window->state().inspectedItem;
    ScannerTestAccess(scanner).setDuplicateGroups({});
    dev->clonesPill()->click();
    EXPECT_EQ(w.window->state().inspectedItem, inspected);
    EXPECT_EQ(dev->clonesPill()->text(), QStringLiteral("Exact Clones (0 MB)"));
    EXPECT_FALSE(dev->keepPolicyButton()->isVisibleTo(dev));
    EXPECT_FALSE(dev->selectAllButton()->isVisibleTo(dev));
    EXPECT_TRUE(dev->relayCard()->isVisibleTo(dev));
    EXPECT_EQ(dev->relayCard()->title(), QStringLiteral("All Duplicate Clones Cleaned"));
    dev->relayCard()->relayButton()->click();
    EXPECT_EQ(w.window->state().selectedWorkspace, Workspace::largeMedia);
}

TEST(DevAndDuplicatesWorkspaceView, RowsFollowTheLanguageAndKeepTheHighlight) {
    SampleWindow w;
    w.show(Workspace::devAndDuplicates);
    DevAndDuplicatesWorkspace* dev = w.dev();
    w.window->setState(&MainViewState::inspectedItem,
                       std::optional<InspectedItem>(InspectedItem{w.scanner()->projectBloats()[1]}));
    AppSettings::shared().setLanguageRaw(QStringLiteral("ja"));
    const PaintedRow row = paintedRow(dev->bloatList(), 0);
    EXPECT_EQ(bloatBadgeText(row), QStringLiteral("放置 46日"));
    EXPECT_FALSE(row.isInspected());
    EXPECT_TRUE(paintedRow(dev->bloatList(), 1).isInspected());
    EXPECT_EQ(dev->buildPill()->text(), QStringLiteral("ビルド依存関係 (3.3 GB)"));
    dev->clonesPill()->click();
    const PaintedRow group = paintedRow(dev->groupList(), 0);
    EXPECT_EQ(groupBadgeText(group), QStringLiteral("SHA-256 · 3 件一致"));
    EXPECT_TRUE(group.isInspected());
    AppSettings::shared().setLanguageRaw(QStringLiteral("system"));
}

TEST(DevAndDuplicatesWorkspaceView, EmptyBuildTabRelaysToTheClones) {
    SampleWindow w;
    w.show(Workspace::devAndDuplicates);
    DevAndDuplicatesWorkspace* dev = w.dev();
    ScannerTestAccess(*w.scanner()).setProjectBloats({});
    EXPECT_EQ(dev->buildPill()->text(), QStringLiteral("Build Artifacts (0 MB)"));
    EXPECT_FALSE(dev->selectAllButton()->isVisibleTo(dev));
    ASSERT_TRUE(dev->relayCard()->isVisibleTo(dev));
    EXPECT_EQ(dev->relayCard()->relayButton()->text(), QStringLiteral("Switch to Exact Clones"));
    dev->relayCard()->relayButton()->click();
    EXPECT_EQ(w.window->state().devSubTab, 1);
    EXPECT_EQ(w.window->state().selectedWorkspace, Workspace::devAndDuplicates);
    EXPECT_EQ(w.window->state().inspectedItem, InspectedItem{w.scanner()->duplicateGroups().first()});
}

TEST(DevAndDuplicatesWorkspaceView, KeepPolicyDecidesTheKeptCopyAndTheSelection) {
    SampleWindow w;
    w.show(Workspace::devAndDuplicates);
    DevAndDuplicatesWorkspace* dev = w.dev();
    StorageScanner& scanner = *w.scanner();
    dev->clonesPill()->click();
    EXPECT_EQ(dev->keepPolicyButton()->text(), QStringLiteral("Keep Non-Downloads (Default)"));
    for (const DuplicateFileGroup& group : scanner.duplicateGroups()) EXPECT_FALSE(keptInDownloads(group));
    const qint64 allCopies = scanner.totalSelectedDuplicateBytes();
    EXPECT_EQ(allCopies, 2 * 96'000'000 + 4'800'000);
    EXPECT_EQ(w.window->currentTabSelectedBytes(), allCopies);

    // Unticking a group clears its copies; ticking it again marks every copy but the kept one.
    const PaintedRow row = paintedRow(dev->groupList(), 0);
    ASSERT_TRUE(row);
    EXPECT_EQ(groupBadgeText(row), QStringLiteral("SHA-256 · 3 clones"));
    EXPECT_EQ(groupReclaimText(row), QStringLiteral("Up to +192.0 MB"));
    row.clickCheckBox();
    EXPECT_EQ(scanner.totalSelectedDuplicateBytes(), 4'800'000);
    EXPECT_FALSE(row.isChecked());
    EXPECT_EQ(groupReclaimText(row), QStringLiteral("Up to +0 KB"));
    row.clickCheckBox();
    const DuplicateFileGroup& first = scanner.duplicateGroups().first();
    EXPECT_FALSE(first.members.first().isSelectedForDelete);
    for (qsizetype i = 1; i < first.members.size(); ++i) EXPECT_TRUE(first.members[i].isSelectedForDelete);

    // Another policy keeps another copy, marks all the others again, and the inspected group follows.
    row.click();
    paintedRow(dev->groupList(), 1).clickCheckBox();
    EXPECT_EQ(scanner.totalSelectedDuplicateBytes(), 2 * 96'000'000);
    QAction* shortest = policyAction(dev, DupKeepPolicy::shortestPath);
    ASSERT_NE(shortest, nullptr);
    shortest->trigger();
    EXPECT_EQ(scanner.dupKeepPolicy(), DupKeepPolicy::shortestPath);
    for (const DuplicateFileGroup& group : scanner.duplicateGroups()) EXPECT_TRUE(keptInDownloads(group));
    EXPECT_EQ(scanner.totalSelectedDuplicateBytes(), allCopies);
    EXPECT_EQ(dev->keepPolicyButton()->text(), QStringLiteral("Keep Shortest Path"));
    EXPECT_TRUE(policyAction(dev, DupKeepPolicy::shortestPath)->isChecked());
    EXPECT_FALSE(policyAction(dev, DupKeepPolicy::oldest)->isChecked());
    ASSERT_TRUE(w.window->state().inspectedItem);
    EXPECT_EQ(w.window->state().inspectedItem, InspectedItem{scanner.duplicateGroups().first()});

    // The current policy chosen again marks every copy again.
    paintedRow(dev->groupList(), 0).clickCheckBox();
    EXPECT_NE(scanner.totalSelectedDuplicateBytes(), allCopies);
    policyAction(dev, DupKeepPolicy::shortestPath)->trigger();
    EXPECT_EQ(scanner.totalSelectedDuplicateBytes(), allCopies);
}

TEST(DevAndDuplicatesWorkspaceView, SelectAllOfEachSubTab) {
    SampleWindow w;
    w.show(Workspace::devAndDuplicates);
    DevAndDuplicatesWorkspace* dev = w.dev();
    StorageScanner& scanner = *w.scanner();
    // Two of three folders are idle and ticked: select-all ticks all, then clears all.
    EXPECT_FALSE(dev->selectAllButton()->allChecked());
    dev->selectAllButton()->click();
    for (const ProjectBloatItem& folder : scanner.projectBloats()) EXPECT_TRUE(folder.isSelected);
    EXPECT_TRUE(dev->selectAllButton()->allChecked());
    dev->selectAllButton()->click();
    EXPECT_EQ(scanner.totalSelectedBloatBytes(), 0);

    // Clones: every group has a marked copy, so the press clears; the next marks all but the kept ones.
    dev->clonesPill()->click();
    EXPECT_TRUE(dev->selectAllButton()->allChecked());
    dev->selectAllButton()->click();
    EXPECT_EQ(scanner.totalSelectedDuplicateBytes(), 0);
    dev->selectAllButton()->click();
    for (const DuplicateFileGroup& group : scanner.duplicateGroups()) {
        EXPECT_FALSE(group.members.first().isSelectedForDelete);
        EXPECT_TRUE(group.isAnySelectedForDelete());
    }
}

TEST(DevAndDuplicatesWorkspaceView, ShowMorePagesTheGroupsAndTheLimitStays) {
    SampleWindow w;
    w.show(Workspace::devAndDuplicates);
    DevAndDuplicatesWorkspace* dev = w.dev();
    StorageScanner& scanner = *w.scanner();
    const auto groups = [&](int count) {
        QList<DuplicateFileGroup> list;
        for (int i = 0; i < count; ++i) {
            list << sampleGroup(w.world.home, QStringLiteral("dup-%1").arg(i, 10, 10, QLatin1Char('0')),
                                QStringLiteral("f%1.bin").arg(i), 2'000'000,
                                {QStringLiteral("A/f%1.bin").arg(i), QStringLiteral("B/f%1.bin").arg(i)});
        }
        return list;
    };
    dev->clonesPill()->click();
    ScannerTestAccess(scanner).setDuplicateGroups(groups(30));
    EXPECT_EQ(dev->groupList()->count(), 30);
    EXPECT_FALSE(dev->showMoreCard()->isVisibleTo(dev));
    ScannerTestAccess(scanner).setDuplicateGroups(groups(31));
    EXPECT_EQ(dev->groupList()->count(), 30);
    ASSERT_TRUE(dev->showMoreCard()->isVisibleTo(dev));
    EXPECT_EQ(dev->showMoreCard()->text(), QStringLiteral("Show More (1 group remaining)"));
    emit dev->showMoreCard()->tapped();
    EXPECT_EQ(w.window->state().visibleDuplicateLimit, 60);
    EXPECT_EQ(dev->groupList()->count(), 31);
    EXPECT_FALSE(dev->showMoreCard()->isVisibleTo(dev));

    // Neither a tab switch, a policy change nor a new list lowers the limit.
    dev->buildPill()->click();
    dev->clonesPill()->click();
    policyAction(dev, DupKeepPolicy::newest)->trigger();
    ScannerTestAccess(scanner).setDuplicateGroups(groups(200));
    EXPECT_EQ(w.window->state().visibleDuplicateLimit, 60);
    EXPECT_EQ(dev->groupList()->count(), 60);
    EXPECT_EQ(dev->showMoreCard()->text(), QStringLiteral("Show More (140 groups remaining)"));
}

TEST(AppSlimmingWorkspaceView, ModesSearchSortAndSelectAll) {
    SampleWindow w;
    w.show(Workspace::appSlimming);
    AppSlimmingWorkspace* apps = w.apps();
    ASSERT_NE(apps, nullptr);
    StorageScanner& scanner = *w.scanner();
    EXPECT_EQ(apps->cacheOnlyMode()->text(), QStringLiteral("Clean Cache & Orphans (Keep App)"));
    EXPECT_TRUE(apps->cacheOnlyMode()->isSelected());
    EXPECT_FALSE(apps->bannerCard()->isVisibleTo(apps));
    ASSERT_EQ(apps->rowList()->count(), 3);

    // Leftovers only: the app without leftovers is locked and muted.
    const PaintedRow locked = paintedRow(apps->rowList(), 1);
    ASSERT_TRUE(locked);
    EXPECT_EQ(locked.name(), QStringLiteral("Terminal Deluxe"));
    EXPECT_FALSE(locked.checkBoxEnabled());
    EXPECT_EQ(appBadgeText(locked), QStringLiteral("Cache Clean"));
    EXPECT_EQ(appSizeText(locked), QStringLiteral("0 KB"));
    EXPECT_EQ(appSizeColour(locked), w.window->findChild<MainViewHost*>()->palette().inkMuted());
    // A click on its box asks for nothing.
    locked.clickCheckBox();
    EXPECT_FALSE(scanner.installedApps()[1].isSelected);

    // Select-all ticks the entries with leftovers only, then clears all.
    apps->selectAllButton()->click();
    QStringList ticked;
    for (const InstalledAppItem& app : scanner.installedApps()) {
        if (app.isSelected) ticked << app.name;
    }
    EXPECT_EQ(ticked, QStringList({"Sketchbook", "Old Player"}));
    EXPECT_TRUE(apps->selectAllButton()->allChecked());

    // Full mode: every entry is a candidate, sizes are totals, the locked one can be ticked.
    apps->fullMode()->click();
    EXPECT_FALSE(w.window->state().appSlimmingOnlyCache);
    EXPECT_FALSE(apps->selectAllButton()->allChecked());
    const PaintedRow first = paintedRow(apps->rowList(), 0);
    EXPECT_EQ(appBadgeText(first), QStringLiteral("Uninstall"));
    EXPECT_EQ(appSizeText(first), QStringLiteral("1.63 GB"));
    const PaintedRow terminal = paintedRow(apps->rowList(), 1);
    EXPECT_EQ(terminal.name(), QStringLiteral("Terminal Deluxe"));
    terminal.clickCheckBox();
    EXPECT_TRUE(scanner.installedApps()[1].isSelected);

    // Back to leftovers only: the app without leftovers is unticked again.
    apps->cacheOnlyMode()->click();
    EXPECT_FALSE(scanner.installedApps()[1].isSelected);

    // Search of spaces matches all and can be cleared; a bundle-id fragment matches its entry.
    QTest::keyClicks(apps->search()->field(), QStringLiteral("   "));
    EXPECT_EQ(apps->rowList()->count(), 3);
    EXPECT_TRUE(apps->search()->clearButton()->isVisibleTo(apps));
    apps->search()->clearButton()->click();
    QTest::keyClicks(apps->search()->field(), QStringLiteral("OLDPLAY"));
    ASSERT_EQ(apps->rowList()->count(), 1);
    EXPECT_FALSE(apps->emptyNote()->isVisibleTo(apps));
    // Select-all still covers the whole list.
    apps->selectAllButton()->click();
    EXPECT_EQ(scanner.totalSelectedAppOrphanBytes(), 0);
    apps->search()->clearButton()->click();

    // Sort "Orphans First" puts the uninstalled leftovers on top.
    apps->sortPicker()->setCurrentIndex(2);
    emit apps->sortPicker()->activated(2);
    EXPECT_EQ(w.window->state().appSortMode, 2);
    EXPECT_EQ(paintedRow(apps->rowList(), 0).name(), QStringLiteral("Old Player"));
    EXPECT_EQ(appBadgeText(paintedRow(apps->rowList(), 0)), QStringLiteral("Uninstalled Orphan"));

    // The mode, search and sort survive a trip to another workspace.
    w.show(Workspace::largeMedia);
    w.show(Workspace::appSlimming);
    EXPECT_EQ(apps->sortPicker()->currentIndex(), 2);
}

TEST(AppSlimmingWorkspaceView, ApplicationsBannerInASandboxWithoutTheFolder) {
    SampleWindow w([](SandboxAccessEnvironment& env) { env.isSandboxed = true; });
    w.show(Workspace::appSlimming);
    AppSlimmingWorkspace* apps = w.apps();
    EXPECT_FALSE(apps->bannerCard()->isVisibleTo(apps));
    // (The onboarding overlay disables the shell until the home folder is granted: set the mode directly.)
    w.window->setState(&MainViewState::appSlimmingOnlyCache, false);
    EXPECT_TRUE(apps->bannerCard()->isVisibleTo(apps));
    w.window->setState(&MainViewState::appSlimmingOnlyCache, true);
    EXPECT_FALSE(apps->bannerCard()->isVisibleTo(apps));
    ScannerTestAccess(*w.scanner()).setInstalledApps({});
    EXPECT_TRUE(apps->bannerCard()->isVisibleTo(apps));
    EXPECT_FALSE(apps->selectAllButton()->isVisibleTo(apps));
    // An empty list says so instead of leaving the column blank.
    EXPECT_TRUE(apps->emptyNote()->isVisibleTo(apps));
    EXPECT_EQ(apps->emptyNote()->text(), QStringLiteral("No applications or app leftovers were found."));
}
