/*
 * Checks the scan that turns folders and preference files left behind by removed applications into
 * one row per bundle identifier. Each test builds a throwaway home, fills its Library with files
 * sized in 4,096-byte blocks, runs the scan through one helper and compares the rows. Between them
 * the tests fix what forms a group, which names and applications are excluded, the size threshold,
 * the row order and the translated names.
 */
#include <gtest/gtest.h>

#include "AppsFixture.h"
#include "Ids.h"
#include "LanguageScope.h"
#include "scan/apps/UninstalledAppOrphans.h"

namespace {

using AppsTest::block;
using AppsTest::fillBlocks;

// The default snapshot is empty, so a test that passes none scans as if no application were
// running.
QList<InstalledAppItem> scan(const HomeFixture& home, const RunningAppGuard::RunningAppsSnapshot& running = {}) {
    return ExtendedRulesEngine::scanUninstalledAppOrphans(AppsTest::homeUrl(home), running,
                                                             AppsTest::rootsFor(home));
}

// The group holds 1 + 50 + 50 + 50 = 151 blocks, or 618,496 bytes. No single location reaches 512
// KiB, so the row appears only because the sizes are summed before the threshold is applied.
TEST(UninstalledAppOrphans, GroupsTheFoldersAndPreferenceFileOfOneIdentifier) {
    HomeFixture home;
    fillBlocks(home, "Library/Preferences/com.example.tool.plist", 1);
    fillBlocks(home, "Library/Containers/com.example.tool/Data/a", 50);
    fillBlocks(home, "Library/Caches/com.example.tool/a", 50);
    fillBlocks(home, "Library/Application Support/com.example.tool/a", 50);

    const auto items = scan(home);
    // Stops the test here on an empty result, since first() needs at least one element.
    ASSERT_EQ(items.size(), 1);
    const InstalledAppItem& item = items.first();
    const auto url = [&](const char* relative) { return QUrl::fromLocalFile(home.path(relative)); };
    EXPECT_EQ(item.id, "orphan-com.example.tool");
    EXPECT_EQ(item.name, "tool (Uninstalled Leftovers)");
    EXPECT_EQ(item.bundleId, "com.example.tool");
    EXPECT_EQ(item.appURL, url("Library/Application Support/com.example.tool"));
    // List equality depends on order: the paths must come back sorted, though the files were
    // created in another order. The container is offered whole, not just its Data folder.
    EXPECT_EQ(item.orphanURLs, (QList<QUrl>{url("Library/Application Support/com.example.tool"),
                                            url("Library/Caches/com.example.tool"),
                                            url("Library/Containers/com.example.tool"),
                                            url("Library/Preferences/com.example.tool.plist")}));
    EXPECT_EQ(item.orphanSizeBytes, 151 * block);
    EXPECT_EQ(item.appSizeBytes, 0);
    EXPECT_TRUE(item.isUninstalledOrphan);
    EXPECT_FALSE(item.isSelected);
}

// Bundles in any of the three Applications folders, with an XML or a binary Info.plist, and running
// applications keep their folders (and their helpers' folders) out, whatever the letter case.
TEST(UninstalledAppOrphans, LeavesInstalledAndRunningApplicationsAlone) {
    HomeFixture home;
    AppsTest::makeSizedAppBundle(AppsTest::applicationsFolder(home) + "/Tool.app", "com.example.Tool", 2 * block);
    AppsTest::makeBinaryAppBundle(AppsTest::systemApplicationsFolder(home) + "/Notes.app", "com.example.notes");
    AppsTest::makeBinaryAppBundle(home.path("Applications/Paint.app"), "io.paint.Paint");
    // Every folder is well above the threshold, so only the installed or running match can drop
    // it. com.gone.app matches nothing and shows that the scan still reports orphans.
    for (const char* name : {"com.example.tool", "COM.EXAMPLE.TOOL.agent", "com.example.Notes", "io.paint.paint",
                             "net.runner.app", "net.runner.app.helper", "com.gone.app"}) {
        fillBlocks(home, QStringLiteral("Library/Caches/") + name + "/a", 200);
    }
    fillBlocks(home, "Library/Preferences/IO.PAINT.PAINT.plist", 200);

    EXPECT_EQ(ids(scan(home, AppsTest::runningSnapshot({"net.Runner.App"}))), QStringList{"orphan-com.gone.app"});
}

TEST(UninstalledAppOrphans, PassesOverNamesThatAreNoIdentifiers) {
    HomeFixture home;
    // uk.example.tool differs from an accepted identifier only in its first part, so that part
    // decides too; com.example has too few parts.
    for (const char* name : {".com.hidden.app", "com.example", "uk.example.tool", "com..tool", "com.example.My Tool",
                             "com.apple.Safari", "group.com.example.x", "org.kestrale.Kestrale"}) {
        fillBlocks(home, QStringLiteral("Library/Application Support/") + name + "/a", 200);
    }
    // Three valid parts and enough bytes, but no .plist ending, so the preference file is passed
    // over.
    fillBlocks(home, "Library/Preferences/com.example.noext", 200);
    EXPECT_TRUE(scan(home).isEmpty());
}

// Matching against installed applications ignores case, but grouping doesn't. Each folder passes
// the threshold alone, and 200 blocks sort before 150.
TEST(UninstalledAppOrphans, IdentifiersDifferingInCaseFormSeparateGroups) {
    HomeFixture home;
    fillBlocks(home, "Library/Caches/com.example.Tool/a", 200);
    fillBlocks(home, "Library/Containers/com.example.tool/a", 150);
    EXPECT_EQ(ids(scan(home)), (QStringList{"orphan-com.example.Tool", "orphan-com.example.tool"}));
}

TEST(UninstalledAppOrphans, KeepsGroupsFrom512KiBLargestFirst) {
    HomeFixture home;
    fillBlocks(home, "Library/Caches/com.small.app/a", 127);  // 520,192 bytes
    fillBlocks(home, "Library/Caches/com.exact.app/a", 128);  // 524,288 bytes
    // Neither half is enough alone; together they make 129 blocks, which puts this group just
    // ahead of the 128 of com.exact.app.
    fillBlocks(home, "Library/Caches/com.split.app/a", 64);
    fillBlocks(home, "Library/Preferences/com.split.app.plist", 65);
    fillBlocks(home, "Library/Caches/com.big.app/a", 300);
    EXPECT_EQ(ids(scan(home)), (QStringList{"orphan-com.big.app", "orphan-com.split.app", "orphan-com.exact.app"}));
}

TEST(UninstalledAppOrphans, NamesGroupsInTheActiveLanguage) {
    HomeFixture home;
    fillBlocks(home, "Library/Caches/com.example.tool/a", 200);
    struct Case {
        const char* language;
        const char* name;
    } cases[] = {
        {"zh-Hans", "tool (已卸载应用残留)"},
        {"en", "tool (Uninstalled Leftovers)"},
        {"ja", "tool（アンインストール済みアプリの残存データ）"},
    };
    for (const Case& c : cases) {
        // The scan has to run again inside each scope, because the row's name is already
        // translated when the scan returns it.
        LanguageScope language(c.language);
        const auto items = scan(home);
        ASSERT_EQ(items.size(), 1);
        EXPECT_EQ(items.first().name, QString::fromUtf8(c.name)) << c.language;
    }
}

}  // namespace
