#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "platform/Cancellation.h"
#include "scan/survey/SurveyWalk.h"

#include <QFile>
#include <QStringList>
#include <cstdint>
#include <tuple>
#include <vector>

namespace {

QStringList walk(const QString& root, const SurveyWalk::Options& options = {}) {
    QStringList seen;
    const std::string native = QFile::encodeName(root).toStdString();
    SurveyWalk::walkRoot(native, options, [&](const SurveyWalk::WalkedFile& file) {
        seen.append(QFile::decodeName(QByteArray(file.path.data(), static_cast<qsizetype>(file.path.size())))
                        .mid(root.size() + 1));
    });
    return seen;
}

}  // namespace

TEST(SurveyWalk, KeepsRegularFilesInNameOrderAndPassesOverTheRest) {
    HomeFixture home;
    for (const char* file : {"Documents/b.txt", "Documents/a.txt", "Documents/Ünïcode 照片.jpg",
                             "Documents/.hidden", "Documents/.config/inside.txt", "Documents/build",
                             "Documents/target/x.o", "Documents/proj/node_modules/m.js", "Documents/proj/Build/out.txt",
                             "Documents/proj/dist/app.js", "Documents/photo.ICLOUD", "Documents/x.icloud/real.txt",
                             "Documents/Tool.app/Contents/MacOS/tool", "Documents/Lib.Bundle/inner"}) {
        home.writeFile(QString::fromUtf8(file), 10);
    }
    home.symlink(home.path("Documents/a.txt"), "Documents/link-to-file");
    home.symlink(home.path("Desktop"), "Documents/link-to-folder");
    home.writeFile("Desktop/outside.txt", 10);

    EXPECT_EQ(walk(home.path("Documents")),
              (QStringList{"a.txt", "b.txt", "proj/Build/out.txt", "x.icloud/real.txt", "Ünïcode 照片.jpg"}));
}

TEST(SurveyWalk, SeesFilesUpToSixLevelsDown) {
    HomeFixture home;
    home.writeFile("Movies/1.bin", 1);
    home.writeFile("Movies/a/b/c/d/e/6.bin", 1);
    home.writeFile("Movies/a/b/c/d/e/f/7.bin", 1);
    EXPECT_EQ(walk(home.path("Movies")), (QStringList{"1.bin", "a/b/c/d/e/6.bin"}));
}

TEST(SurveyWalk, FactsOfAFile) {
    HomeFixture home;
    const Date when = Date::fromUnix(1'650'000'000, 250'000'000);
    const QString path = home.writeFile("Desktop/facts.bin", 10'000, 'x', when);
    SurveyWalk::WalkedFile seen;
    int count = 0;
    SurveyWalk::walkRoot(QFile::encodeName(home.path("Desktop")).toStdString(), {}, [&](const auto& file) {
        seen = file;
        ++count;
        EXPECT_EQ(file.name, "facts.bin");
        EXPECT_EQ(file.path, QFile::encodeName(path).toStdString());
    });
    ASSERT_EQ(count, 1);
    EXPECT_EQ(seen.logicalSize, 10'000);
    EXPECT_EQ(seen.allocatedSize, HomeFixture::allocatedSize(path));
    EXPECT_NEAR(seen.modified.secondsSince(when), 0.0, 1e-6);
}

TEST(SurveyWalk, IgnoredItemsAndTheirInsidesArePassedOver) {
    HomeFixture home;
    home.writeFile("Documents/skip/deep/a.txt", 1);
    home.writeFile("Documents/skipped.txt", 1);
    home.writeFile("Documents/skipper/b.txt", 1);
    SurveyWalk::Options options;
    const QString root = home.path("Documents");
    options.isIgnored = [&](const QString& path) {
        return path == root + "/skip" || path == root + "/skipped.txt";
    };
    EXPECT_EQ(walk(root, options), (QStringList{"skipper/b.txt"}));
}

TEST(SurveyWalk, MissingRootGivesNothingAndCancellationStops) {
    HomeFixture home;
    EXPECT_TRUE(walk(home.path("Nowhere")).isEmpty());

    home.writeFile("Documents/a.txt", 1);
    std::stop_source stop;
    stop.request_stop();
    CancellationScope scope(stop.get_token());
    bool called = false;
    EXPECT_FALSE(SurveyWalk::walkRoot(QFile::encodeName(home.path("Documents")).toStdString(), {},
                                      [&](const auto&) { called = true; }));
    EXPECT_FALSE(called);
}

namespace {

// Everything a walk hands on, in its order.
using Seen = std::tuple<std::string, std::string, qint64, qint64, double, dev_t, ino_t>;

std::vector<Seen> record(const QString& root, const SurveyWalk::Options& options) {
    std::vector<Seen> seen;
    EXPECT_TRUE(SurveyWalk::walkRoot(QFile::encodeName(root).toStdString(), options, [&](const auto& file) {
        seen.emplace_back(std::string(file.path), std::string(file.name), file.logicalSize, file.allocatedSize,
                          file.modified.secondsSince2001, file.identity.device, file.identity.inode);
    }));
    return seen;
}

}  // namespace

// A walk shared with the helper threads from its first folder hands on the same files, with the same
// facts, in the same order as one that stays on its own thread.
TEST(SurveyWalk, SharedWalkEqualsAWalkOnOneThread) {
    HomeFixture home;
    for (int p = 0; p < 12; ++p) {
        for (int m = 0; m < 6; ++m) {
            const QString module = QStringLiteral("Documents/p%1/m%2").arg(p).arg(m);
            for (int f = 0; f < 5; ++f) home.writeFile(module + QStringLiteral("/f%1.txt").arg(f), 1 + (p * 37 + m * 11 + f) % 900);
            home.writeFile(module + QStringLiteral("/a/b/deep.bin"), 100 + p);
            home.writeFile(module + QStringLiteral("/a/b/c/d/too deep.bin"), 100);
            home.writeFile(module + QStringLiteral("/node_modules/x.js"), 10);
            home.writeFile(module + QStringLiteral("/Tool.app/inner"), 10);
            home.writeFile(module + QStringLiteral("/.hidden/inner"), 10);
        }
        home.hardLink(QStringLiteral("Documents/p0/m0/f0.txt"), QStringLiteral("Documents/p%1/twin.txt").arg(p));
        home.symlink(home.path(QStringLiteral("Documents/p0")), QStringLiteral("Documents/p%1/link").arg(p));
    }
    const QString root = home.path("Documents");
    SurveyWalk::Options alone;
    alone.entriesBeforeHelp = SIZE_MAX;
    SurveyWalk::Options shared;
    shared.entriesBeforeHelp = 0;
    const std::vector<Seen> expected = record(root, alone);
    ASSERT_EQ(expected.size(), 12u * (6 * 6 + 1));
    for (int run = 0; run < 5; ++run) EXPECT_EQ(record(root, shared), expected);

    // Ignored items and small files are passed over the same way on every thread.
    for (SurveyWalk::Options* options : {&alone, &shared}) {
        options->isIgnored = [&](const QString& path) { return path.endsWith(QStringLiteral("/m3")); };
        options->smallestFile = 500;
    }
    const std::vector<Seen> filtered = record(root, alone);
    EXPECT_LT(filtered.size(), expected.size());
    for (const Seen& file : filtered) {
        EXPECT_EQ(std::get<0>(file).find("/m3/"), std::string::npos);
        EXPECT_GE(std::max(std::get<2>(file), std::get<3>(file)), 500);
    }
    EXPECT_EQ(record(root, shared), filtered);
}
