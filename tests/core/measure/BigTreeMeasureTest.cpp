#include <gtest/gtest.h>

#include <QFile>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <future>
#include <string>
#include <stop_token>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_set>
#include <vector>

#include "ForkedChild.h"
#include "HomeFixture.h"
#include "core/measure/DirectoryMeasure.h"
#include "core/measure/SizeWalk.h"
#include "platform/Cancellation.h"
#include "platform/files/FileIdentity.h"

namespace {

// An independent count: nftw without following links, regular files at most `maxDepth` levels down,
// each multiply-linked file once.
struct Reference {
    static inline int depth = 0;
    static inline qint64 total = 0;
    static inline std::unordered_set<FileIdentity> seen;

    static int visit(const char*, const struct stat* st, int flag, struct FTW* where) {
        if (flag != FTW_F || where->level > depth || !S_ISREG(st->st_mode)) return 0;
        if (st->st_nlink >= 2 && !seen.insert(FileIdentity{st->st_dev, st->st_ino}).second) return 0;
        total += static_cast<qint64>(st->st_blocks) * 512;
        return 0;
    }

    static qint64 count(const QString& root, int maxDepth) {
        depth = maxDepth;
        total = 0;
        seen.clear();
        EXPECT_EQ(nftw(QFile::encodeName(root).constData(), visit, 32, FTW_PHYS), 0);
        return total;
    }
};

// Wide and deep enough that a walk goes through several thousand entries with sub-folders still
// waiting: 40 projects of 8 modules of 3 nested levels, small files of varied sizes, hard links
// shared across projects, links to files and folders (also to a big folder outside), a pipe, and
// folders with nothing in them.
QString buildBigTree(HomeFixture& home) {
    home.writeFile(QStringLiteral("Outside/huge.bin"), 2 * 1024 * 1024);
    for (int p = 0; p < 40; ++p) {
        const QString project = QStringLiteral("Big/p%1").arg(p);
        for (int m = 0; m < 8; ++m) {
            const QString module = project + QStringLiteral("/m%1").arg(m);
            for (int f = 0; f < 6; ++f) {
                home.writeFile(module + QStringLiteral("/f%1").arg(f), 1 + (p * 131 + m * 17 + f * 4099) % 9000);
            }
            for (int f = 0; f < 4; ++f) {
                home.writeFile(module + QStringLiteral("/a/b/g%1").arg(f), 1 + (f * 5003 + p) % 20000);
            }
            home.writeFile(module + QStringLiteral("/a/b/c/deep"), 4097);
        }
        home.mkdir(project + QStringLiteral("/empty/also empty"));
        home.hardLink(QStringLiteral("Big/p0/m0/f0"), project + QStringLiteral("/m1/shared with p0"));
        home.hardLink(QStringLiteral("Big/p0/m0/a/b/c/deep"), project + QStringLiteral("/m7/a/b/c/deep again"));
        home.writeFile(project + QStringLiteral("/own.bin"), 30000);
        home.hardLink(project + QStringLiteral("/own.bin"), project + QStringLiteral("/m3/a/own twice"));
        home.symlink(home.path(QStringLiteral("Outside/huge.bin")), project + QStringLiteral("/m2/to file"));
        home.symlink(home.path(QStringLiteral("Outside")), project + QStringLiteral("/m4/a/to folder"));
        home.symlink(QStringLiteral(".."), project + QStringLiteral("/m5/up"));
    }
    EXPECT_EQ(mkfifo(QFile::encodeName(home.path(QStringLiteral("Big/p9/m2/pipe"))).constData(), 0600), 0);
    return home.path(QStringLiteral("Big"));
}

std::size_t openDescriptors() {
    std::size_t count = 0;
    if (DIR* dir = opendir("/proc/self/fd")) {
        while (readdir(dir) != nullptr) ++count;
        closedir(dir);
    }
    return count;
}

qint64 walkWithHelpAfter(const QString& root, int depth, std::size_t entriesBeforeHelp) {
    const int fd = open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    EXPECT_GE(fd, 0);
    return SizeWalk::sizeOfFolder(fd, depth, entriesBeforeHelp);
}

class BigTreeMeasure : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        home_ = new HomeFixture;
        root_ = new QString(buildBigTree(*home_));
    }
    static void TearDownTestSuite() {
        delete root_;
        delete home_;
    }
    static inline HomeFixture* home_ = nullptr;
    static inline QString* root_ = nullptr;
};

constexpr int kDepths[] = {1, 2, 3, 5, 6, INT_MAX};

}  // namespace

