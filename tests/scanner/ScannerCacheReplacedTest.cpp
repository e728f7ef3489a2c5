// With the Trash off, a cache place or a build folder that holds something else than the scan saw is not
// deleted in the scanned item's name: the same re-check the large files and the duplicates get.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "ScannerTestSupport.h"
#include "TestFiles.h"
#include "platform/files/RemoveTree.h"
#include "scanner/ScanPhases.h"
#include "scanner/StorageScanner.h"

namespace {

using namespace ScannerTest;

constexpr qint64 MiB = 1'048'576;

// The card and sub-item of the place at `path`, selected for the clean.
bool selectPlace(StorageScanner& scanner, const QString& path) {
    for (const SafeCacheRuleCard& card : scanner.ruleCards()) {
        for (const CacheSubItem& item : card.subItems) {
            if (item.url.toLocalFile() != path) continue;
            if (!item.isSelected) scanner.toggleSubItem(card.id, item.id);
            return true;
        }
    }
    return false;
}

}  // namespace

TEST(ScannerCacheReplaced, APlaceReplacedSinceTheScanIsLeftAndCountedWhileTheOthersGo) {
    enum class Replacement {
        madeBeforeTheOldWent,  // another folder renamed into the place: another inode
        madeAgainAfterwards,   // removed and made again: the file system may hand out the old inode again
    };
    for (const Replacement how : {Replacement::madeBeforeTheOldWent, Replacement::madeAgainAfterwards}) {
        SCOPED_TRACE(how == Replacement::madeBeforeTheOldWent ? "renamed into place" : "made again");
        HomeFixture home;
        SettingsScope settings(home);
        home.writeFile("Library/Caches/Google/Chrome/Default/Cache/data_1", 2 * MiB, 'c');
        home.writeFile("Library/Caches/com.example.notes/blob", 3 * MiB, 'n');
        StorageScanner scanner(fixtureEnvironment(home));
        scanner.setMoveToTrashByDefault(false);
        scanner.startInstantScan();
        ASSERT_TRUE(spinUntil([&] { return !scanner.isScanning(); }, 120000));

        const QString replaced = home.path("Library/Caches/Google");
        const QString unchanged = home.path("Library/Caches/com.example.notes");
        ASSERT_TRUE(selectPlace(scanner, replaced));
        ASSERT_TRUE(selectPlace(scanner, unchanged));

        // Since the scan, another program put a folder of its own at the first place.
        if (how == Replacement::madeBeforeTheOldWent) {
            home.writeFile("Library/Caches/Google.new/new-profile/keep.db", QByteArray("the user's new data"));
            ASSERT_EQ(RemoveTree::remove(replaced), 0);
            ASSERT_TRUE(QDir().rename(home.path("Library/Caches/Google.new"), replaced));
        } else {
            const auto before = SeenIdentity::examine(QFile::encodeName(replaced));
            ASSERT_EQ(RemoveTree::remove(replaced), 0);
            home.writeFile("Library/Caches/Google/new-profile/keep.db", QByteArray("the user's new data"));
            if (!before || !before->bornNs) {
                GTEST_SKIP() << "this file system keeps no birth times: a folder made again may look the same";
            }
        }

        scanner.purgeSelectedSafeCaches();
        ASSERT_TRUE(spinUntil([&] { return !scanner.isPurgingAnimation(); }, 60000));
        EXPECT_EQ(readAll(home.path("Library/Caches/Google/new-profile/keep.db")), QByteArray("the user's new data"));
        EXPECT_FALSE(existsNoFollow(unchanged));
        ASSERT_TRUE(scanner.lastCleaningBanner().has_value());
        EXPECT_EQ(scanner.lastCleaningBanner()->changedCount, 1);
        const QString banner = scanner.lastPurgeBanner().value_or(QString());
        EXPECT_TRUE(banner.contains(QStringLiteral("1 item left in place: it changed since the scan"))) << banner.toStdString();
    }
}

