#include <gtest/gtest.h>

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <functional>
#include <stop_token>

#include "AppsFixture.h"
#include "DesktopHomeFixture.h"
#include "QStringPrinting.h"
#include "platform/Cancellation.h"
#include "scan/apps/InstalledAppsScan.h"

namespace {

using AppsTest::block;
using AppsTest::fillBlocks;

constexpr qint64 fiveMiB = 5'242'880;

QList<InstalledAppItem> scan(const HomeFixture& home, const RunningAppGuard::RunningAppsSnapshot& running = {}) {
    return AppScan::scanAppsWithOrphans(AppsTest::homeUrl(home), running, AppsTest::rootsFor(home), QStringLiteral("en"));
}

QStringList names(const QList<InstalledAppItem>& items) {
    QStringList result;
    for (const auto& item : items) result.append(item.name);
    return result;
}

QString app(const HomeFixture& home, const QString& fileName) {
    return AppsTest::applicationsFolder(home) + u'/' + fileName;
}

TEST(InstalledAppsScan, ListsTopLevelApplicationsAbove5MiB) {
    HomeFixture home;
    AppsTest::makeSizedAppBundle(app(home, "Exact.app"), "com.example.exact", fiveMiB);
    AppsTest::makeSizedAppBundle(app(home, "Bigger.app"), "com.example.bigger", fiveMiB + block);
    AppsTest::makeSizedAppBundle(app(home, "Utilities/Nested.app"), "com.example.nested", fiveMiB + 2 * block);
    AppsTest::makeSizedAppBundle(app(home, "Shouting.APP"), "com.example.shouting", fiveMiB + 2 * block);
    for (const char* name : {"Safari", "Safari Technology Preview", "Xcode", "Kestrale", "Xcode-beta"}) {
        AppsTest::makeSizedAppBundle(app(home, QString::fromUtf8(name) + ".app"), "com.example.x", fiveMiB + 2 * block);
    }
    EXPECT_EQ(names(scan(home)), (QStringList{"Xcode-beta", "Bigger"}));
}

TEST(InstalledAppsScan, DescribesEachApplicationWithItsLeftovers) {
    HomeFixture home;
    const QString tool = AppsTest::makeSizedAppBundle(app(home, "Tool.app"), "com.example.Tool", 2 * fiveMiB);
    // A binary Info.plist is read as well as an XML one.
    const QString plain = AppsTest::makeBinaryAppBundle(app(home, "Plain.app"), "net.plain.Plain", 1500);
    fillBlocks(home, "Library/Caches/com.example.Tool/a", 100);
    fillBlocks(home, "Library/Application Support/Tool/GPUCache/a", 100);

    const auto items = scan(home);
    ASSERT_EQ(items.size(), 2);
    const InstalledAppItem& first = items[0];
    EXPECT_EQ(first.id, tool);
    EXPECT_EQ(first.appURL, QUrl::fromLocalFile(tool));
    EXPECT_EQ(first.name, "Tool");
    EXPECT_EQ(first.bundleId, "com.example.Tool");
    EXPECT_EQ(first.appSizeBytes, 2 * fiveMiB);
    EXPECT_EQ(first.orphanURLs,
              (QList<QUrl>{QUrl::fromLocalFile(home.path("Library/Caches/com.example.Tool")),
                           QUrl::fromLocalFile(home.path("Library/Application Support/Tool/GPUCache"))}));
    EXPECT_EQ(first.orphanSizeBytes, 200 * block);
    EXPECT_FALSE(first.isUninstalledOrphan);

    EXPECT_EQ(items[1].bundleId, "net.plain.Plain");
    EXPECT_TRUE(items[1].orphanURLs.isEmpty());
    EXPECT_EQ(items[1].orphanSizeBytes, 0);
}

// A bundle that carries no identifier goes by its name, and its folder counts once.
TEST(InstalledAppsScan, UsesTheNameForABundleWithoutIdentifier) {
    HomeFixture home;
    const QString bundle = app(home, "Bare.app");
    HomeFixture::writeBytes(bundle + "/Contents/MacOS/Bare", QByteArray(2 * fiveMiB, 'b'));
    fillBlocks(home, "Library/Caches/Bare/a", 100);

    const auto items = scan(home);
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].bundleId, "Bare");
    EXPECT_EQ(items[0].orphanURLs, QList<QUrl>{QUrl::fromLocalFile(home.path("Library/Caches/Bare"))});
    EXPECT_EQ(items[0].orphanSizeBytes, 100 * block);
}

TEST(InstalledAppsScan, AnIdentifierThatClimbsOutOfLibraryFindsNoLeftovers) {
    HomeFixture home;
    AppsTest::makeSizedAppBundle(app(home, "Sly.app"), "../../Documents", 2 * fiveMiB);
    fillBlocks(home, "Documents/tax return.pdf", 100);

    const auto items = scan(home);
    ASSERT_EQ(items.size(), 1);
    EXPECT_TRUE(items[0].orphanURLs.isEmpty());
    EXPECT_EQ(items[0].orphanSizeBytes, 0);
}

TEST(InstalledAppsScan, InterleavesUninstalledLeftoversByTotalSize) {
    HomeFixture home;
    // The smaller bundle has more leftovers: its total is the larger one.
    AppsTest::makeSizedAppBundle(app(home, "Small.app"), "com.example.small", fiveMiB + block);
    AppsTest::makeSizedAppBundle(app(home, "Large.app"), "com.example.large", fiveMiB + 50 * block);
    fillBlocks(home, "Library/Caches/com.example.small/a", 100);
    fillBlocks(home, "Library/Application Support/com.gone.huge/a", 1500);
    fillBlocks(home, "Library/Caches/com.gone.tiny/a", 200);

    EXPECT_EQ(names(scan(home)), (QStringList{"huge (Uninstalled Leftovers)", "Small", "Large",
                                              "tiny (Uninstalled Leftovers)"}));
}

