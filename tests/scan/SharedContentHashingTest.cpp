#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "PatternedContent.h"
#include "platform/Cancellation.h"
#include "scan/duplicates/FileHashing.h"
#include "scan/duplicates/RangeComparison.h"
#include "scan/duplicates/SharedContentHashing.h"

#include <QFile>
#include <sys/stat.h>
#include <stop_token>

namespace {

constexpr qint64 kSize = 3 * RangeComparison::kBlock + 1000;  // four reading steps

QByteArray changedAt(QByteArray data, qint64 position) {
    data[static_cast<qsizetype>(position)] = static_cast<char>(data[static_cast<qsizetype>(position)] ^ 0x5a);
    return data;
}

// One file of a case: its content, or none for a path that does not exist.
struct File {
    std::optional<QByteArray> content;
    char label;  // files with the same label must share a hash; '-' must get none
};

// The hashes of one set of paths, all seen with kSize.
std::vector<std::optional<QString>> hashesOf(const std::vector<const char*>& paths, unsigned threads = 1,
                                             qint64 rangeBytes = SharedContentHashing::kRange) {
    return SharedContentHashing::sharedContentSHA256({{paths, kSize}}, threads, rangeBytes).front();
}

}  // namespace

TEST(SharedContentHashing, EqualContentSharesTheFullHashAndEverythingElseGetsNone) {
    const QByteArray a = patterned(kSize, 'a');
    const QByteArray firstBlock = changedAt(a, 10);
    const QByteArray middle = changedAt(a, kSize / 2);
    const QByteArray lastByte = changedAt(a, kSize - 1);
    const QByteArray shorter = a.left(kSize - 1);
    const QByteArray longer = a + 'x';
    const QByteArray blockLong = a.left(RangeComparison::kBlock);  // ends exactly at a step

    struct Case {
        const char* name;
        std::vector<File> files;
    };
    const std::vector<Case> cases = {
        {"three copies", {{a, 'A'}, {a, 'A'}, {a, 'A'}}},
        {"decoys differ early, in the middle and in the last byte",
         {{a, 'A'}, {firstBlock, '-'}, {middle, '-'}, {lastByte, '-'}, {a, 'A'}}},
        {"two contents, interleaved", {{a, 'A'}, {middle, 'M'}, {a, 'A'}, {middle, 'M'}}},
        {"a set splits late and both halves keep copies",
         {{a, 'A'}, {a, 'A'}, {lastByte, 'L'}, {lastByte, 'L'}, {middle, '-'}}},
        {"lengths differ", {{a, 'A'}, {shorter, '-'}, {longer, '-'}, {a, 'A'}}},
        {"content ending on a step boundary", {{blockLong, 'B'}, {blockLong, 'B'}}},
        {"empty files", {{QByteArray(), 'E'}, {QByteArray(), 'E'}}},
        {"no two alike", {{a, '-'}, {middle, '-'}, {lastByte, '-'}}},
        {"a missing file is left out", {{a, 'A'}, {std::nullopt, '-'}, {a, 'A'}}},
        {"a missing file leaves its copy alone", {{a, '-'}, {std::nullopt, '-'}}},
        {"the first file is the odd one", {{middle, '-'}, {a, 'A'}, {a, 'A'}}},
        {"the first file is missing", {{std::nullopt, '-'}, {lastByte, 'L'}, {lastByte, 'L'}}},
        {"the first file shares with one, two others with each other",
         {{a, 'A'}, {middle, 'M'}, {a, 'A'}, {middle, 'M'}, {lastByte, 'L'}, {lastByte, 'L'}}},
    };
    // One range, ranges that end inside a reading step, and ranges shorter than a step; one thread
    // and several. The answer never depends on how the work is cut.
    const std::vector<std::pair<qint64, unsigned>> cuts = {
        {SharedContentHashing::kRange, 1}, {100'000, 1}, {100'000, 4}, {RangeComparison::kBlock, 3}, {4096, 8}};

    for (const Case& c : cases) for (const auto& [rangeBytes, threads] : cuts) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(testing::Message() << rangeBytes << " bytes a range, " << threads << " threads");
        HomeFixture home;
        std::vector<QByteArray> native;
        for (std::size_t i = 0; i < c.files.size(); ++i) {
            const QString relative = QStringLiteral("Desktop/f%1").arg(i);
            if (c.files[i].content) home.writeFile(relative, *c.files[i].content);
            native.push_back(QFile::encodeName(home.path(relative)));
        }
        std::vector<const char*> paths;
        for (const QByteArray& path : native) paths.push_back(path.constData());

        const auto hashes = hashesOf(paths, threads, rangeBytes);
        ASSERT_EQ(hashes.size(), c.files.size());
        for (std::size_t i = 0; i < c.files.size(); ++i) {
            SCOPED_TRACE(i);
            if (c.files[i].label == '-') {
                EXPECT_FALSE(hashes[i]);
                continue;
            }
            // The shared hash is the file's own full hash, so both ways of hashing group alike.
            EXPECT_EQ(hashes[i], FileHashing::fullFileSHA256(paths[i]));
            for (std::size_t j = 0; j < c.files.size(); ++j) {
                if (c.files[j].label != '-') {
                    EXPECT_EQ(hashes[i] == hashes[j], c.files[i].label == c.files[j].label);
                }
            }
        }
    }
}

TEST(SharedContentHashing, NothingForACancelledJob) {
    HomeFixture home;
    const QByteArray native = QFile::encodeName(home.writeFile("Desktop/a", patterned(kSize, 'c')));
    {
        std::stop_source stop;
        stop.request_stop();
        CancellationScope scope(stop.get_token());
        const auto hashes = hashesOf({native.constData(), native.constData()}, 4, 100'000);
        ASSERT_EQ(hashes.size(), 2u);
        EXPECT_FALSE(hashes[0]);
        EXPECT_FALSE(hashes[1]);
    }
}

// Between the walk and the hashing a path can be swapped for a link, a pipe or a folder. None of them
// is read: a link could lead out of the scanned folders, and opening a pipe would wait for a writer.
TEST(SharedContentHashing, OnlyRegularFilesAreRead) {
    HomeFixture home;
    const QByteArray content = patterned(kSize, 'r');
    const QString first = home.writeFile("Desktop/first", content);
    const QString second = home.writeFile("Desktop/second", content);
    const QString outside = home.writeFile("Elsewhere/copy", content);
    const QString link = home.symlink(outside, "Desktop/link");
    const QString pipe = home.path("Desktop/pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString folder = home.path("Desktop");

    std::vector<QByteArray> native;
    for (const QString& path : {first, link, pipe, folder, second}) native.push_back(QFile::encodeName(path));
    std::vector<const char*> paths;
    for (const QByteArray& path : native) paths.push_back(path.constData());

    const auto hashes = hashesOf(paths, 2, 100'000);
    ASSERT_TRUE(hashes[0]);
    EXPECT_EQ(hashes[4], hashes[0]);
    for (std::size_t i = 1; i <= 3; ++i) EXPECT_FALSE(hashes[i]) << paths[i];
    for (const char* path : {paths[1], paths[2], paths[3]}) {
        EXPECT_FALSE(FileHashing::fastFileFingerprint(path, kSize)) << path;
        EXPECT_FALSE(FileHashing::fullFileSHA256(path)) << path;
    }
}
