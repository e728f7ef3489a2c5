#include <gtest/gtest.h>

#include <QFile>
#include <fcntl.h>
#include <stop_token>
#include <sys/stat.h>
#include <unistd.h>

#include "HomeFixture.h"
#include "core/measure/DirectoryMeasure.h"
#include "platform/Cancellation.h"

namespace {

qint64 sizeOf(const QString& path, int depth) { return DirectoryMeasure::directorySize(QUrl::fromLocalFile(path), depth); }
qint64 blocks(const QString& path) { return HomeFixture::allocatedSize(path); }

// A file of `logical` bytes with only its last 4 KiB written: it allocates far less than its length.
QString writeSparse(HomeFixture& home, const QString& relative, qint64 logical) {
    const QString path = home.writeFile(relative, QByteArray());
    const int fd = open(QFile::encodeName(path).constData(), O_WRONLY);
    const QByteArray tail(4096, 's');
    EXPECT_EQ(pwrite(fd, tail.constData(), tail.size(), logical - tail.size()), tail.size());
    close(fd);
    return path;
}

}  // namespace

// One small tree with every kind of entry the walker must treat specially.
TEST(DirectoryMeasure, CountsEachFileOnceAndNeverFollowsLinks) {
    HomeFixture home;
    const QString outside = home.writeFile(QStringLiteral("Outside/big.bin"), 3 * 1024 * 1024);
    home.writeFile(QStringLiteral("Outside/dir/more.bin"), 2 * 1024 * 1024);

    qint64 expected = 0;
    expected += blocks(home.writeFile(QStringLiteral("T/plain.bin"), 8192));
    expected += blocks(home.writeFile(QStringLiteral("T/.hidden"), 5000));
    expected += blocks(home.writeFile(QStringLiteral("T/Café 文件 ünï.bin"), 12000));
    expected += blocks(home.writeFile(QStringLiteral("T/linked.bin"), 1024 * 1024));
    home.hardLink(QStringLiteral("T/linked.bin"), QStringLiteral("T/sub/linked again.bin"));
    home.hardLink(QStringLiteral("T/linked.bin"), QStringLiteral("T/linked twice.bin"));
    const QString sparse = writeSparse(home, QStringLiteral("T/sub/sparse.img"), 64 * 1024 * 1024);
    expected += blocks(sparse);
    const QString app = home.makeAppBundle(QStringLiteral("T/sub/Tool.app"), QStringLiteral("com.example.tool"),
                                           QStringLiteral("Tool"), 40000);
    expected += blocks(app + QStringLiteral("/Contents/Info.plist"));
    expected += blocks(app + QStringLiteral("/Contents/MacOS/Tool"));
    home.symlink(outside, QStringLiteral("T/link to file"));
    home.symlink(home.path(QStringLiteral("Outside/dir")), QStringLiteral("T/sub/link to folder"));
    home.symlink(QStringLiteral("/nowhere/at/all"), QStringLiteral("T/dangling"));
    home.symlink(QStringLiteral(".."), QStringLiteral("T/sub/loop"));
    ASSERT_EQ(mkfifo(QFile::encodeName(home.path(QStringLiteral("T/pipe"))).constData(), 0600), 0);

    EXPECT_LT(blocks(sparse), 1024 * 1024);  // the fixture really is sparse
    EXPECT_EQ(sizeOf(home.path(QStringLiteral("T")), 10), expected);
    // Every call counts the shared file again: the identities live for one call only.
    EXPECT_EQ(sizeOf(home.path(QStringLiteral("T")), 10), expected);
    EXPECT_EQ(sizeOf(home.path(QStringLiteral("T/sub/linked again.bin")), 1), 1024 * 1024);
}