// A cache place whose folder has received a profile's data since the scan is not what was offered: with
// the Trash off it is looked through again before it is deleted for good, and left and counted.
TEST(ScannerCacheReplaced, APlaceThatReceivedProfileDataSinceTheScanIsLeftWhileTheOthersGo) {
    HomeFixture home;
    SettingsScope settings(home);
    home.writeFile("Library/Caches/com.example.chat/Crashpad/reports/r", 3 * MiB, 'c');
    home.writeFile("Library/Caches/com.example.notes/blob", 3 * MiB, 'n');
    StorageScanner scanner(fixtureEnvironment(home));
    scanner.setMoveToTrashByDefault(false);
    scanner.startInstantScan();
    ASSERT_TRUE(spinUntil([&] { return !scanner.isScanning(); }, 120000));

    const QString received = home.path("Library/Caches/com.example.chat");
    const QString unchanged = home.path("Library/Caches/com.example.notes");
    ASSERT_TRUE(selectPlace(scanner, received));
    ASSERT_TRUE(selectPlace(scanner, unchanged));

    home.writeFile("Library/Caches/com.example.chat/Crashpad/Default/Cookies", QByteArray("the user's session"));
    scanner.purgeSelectedSafeCaches();
    ASSERT_TRUE(spinUntil([&] { return !scanner.isPurgingAnimation(); }, 60000));
    EXPECT_EQ(readAll(received + "/Crashpad/Default/Cookies"), QByteArray("the user's session"));
    EXPECT_TRUE(existsNoFollow(received + "/Crashpad/reports/r"));
    EXPECT_FALSE(existsNoFollow(unchanged));
    ASSERT_TRUE(scanner.lastCleaningBanner().has_value());
    EXPECT_EQ(scanner.lastCleaningBanner()->changedCount, 1);
}

TEST(ScannerCacheReplaced, ABuildFolderMadeAgainSinceTheScanIsLeftWhileTheOthersGo) {
    HomeFixture home;
    SettingsScope settings(home);
    const Date longAgo{100'000'000.0};  // idle projects
    for (const char* project : {"Projects/web", "Projects/site"}) {
        const QString p = QString::fromLatin1(project);
        home.writeFile(p + "/package.json", QByteArray("{}"), longAgo);
        home.writeFile(p + "/node_modules/big/blob.bin", 16 * MiB, 'n', longAgo);
        home.setModified(p + "/node_modules", longAgo);
        home.setModified(p, longAgo);
    }
    StorageScanner scanner(fixtureEnvironment(home));
    scanner.setMoveToTrashByDefault(false);
    scanner.startInstantScan();
    ASSERT_TRUE(spinUntil([&] { return !scanner.isScanning(); }, 120000));
    ASSERT_EQ(scanner.projectBloats().size(), 2);
    for (const ProjectBloatItem& item : scanner.projectBloats()) {
        if (!item.isSelected) scanner.toggleProjectBloat(item.id);
    }

    // Since the scan, the user moved a folder of their own to the first project's build folder's place.
    const QString replaced = home.path("Projects/web/node_modules");
    const QString unchanged = home.path("Projects/site/node_modules");
    home.writeFile("Projects/web/mine/notes.txt", QByteArray("the user's own notes"));
    ASSERT_EQ(RemoveTree::remove(replaced), 0);
    ASSERT_TRUE(QDir().rename(home.path("Projects/web/mine"), replaced));

    scanner.purgeSelectedProjectBloats();
    ASSERT_TRUE(spinUntil([&] { return !scanner.isPurgingAnimation(); }, 60000));
    EXPECT_EQ(readAll(home.path("Projects/web/node_modules/notes.txt")), QByteArray("the user's own notes"));
    EXPECT_FALSE(existsNoFollow(unchanged));
    ASSERT_TRUE(scanner.lastCleaningBanner().has_value());
    EXPECT_EQ(scanner.lastCleaningBanner()->changedCount, 1);
}

// A build folder gone between the walk and the look at its path is not offered: with no identity, a
// folder made there afterwards could not be told from it.
TEST(ScannerCacheReplaced, ABuildFolderGoneBeforeItsIdentityIsTakenIsNotOffered) {
    HomeFixture home;
    home.writeFile("Projects/web/node_modules/a/index.js", QByteArray("x"));
    const auto found = [&](const QString& relative) {
        ProjectBloatItem item;
        item.id = home.path(relative);
        item.url = QUrl::fromLocalFile(home.path(relative));
        return item;
    };
    const QList<ProjectBloatItem> offered =
        buildFoldersAsSeen({found("Projects/web/node_modules"), found("Projects/gone/node_modules")});
    ASSERT_EQ(offered.size(), 1);
    EXPECT_EQ(offered[0].id, home.path("Projects/web/node_modules"));
    ASSERT_TRUE(offered[0].seen.has_value());
    EXPECT_EQ(*offered[0].seen, *SeenIdentity::examine(QFile::encodeName(home.path("Projects/web/node_modules"))));
}
