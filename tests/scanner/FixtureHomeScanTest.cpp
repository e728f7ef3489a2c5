#include <gtest/gtest.h>

#include <QThreadPool>

#include "ScannerTestSupport.h"
#include "core/text/DiskFormat.h"
#include "scanner/StorageScanner.h"

namespace {

using namespace ScannerTest;

constexpr qint64 MiB = 1'048'576;

// A whole scan with the real engines over a small fixture home, driven through the event loop.
TEST(FixtureHomeScan, AWholeScanPublishesEveryPhaseFromTheRealEngines) {
    HomeFixture home;
    SettingsScope settings(home);
    const Date longAgo{100'000'000.0};  // 2004: every project is idle

    home.writeFile("Projects/web/package.json", QByteArray("{}"), longAgo);
    home.writeFile("Projects/web/node_modules/big/blob.bin", 16 * MiB, 'n', longAgo);
    home.setModified("Projects/web/node_modules", longAgo);
    home.setModified("Projects/web", longAgo);
    const QString film = home.writeFile("Movies/holiday.mov", 26 * MiB, 'm');
    const QByteArray report(3 * MiB + 4096, 'r');
    home.writeFile("Documents/report.pdf", report, Date{600'000'000.0});
    home.writeFile("Downloads/report.pdf", report, Date{700'000'000.0});
    home.makeAppBundle("Applications/Editor.app", "com.example.editor", "Editor", 6 * MiB);
    home.writeFile("Library/Caches/Google/Chrome/Default/Cache/data_1", 2 * MiB, 'c');
    const QString trashed = home.trashFiles() + "/old.zip";
    HomeFixture::writeBytes(trashed, QByteArray(40000, 'z'));

    StorageScanner scanner(fixtureEnvironment(home));
    QList<double> progressSeen;
    double lastProgress = scanner.scanProgress();
    QObject::connect(&scanner, &StorageScanner::scanStatusChanged, [&] {
        if (scanner.scanProgress() != lastProgress) progressSeen.append(lastProgress = scanner.scanProgress());
    });
    scanner.startInstantScan();
    ASSERT_TRUE(spinUntil([&] { return !scanner.isScanning(); }, 120000));

    EXPECT_EQ(progressSeen, (QList<double>{0.12, 0.28, 0.56, 0.76, 1.0}));
    EXPECT_EQ(scanner.overview().trashBytes, HomeFixture::allocatedSize(trashed));
    EXPECT_GT(scanner.overview().totalBytes, 0);

    const QUrl chromeCache = QUrl::fromLocalFile(home.path("Library/Caches/Google"));
    int cacheCards = 0;
    for (const SafeCacheRuleCard& card : scanner.ruleCards()) {
        for (const CacheSubItem& item : card.subItems) cacheCards += item.url == chromeCache ? 1 : 0;
    }
    EXPECT_EQ(cacheCards, 1);
    EXPECT_GE(scanner.totalScannedSafeBytes(), 2 * MiB);

    ASSERT_EQ(scanner.projectBloats().size(), 1);
    EXPECT_EQ(scanner.projectBloats()[0].url.toLocalFile(), home.path("Projects/web/node_modules"));

    ASSERT_EQ(scanner.installedApps().size(), 1);
    EXPECT_EQ(scanner.installedApps()[0].name, QStringLiteral("Editor"));
    EXPECT_FALSE(scanner.installedApps()[0].isSelected);

    ASSERT_EQ(scanner.largeFiles().size(), 1);
    EXPECT_EQ(scanner.largeFiles()[0].url.toLocalFile(), film);

    ASSERT_EQ(scanner.duplicateGroups().size(), 1);
    const DuplicateFileGroup& group = scanner.duplicateGroups()[0];
    ASSERT_EQ(group.members.size(), 2);
    // The copy outside Downloads is the one kept.
    EXPECT_EQ(group.members[0].url.toLocalFile(), home.path("Documents/report.pdf"));
    EXPECT_TRUE(group.members[0].isLockedOriginal);
    EXPECT_FALSE(scanner.sunburstSlices().isEmpty());

    const qint64 expectedTotal = scanner.totalScannedSafeBytes() + scanner.projectBloats()[0].sizeBytes +
                                 group.members[1].sizeBytes + scanner.largeFiles()[0].sizeBytes;
    EXPECT_EQ(scanner.grandTotalDiscoverableBytes(), expectedTotal);
    EXPECT_EQ(scanner.currentScanningPath(),
              QStringLiteral("Scan complete · ") + DiskFormat::bytes(expectedTotal) + QStringLiteral(" reclaimable"));
    EXPECT_EQ(scanner.scanStatusText(), QStringLiteral("Checked items move to Trash first with ⌘Z Undo."));
    QThreadPool::globalInstance()->waitForDone();
}

}  // namespace