TEST(InstalledAppsScan, ApplicationsThatAllFailGiveOnlyTheUninstalledLeftovers) {
    HomeFixture home;
    AppsTest::makeSizedAppBundle(app(home, "Little.app"), "com.example.little", 2 * block);
    fillBlocks(home, "Library/Caches/com.gone.app/a", 200);
    fillBlocks(home, "Library/Caches/SomeCache/a", 400);  // would be listed by the fallback

    EXPECT_EQ(names(scan(home)), QStringList{"app (Uninstalled Leftovers)"});
}

TEST(InstalledAppsScan, FallsBackToCacheFoldersWhenTheApplicationsFolderHasNothing) {
    for (const bool folderExists : {true, false}) {
        HomeFixture home;
        auto roots = AppsTest::rootsFor(home);
        if (!folderExists) roots.applicationsFolder = home.root() + "/missing";
        fillBlocks(home, "Library/Caches/com.example.client/a", 400);
        fillBlocks(home, "Library/Caches/com.gone.app/a", 200);  // too small for the fallback; no orphan search

        const auto items = AppScan::scanAppsWithOrphans(AppsTest::homeUrl(home), {}, roots, QStringLiteral("en"));
        EXPECT_EQ(names(items), QStringList{"Client"}) << folderExists;
    }
}

// Only a desktop with no application at all lets the cache folders stand in: one whose applications are
// all too small to be listed gives the leftovers of uninstalled applications alone.
TEST(InstalledAppsScan, TheCacheFoldersStandInOnlyWhenTheDesktopHasNoApplication) {
    const QStringList fallback{"Client"};
    const QStringList leftoversOnly{"client (Uninstalled Leftovers)", "app (Uninstalled Leftovers)"};
    const struct {
        const char* what;
        std::function<void(HomeFixture&)> install;
        QStringList names;
    } cases[] = {
        {"no application at all", [](HomeFixture&) {}, fallback},
        {"a deleted entry only",
         [](HomeFixture& home) { DesktopTest::systemEntry(home, "gone.desktop", {"Name=Gone", "Exec=gone", "Hidden=true"}); },
         fallback},
        {"a small packaged application",
         [](HomeFixture& home) {
             const QString entry = DesktopTest::systemEntry(home, "tiny.desktop", {"Name=Tiny", "Exec=/usr/bin/tiny"});
             DesktopTest::installPackage(home, "tiny", 100, {entry});
         },
         leftoversOnly},
        {"a small AppImage",
         [](HomeFixture& home) { DesktopTest::fillAt(home.path(".local/bin/Small-1.0.AppImage"), 10); }, leftoversOnly},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HomeFixture home;
        auto roots = AppsTest::rootsFor(home);
        roots.desktop = DesktopTest::rootsFor(home);
        c.install(home);
        fillBlocks(home, "Library/Caches/com.example.client/a", 400);
        fillBlocks(home, "Library/Caches/com.gone.app/a", 200);  // too small for the fallback

        const auto items = AppScan::scanAppsWithOrphans(AppsTest::homeUrl(home), {}, roots, QStringLiteral("en"));
        EXPECT_EQ(names(items), c.names);
    }
}

TEST(InstalledAppsScan, ACancelledScanStopsListingApplications) {
    HomeFixture home;
    AppsTest::makeSizedAppBundle(app(home, "Tool.app"), "com.example.tool", 2 * fiveMiB);
    std::stop_source stop;
    stop.request_stop();
    CancellationScope scope(stop.get_token());
    for (const auto& item : scan(home)) EXPECT_TRUE(item.isUninstalledOrphan) << item.name.toStdString();
}

}  // namespace

// The survey offers nothing another user owns, however it came to lie in this home: a leftover of an
// installed application goes from its list (and its size), a group of leftovers of an uninstalled one goes
// whole once nothing of it is left.
TEST(InstalledAppsScan, OffersNoFolderOwnedBySomeoneElse) {
    if (::geteuid() != 0) GTEST_SKIP() << "handing a folder to another user needs root";
    HomeFixture home;
    AppsTest::makeSizedAppBundle(app(home, "Tool.app"), "com.example.tool", 2 * fiveMiB);
    fillBlocks(home, "Library/Caches/com.example.tool/a", 100);
    fillBlocks(home, "Library/Logs/Tool/a", 100);
    fillBlocks(home, "Library/Application Support/com.example.gone/a", 200);
    for (const char* foreign : {"Library/Logs/Tool", "Library/Application Support/com.example.gone"}) {
        ASSERT_EQ(::lchown(QFile::encodeName(home.path(foreign)).constData(), 65534, 65534), 0) << foreign;
    }
    const auto items = scan(home);
    ASSERT_EQ(items.size(), 1) << "the uninstalled application's only folder is someone else's";
    EXPECT_EQ(items[0].name, "Tool");
    EXPECT_EQ(items[0].orphanURLs, (QList<QUrl>{QUrl::fromLocalFile(home.path("Library/Caches/com.example.tool"))}));
    EXPECT_EQ(items[0].orphanSizeBytes, 100 * block);
}
