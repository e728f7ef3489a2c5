#include <gtest/gtest.h>

#include "AppsFixture.h"
#include "scan/apps/ApplicationLocator.h"
#include "scan/apps/InstalledIdentifierJudge.h"

namespace {

TEST(InstalledIdentifierJudge, JudgesByInstalledAndRunningIdentifiersAndTheirPrefixes) {
    HomeFixture home;
    InstalledIdentifierJudge judge({QStringLiteral("com.example.tool")},
                                   AppsTest::runningSnapshot({QStringLiteral("io.Runner.App")}),
                                   ApplicationLocator({}, {}));
    struct Case {
        const char* identifier;
        bool installed;
    } cases[] = {
        {"com.example.tool", true},
        {"COM.Example.Tool", true},
        {"com.example.tool.agent", true},
        {"com.example.tool.agent.xpc", true},
        {"com.example.toolbox", false},
        {"com.example", false},
        {"io.Runner.App", true},
        {"io.runner.app", true},
        {"io.runner.app.helper", true},
        {"io.runner.application", false},
        {"net.other.thing", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(judge.isBundleInstalled(QString::fromUtf8(c.identifier)), c.installed) << c.identifier;
    }
}

// The reverse does not hold: a shorter name is judged on its own, not by a longer installed one.
TEST(InstalledIdentifierJudge, ALongerInstalledIdentifierDoesNotCoverAShorterName) {
    InstalledIdentifierJudge judge({QStringLiteral("com.example.tool.pro")}, {}, ApplicationLocator({}, {}));
    EXPECT_FALSE(judge.isBundleInstalled(QStringLiteral("com.example.tool")));
}

TEST(ApplicationLocator, FindsBundlesInSubFoldersButNotInTheTrash) {
    HomeFixture home;
    const QString apps = AppsTest::applicationsFolder(home);
    AppsTest::makeSizedAppBundle(apps + "/Utilities/Console.app", "com.example.Console", 2 * AppsTest::block);
    AppsTest::makeBinaryAppBundle(apps + "/Vendor/Suite/Editor.app", "com.vendor.editor");
    // An application that was moved to the Trash, still reachable through a link.
    const QString trashed = home.dataHome() + "/Trash/files/Old.app";
    AppsTest::makeBinaryAppBundle(trashed, "com.example.old");
    home.symlink(trashed, "../Applications/Utilities/Old.app");
    AppsTest::makeBinaryAppBundle(home.path(".Trash/Older.app"), "com.example.older");
    home.symlink(home.path(".Trash/Older.app"), "../Applications/Older.app");
    // Bundles inside bundles are the application's own parts.
    AppsTest::makeBinaryAppBundle(apps + "/Utilities/Console.app/Contents/Helpers/Inner.app", "com.example.inner");

    const auto roots = AppsTest::rootsFor(home);
    ApplicationLocator locator(roots.installedApplicationFolders, roots.trashFolders);
    EXPECT_EQ(locator.applicationLocationsForIdentifier("COM.EXAMPLE.console"),
              QStringList{apps + "/Utilities/Console.app"});
    EXPECT_EQ(locator.applicationLocationsForIdentifier("com.vendor.editor"),
              QStringList{apps + "/Vendor/Suite/Editor.app"});
    EXPECT_TRUE(locator.applicationLocationsForIdentifier("com.example.old").isEmpty());
    EXPECT_TRUE(locator.applicationLocationsForIdentifier("com.example.older").isEmpty());
    EXPECT_TRUE(locator.applicationLocationsForIdentifier("com.example.inner").isEmpty());
}

TEST(InstalledIdentifierJudge, FindsApplicationsInSubFoldersOfTheApplicationsFolders) {
    HomeFixture home;
    const QString apps = AppsTest::applicationsFolder(home);
    AppsTest::makeBinaryAppBundle(apps + "/Utilities/Console.app", "com.example.Console");
    const auto roots = AppsTest::rootsFor(home);
    InstalledIdentifierJudge judge({}, {}, ApplicationLocator(roots.installedApplicationFolders, roots.trashFolders));
    EXPECT_TRUE(judge.isBundleInstalled("com.example.console.ShipIt"));
    EXPECT_FALSE(judge.isBundleInstalled("com.example.terminal"));
}

}  // namespace