// Whichever threads share the walk and wherever it turns parallel, the total is the one-thread count.
TEST_F(BigTreeMeasure, EqualsAnIndependentCountAtEveryDepth) {
    for (const int depth : kDepths) {
        SCOPED_TRACE(depth);
        const qint64 expected = Reference::count(*root_, depth);
        EXPECT_EQ(DirectoryMeasure::directorySize(QUrl::fromLocalFile(*root_), depth), expected);
        for (const std::size_t helpAfter : {std::size_t{0}, std::size_t{1}, std::size_t{500}, SIZE_MAX}) {
            SCOPED_TRACE(helpAfter);
            // Repeated, since a shared hard link counted twice would show only in some interleavings.
            for (int run = 0; run < 5; ++run) EXPECT_EQ(walkWithHelpAfter(*root_, depth, helpAfter), expected);
        }
    }
    EXPECT_GT(Reference::count(*root_, INT_MAX), Reference::count(*root_, 3));
}

// Several big walks at once (as when a listing measures its children together) share the helpers.
TEST_F(BigTreeMeasure, ConcurrentWalksEachGetTheirOwnTotal) {
    std::vector<QString> folders;
    for (int p = 0; p < 40; p += 4) folders.push_back(*root_ + QStringLiteral("/p%1").arg(p));
    folders.push_back(*root_);
    std::vector<qint64> expected;
    for (const QString& folder : folders) expected.push_back(Reference::count(folder, INT_MAX));

    std::vector<std::future<qint64>> running;
    for (const QString& folder : folders) {
        running.push_back(std::async(std::launch::async, [folder] { return walkWithHelpAfter(folder, INT_MAX, 0); }));
    }
    for (std::size_t i = 0; i < folders.size(); ++i) {
        SCOPED_TRACE(folders[i].toStdString());
        EXPECT_EQ(running[i].get(), expected[i]);
    }
}

TEST_F(BigTreeMeasure, CancelledWalkReturnsWhatItHas) {
    const qint64 whole = Reference::count(*root_, INT_MAX);
    const std::size_t descriptorsBefore = openDescriptors();
    {
        std::stop_source cancelled;
        cancelled.request_stop();
        const CancellationScope scope(cancelled.get_token());
        EXPECT_EQ(DirectoryMeasure::directorySize(QUrl::fromLocalFile(*root_), INT_MAX), 0);
        EXPECT_EQ(walkWithHelpAfter(*root_, INT_MAX, 0), 0);
    }
    // Stopped while helpers may be running: it comes back with at most the whole, and a later walk
    // (same helpers, no token) is whole again.
    for (int run = 0; run < 10; ++run) {
        std::stop_source source;
        auto walk = std::async(std::launch::async, [&] {
            const CancellationScope scope(source.get_token());
            return walkWithHelpAfter(*root_, INT_MAX, 0);
        });
        source.request_stop();
        const qint64 partial = walk.get();
        EXPECT_GE(partial, 0);
        EXPECT_LE(partial, whole);
    }
    EXPECT_EQ(walkWithHelpAfter(*root_, INT_MAX, 0), whole);
    EXPECT_EQ(openDescriptors(), descriptorsBefore);  // a stopped walk closes every folder it had open
}

// A tree deeper than the descriptors the process may hold, branching at every level so that a walk
// keeps each level open for the sub-folders still waiting there: with a low limit the walk runs out of
// descriptors, and must still count every file.
TEST(DeepTreeMeasure, OutOfDescriptorsStillCountsEverything) {
    HomeFixture home;
    QString level = QStringLiteral("Deep");
    for (int i = 0; i < 300; ++i) {
        home.writeFile(level + QStringLiteral("/f"), 100 + i);
        for (int s = 0; s < 3; ++s) home.writeFile(level + QStringLiteral("/s%1/g").arg(s), 5000 + i * 7 + s);
        level += QStringLiteral("/d");
    }
    home.writeFile(level + QStringLiteral("/bottom"), 70000);
    const QString root = home.path(QStringLiteral("Deep"));
    const qint64 expected = Reference::count(root, INT_MAX);

    const auto answer = ForkedChild::run([&root]() -> QByteArray {
        // Far fewer descriptors than the tree has levels.
        const rlimit low{64, 64};
        if (openDescriptors() > 40 || setrlimit(RLIMIT_NOFILE, &low) != 0) return "no limit";
        QByteArray totals;
        totals += QByteArray::number(DirectoryMeasure::directorySize(QUrl::fromLocalFile(root), INT_MAX)) + ' ';
        totals += QByteArray::number(walkWithHelpAfter(root, INT_MAX, 0)) + ' ';
        totals += QByteArray::number(walkWithHelpAfter(root, INT_MAX, SIZE_MAX));
        return totals;
    });
    ASSERT_TRUE(answer.has_value());
    const std::string all = std::to_string(expected);
    EXPECT_EQ(answer->toStdString(), all + ' ' + all + ' ' + all);
}
