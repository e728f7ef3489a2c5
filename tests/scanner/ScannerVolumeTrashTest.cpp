// A home on another file system than its data home: items go to the Trash of their own volume, and the
// history, restore and emptying follow them there.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <atomic>
#include <memory>

#include "CleaningHarness.h"
#include "EventLoopWait.h"
#include "TestFiles.h"
#include "platform/Paths.h"
#include "platform/text/Decimal.h"

namespace {

using ScannerTest::CleaningHarness;

// The home folder counts as the top of a volume of its own.
struct SeparateHomeVolume : CleaningHarness {
    QString volumeTrash = home.home() + QStringLiteral("/.Trash-") + Decimal::text(static_cast<qint64>(::getuid()));

    SeparateHomeVolume() {
        environment.trashTopDirLookup = [top = home.home()](const QString& path) {
            return Paths::isSameOrInside(path, top) ? std::optional<QString>(top) : std::nullopt;
        };
        rebuild();
    }
};

}  // namespace

TEST(ScannerVolumeTrash, ItemsGoToTheirVolumesTrashAndComeBackFromIt) {
    SeparateHomeVolume h;
    h.home.writeFile(QStringLiteral("Downloads/a.bin"), QByteArray("aaa"));
    h.home.writeFile(QStringLiteral("Documents/b.txt"), QByteArray("bbb"));
    h.purge({h.item(QStringLiteral("Downloads/a.bin"), 4096), h.item(QStringLiteral("Documents/b.txt"), 4096)});

    EXPECT_EQ(h.scanner->lastPurgeBanner(), QStringLiteral("Moved 2 cache items to Trash · Freed 8 KB"));
    ASSERT_EQ(h.scanner->recentPurgeRecords().size(), 2);
    EXPECT_EQ(h.scanner->recentPurgeRecords()[0].trashedURL.path(), h.volumeTrash + QStringLiteral("/files/a.bin"));
    EXPECT_TRUE(existsNoFollow(h.volumeTrash + QStringLiteral("/files/b.txt")));
    // The fixture's home Trash measures 0: what the overview shows is the volume Trash.
    const qint64 volumeBytes = HomeFixture::allocatedSize(h.volumeTrash + QStringLiteral("/files/a.bin")) +
                               HomeFixture::allocatedSize(h.volumeTrash + QStringLiteral("/files/b.txt"));
    EXPECT_TRUE(spinUntil([&] { return h.scanner->overview().trashBytes == volumeBytes; }))
        << h.scanner->overview().trashBytes << " of " << volumeBytes;

    h.scanner->restoreAllRecentPurges();
    ASSERT_TRUE(h.waitUntilIdle());
    EXPECT_EQ(readAll(h.home.path(QStringLiteral("Downloads/a.bin"))), QByteArray("aaa"));
    EXPECT_EQ(readAll(h.home.path(QStringLiteral("Documents/b.txt"))), QByteArray("bbb"));
    EXPECT_TRUE(h.scanner->recentPurgeRecords().isEmpty());
    EXPECT_TRUE(QDir(h.volumeTrash + QStringLiteral("/info")).isEmpty());
}

TEST(ScannerVolumeTrash, EmptyingTheTrashCoversTheVolumeTrashesOfTheHistory) {
    SeparateHomeVolume h;
    h.home.writeFile(QStringLiteral("Downloads/a.bin"), 5000);
    h.purge({h.item(QStringLiteral("Downloads/a.bin"), 8192)});
    // Something another program put into the home Trash.
    HomeFixture::writeBytes(PlatformTrash(h.home.dataHome()).filesDir() + QStringLiteral("/theirs"), "t");
    ASSERT_TRUE(h.waitUntilIdle());

    h.scanner->emptySystemTrashNow();
    ASSERT_TRUE(h.waitUntilIdle());
    EXPECT_TRUE(h.scanner->lastPurgeBanner()->startsWith(QStringLiteral("Permanently Emptied Trash (2 items)")))
        << h.scanner->lastPurgeBanner()->toStdString();
    EXPECT_TRUE(QDir(h.volumeTrash + QStringLiteral("/files")).isEmpty());
    EXPECT_TRUE(QDir(PlatformTrash(h.home.dataHome()).filesDir()).isEmpty());
    EXPECT_TRUE(h.scanner->recentPurgeRecords().isEmpty());
}

TEST(ScannerVolumeTrash, TheExplorersRefusalsDoNotExamineTheHistorysVolumeTrashes) {
    SeparateHomeVolume h;
    h.home.writeFile(QStringLiteral("Downloads/a.bin"), QByteArray("aaa"));
    h.home.writeFile(QStringLiteral("Downloads/b.bin"), QByteArray("bbb"));
    h.purge({h.item(QStringLiteral("Downloads/a.bin"), 4096)});
    ASSERT_TRUE(h.waitUntilIdle());
    ASSERT_EQ(h.scanner->recentPurgeRecords().size(), 1);

    // Asked on every refresh of the explorer: telling a volume Trash apart goes to the disk.
    auto lookups = std::make_shared<std::atomic<int>>(0);
    h.environment.trashTopDirLookup = [lookups, top = h.home.home()](const QString& path) {
        ++*lookups;
        return Paths::isSameOrInside(path, top) ? std::optional<QString>(top) : std::nullopt;
    };
    h.rebuild();
    ASSERT_TRUE(h.waitUntilIdle());
    ASSERT_EQ(h.scanner->recentPurgeRecords().size(), 1) << "the history is loaded again";
    *lookups = 0;

    const QUrl kept = QUrl::fromLocalFile(h.home.path(QStringLiteral("Downloads/b.bin")));
    const QUrl ownData = QUrl::fromLocalFile(Paths::appending(h.home.dataHome(), QStringLiteral("Kestrale")));
    const QUrl homeTrash = QUrl::fromLocalFile(PlatformTrash(h.home.dataHome()).filesDir());
    EXPECT_EQ(h.scanner->purgeRefusals({kept, ownData, homeTrash}), (QSet<QUrl>{ownData, homeTrash}));
    EXPECT_EQ(*lookups, 0);
}
