#include <gtest/gtest.h>

#include <QDir>

#include "CleaningHarness.h"
#include "core/history/PurgeHistoryStore.h"
#include "core/text/DiskFormat.h"
#include "ScannerTestAccess.h"

namespace {

using ScannerTest::CleaningHarness;

}  // namespace

TEST(ScannerTrashEmptying, EmptiesTheTrashAndForgetsWhatIsGone) {
    CleaningHarness h;
    h.home.writeFile(QStringLiteral("Downloads/a.bin"), 5000);
    h.home.writeFile(QStringLiteral("Downloads/b.bin"), 5000);
    h.purge({h.item(QStringLiteral("Downloads/a.bin"), 8192), h.item(QStringLiteral("Downloads/b.bin"), 8192)});
    const PlatformTrash trash(h.home.dataHome());
    const qint64 before = HomeFixture::allocatedSize(trash.filesDir() + QStringLiteral("/a.bin")) +
                          HomeFixture::allocatedSize(trash.filesDir() + QStringLiteral("/b.bin"));
    h.sounds.clear();

    h.scanner->emptySystemTrashNow();
    EXPECT_TRUE(h.scanner->isPurgingAnimation());
    EXPECT_DOUBLE_EQ(h.scanner->purgeProgress(), 0.05);
    EXPECT_EQ(h.scanner->purgeCurrentItemName(), QStringLiteral("Permanently emptying System Trash..."));
    h.scanner->emptySystemTrashNow();  // a second call while one runs changes nothing
    ASSERT_TRUE(h.waitUntilIdle());

    EXPECT_TRUE(trash.entries().isEmpty());
    EXPECT_EQ(h.scanner->purgeTotalCount(), 2);
    EXPECT_EQ(h.scanner->purgeProcessedCount(), 2);
    EXPECT_EQ(h.scanner->lastFreedBytes(), before);
    EXPECT_EQ(h.scanner->lastPurgeBanner(),
              QStringLiteral("Permanently Emptied Trash (2 items) · Reclaimed ") + DiskFormat::bytes(before));
    EXPECT_TRUE(h.scanner->recentPurgeRecords().isEmpty());
    EXPECT_TRUE(PurgeHistoryStore::loadRecords(h.home.dataHome()).isEmpty());
    EXPECT_EQ(h.sounds, QStringList{QStringLiteral("Glass")});
}

TEST(ScannerTrashEmptying, AnEmptyOrMissingTrashIsAlreadyEmptyAndClearsTheHistory) {
    for (bool removeFolder : {false, true}) {
        CleaningHarness h;
        PurgeHistoryRecord stale;
        stale.id = QStringLiteral("stale");
        stale.batchID = QUuid::createUuid();
        stale.trashedURL = QUrl::fromLocalFile(h.home.dataHome() + QStringLiteral("/Trash/files/gone"));
        ScannerTestAccess(*h.scanner).setRecentPurgeRecords({stale});
        if (removeFolder) QDir(PlatformTrash(h.home.dataHome()).trashDir()).removeRecursively();

        h.scanner->emptySystemTrashNow();
        ASSERT_TRUE(h.waitUntilIdle());
        EXPECT_EQ(h.scanner->lastPurgeBanner(), QStringLiteral("System Trash is already empty."));
        EXPECT_TRUE(h.scanner->recentPurgeRecords().isEmpty());
        EXPECT_TRUE(h.sounds.isEmpty());
    }
}

TEST(ScannerTrashEmptying, AnUnreadableTrashKeepsTheHistoryAndSaysSo) {
    CleaningHarness h;
    h.home.writeFile(QStringLiteral("Downloads/a.bin"), 5000);
    h.purge({h.item(QStringLiteral("Downloads/a.bin"), 8192)});
    const auto history = h.scanner->recentPurgeRecords();
    const PlatformTrash trash(h.home.dataHome());
    // files/ replaced by something that cannot be listed as a folder.
    QDir(trash.filesDir()).rename(trash.filesDir(), trash.trashDir() + QStringLiteral("/moved-away"));
    HomeFixture::writeBytes(trash.filesDir(), "not a folder");
    h.sounds.clear();

    h.scanner->emptySystemTrashNow();
    ASSERT_TRUE(h.waitUntilIdle());
    EXPECT_EQ(h.scanner->lastPurgeBanner(), QStringLiteral("Could not read System Trash. Check folder permissions."));
    EXPECT_EQ(h.scanner->lastCleaningBanner()->category(), CleaningBanner::Category::failure);
    EXPECT_EQ(h.scanner->recentPurgeRecords(), history);
    EXPECT_EQ(PurgeHistoryStore::loadRecords(h.home.dataHome()), history);
    EXPECT_TRUE(h.sounds.isEmpty());
}

TEST(ScannerTrashEmptying, RefusedWhileAScanRuns) {
    CleaningHarness h;
    ScannerTestAccess(*h.scanner).setIsScanning(true);
    h.scanner->emptySystemTrashNow();
    EXPECT_FALSE(h.scanner->isPurgingAnimation());
    EXPECT_FALSE(h.scanner->lastPurgeBanner().has_value());
}