TEST(DirectoryMeasure, DepthCountsLevelsBelowTheFolder) {
    HomeFixture home;
    const qint64 a = blocks(home.writeFile(QStringLiteral("F/a"), 8192));
    const qint64 b = blocks(home.writeFile(QStringLiteral("F/s/b"), 20480));
    const qint64 c = blocks(home.writeFile(QStringLiteral("F/s/t/c"), 4096));
    const qint64 d = blocks(home.writeFile(QStringLiteral("F/s/t/u/d"), 40960));
    home.mkdir(QStringLiteral("F/empty"));
    // Each figure with the folders the bound left unentered: at depth 1 "s" and "empty", then the one
    // folder at the last level counted, none once the bound lies below the deepest folder.
    const struct {
        int depth;
        qint64 expected;
        qint64 beyond;
    } cases[] = {{-1, 0, 0}, {0, 0, 0}, {1, a, 2}, {2, a + b, 1}, {3, a + b + c, 1}, {4, a + b + c + d, 0},
                 {1000, a + b + c + d, 0}};
    for (const auto& cs : cases) {
        SCOPED_TRACE(cs.depth);
        EXPECT_EQ(sizeOf(home.path(QStringLiteral("F")), cs.depth), cs.expected);
        const SizeWalk::Size size = DirectoryMeasure::measure(QUrl::fromLocalFile(home.path(QStringLiteral("F"))), cs.depth);
        EXPECT_EQ(size, (SizeWalk::Size{cs.expected, 0, cs.beyond}));
        EXPECT_EQ(size.isCutShort(), cs.beyond > 0);
    }
    EXPECT_EQ(a, 8192);
    EXPECT_EQ(b, 20480);
}

TEST(DirectoryMeasure, SingleLocations) {
    HomeFixture home;
    const QString file = home.writeFile(QStringLiteral("one.bin"), 10000);
    const QString sparse = writeSparse(home, QStringLiteral("sparse.img"), 32 * 1024 * 1024);
    home.symlink(file, QStringLiteral("link to one"));
    home.symlink(home.path(QStringLiteral("Dir")), QStringLiteral("link to dir"));
    const qint64 inDir = blocks(home.writeFile(QStringLiteral("Dir/x"), 30000));
    home.writeFile(QStringLiteral("Dir/empty"), QByteArray());
    home.mkdir(QStringLiteral("Empty"));

    const struct {
        const char* relative;
        int depth;
        qint64 expected;
    } cases[] = {
        {"one.bin", 0, blocks(file)},        // a file has its size at any depth
        {"sparse.img", 5, blocks(sparse)},   // allocated, not logical
        // Moving a link away frees only the link, whatever it points at.
        {"link to one", 1, 0},
        {"link to dir", 1, 0},
        {"Dir", 3, inDir},
        {"Empty", 3, 0},
        {"missing", 3, 0},
        {"missing/deeper", 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.relative);
        EXPECT_EQ(sizeOf(home.path(QString::fromUtf8(c.relative)), c.depth), c.expected);
    }
    EXPECT_LT(blocks(sparse), 32 * 1024 * 1024);
    EXPECT_EQ(DirectoryMeasure::directorySize(QUrl(), 3), 0);
}

TEST(DirectoryMeasure, UnreadableFolderContributesNothing) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    HomeFixture home;
    const qint64 readable = blocks(home.writeFile(QStringLiteral("F/ok.bin"), 16384));
    home.writeFile(QStringLiteral("F/locked/secret.bin"), 65536);
    const QString locked = home.path(QStringLiteral("F/locked"));
    ASSERT_EQ(chmod(QFile::encodeName(locked).constData(), 0), 0);
    const qint64 measured = sizeOf(home.path(QStringLiteral("F")), 5);
    chmod(QFile::encodeName(locked).constData(), 0700);
    EXPECT_EQ(measured, readable);
}

TEST(DirectoryMeasure, CancelledJobStopsBeforeTheFirstEntry) {
    HomeFixture home;
    const QString file = home.writeFile(QStringLiteral("F/a.bin"), 8192);
    home.writeFile(QStringLiteral("F/b.bin"), 8192);

    std::stop_source running;
    {
        CancellationScope scope(running.get_token());
        EXPECT_EQ(sizeOf(home.path(QStringLiteral("F")), 2), 16384);
    }
    std::stop_source cancelled;
    cancelled.request_stop();
    CancellationScope scope(cancelled.get_token());
    EXPECT_EQ(sizeOf(home.path(QStringLiteral("F")), 2), 0);
    EXPECT_EQ(sizeOf(file, 2), 8192);  // a single file is not a walk
}
