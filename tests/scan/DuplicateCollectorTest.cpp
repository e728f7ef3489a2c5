/*
 * Feeds real files from a fixture home to the duplicate collector and checks the groups that come
 * back. Paths go in one at a time with size, extension and file identity; a later build step
 * compares the contents and returns groups whose members are in keep order. The collector holds
 * what it was offered between the two steps, so a file may vanish before its content is read, and
 * more files may be offered after a build. The cases cover which files qualify, how equal-sized
 * files are told apart, the order of groups and members, hard links, and the same result on
 * several threads.
 */
#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "PatternedContent.h"
#include "scan/duplicates/DuplicateCollector.h"
#include "scan/duplicates/SharedContentHashing.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>

namespace {

// Device and inode number together name a file whatever its path, so two hard links to one file
// give equal identities while a separate copy gets its own. The path must already exist when this
// is called.
FileIdentity identityOf(const QString& path) {
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return {info.st_dev, info.st_ino};
}

// Offers files the way the walk does, in the given order.
struct Collector {
    DuplicateCollector collector;
    // Size and identity are read from disk at the moment of the call, so the file has to be
    // written first. The extension is not taken from the path: clip.mov goes in as "bin" unless
    // the caller says otherwise. The collector's answer is passed on; the hard-link test relies on
    // it being true for a second name of a file already offered and false for a new one.
    bool offer(const QString& path, const char* extension = "bin") {
        const QByteArray native = QFile::encodeName(path);
        return collector.offer(native.toStdString(), QFileInfo(path).size(), extension, identityOf(path));
    }
};

QStringList memberPaths(const DuplicateFileGroup& group) {
    QStringList list;
    for (const auto& m : group.members) list.append(m.url.toLocalFile());
    return list;
}

}  // namespace

TEST(DuplicateCollector, ThreeCopiesMakeOneGroup) {
    HomeFixture home;
    const QByteArray content = patterned(10'000'000, 'a');
    const Date older = Date::fromUnix(1'600'000'000, 0);
    const Date newer = Date::fromUnix(1'700'000'000, 0);
    Collector c;
    c.offer(home.writeFile("Downloads/clip.mov", content, older));
    c.offer(home.writeFile("Documents/clip.mov", content, newer));
    c.offer(home.writeFile("Desktop/clip copy.mov", content, newer));
    c.offer(home.writeFile("Desktop/other.mov", patterned(10'000'000, 'b')));

    // The Downloads copy has the older date, yet it must come last here: under this policy being
    // outside Downloads counts before age.
    const auto groups = c.collector.buildGroups(home.home(), DupKeepPolicy::preferNonDownloads);
    ASSERT_EQ(groups.size(), 1);
    const DuplicateFileGroup& g = groups[0];
    EXPECT_TRUE(g.id.startsWith(QStringLiteral("dup-")));
    // Four characters of "dup-" and ten more.
    EXPECT_EQ(g.id.size(), 14);
    EXPECT_EQ(g.eachSizeBytes, 10'000'000);
    // One copy stays, so three copies of 10,000,000 bytes free two of them: 20,000,000.
    EXPECT_EQ(g.reclaimableBytes(), 20'000'000);
    EXPECT_EQ(g.hashSummary, QStringLiteral("SHA-256 100% Byte-Identical · 3 exact copies"));
    // Outside Downloads first; equal dates by the shorter path.
    EXPECT_EQ(memberPaths(g), (QStringList{home.path("Documents/clip.mov"), home.path("Desktop/clip copy.mov"),
                                           home.path("Downloads/clip.mov")}));
    EXPECT_EQ(g.title, QStringLiteral("clip.mov"));
    EXPECT_EQ(g.members[0].folderName, QStringLiteral("~/Documents"));
    // No date was handed over with the offer, so this one must come from the file itself.
    EXPECT_EQ(g.members[2].modifiedDate, older);
    EXPECT_EQ(g.members[2].name, QStringLiteral("clip.mov"));
    EXPECT_EQ(g.members[2].id, home.path("Downloads/clip.mov"));
}

TEST(DuplicateCollector, GroupsComeLargestReclaimableFirst) {
    HomeFixture home;
    Collector c;
    // The sizes are chosen so that file size and reclaimable space disagree: three small copies
    // free 2 × 3,000,000 = 6,000,000 bytes, two large ones only 1 × 4,000,000. Sorting by the size
    // of a single file would put the groups the other way round.
    const QByteArray small = patterned(3'000'000, 's'), large = patterned(4'000'000, 'l');
    c.offer(home.writeFile("Desktop/s1", small));
    c.offer(home.writeFile("Desktop/s2", small));
    c.offer(home.writeFile("Desktop/s3", small));
    c.offer(home.writeFile("Desktop/l1", large));
    c.offer(home.writeFile("Desktop/l2", large));
    const auto groups = c.collector.buildGroups(home.home(), DupKeepPolicy::oldest);
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0].reclaimableBytes(), 6'000'000);
    EXPECT_EQ(groups[1].reclaimableBytes(), 4'000'000);
}

TEST(DuplicateCollector, EqualSizesWithDifferentContentMakeNoGroup) {
    HomeFixture home;
    const qint64 size = 5'000'000;
    const QByteArray base = patterned(size, 'c');
    QByteArray head = base, tail = base, middle = base;
    // One changed byte in each variant while the size stays equal. Offsets 100 and size - 100 lie
    // in the first and last 32,768 bytes, which the fast fingerprint covers; offset 2,500,000 lies
    // in neither, so only a comparison of the whole content can separate base from middle.
    head[100] = '#';
    tail[size - 100] = '#';
    middle[size / 2] = '#';
    Collector c;
    c.offer(home.writeFile("Desktop/base", base));
    c.offer(home.writeFile("Desktop/head", head));
    c.offer(home.writeFile("Desktop/tail", tail));
    c.offer(home.writeFile("Desktop/middle", middle));
    EXPECT_TRUE(c.collector.buildGroups(home.home(), DupKeepPolicy::oldest).isEmpty());
}

TEST(DuplicateCollector, CandidateRule) {
    struct Case {
        const char* path;
        qint64 size;
        const char* extension;
        bool candidate;
    };
    // The rule works on the text of the path, so none of these files exists. The lower limit of
    // 3,000,000 bytes is inclusive. A font extension excludes a file only together with a folder
    // spelled "projects": the same extension in Documents, the spelling "Projects", or another
    // extension inside projects leaves it a candidate.
    const Case cases[] = {
        {"/h/Documents/a.bin", 3'000'000, "bin", true},
        {"/h/Documents/a.bin", 2'999'999, "bin", false},
        {"/h/projects/site/font.ttf", 4'000'000, "ttf", false},
        {"/h/projects/site/font.woff2", 4'000'000, "woff2", false},
        {"/h/Documents/font.ttf", 4'000'000, "ttf", true},
        {"/h/Projects/site/font.otf", 4'000'000, "otf", true},
        {"/h/projects/site/big.bin", 4'000'000, "bin", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DuplicateCollector::isCandidate(c.path, c.size, c.extension), c.candidate) << c.path << " " << c.size;
    }
}

TEST(DuplicateCollector, SmallFilesAreNeverGrouped) {
    HomeFixture home;
    Collector c;
    // One byte below the limit, so neither file is taken up, even though the two have the same
    // size.
    EXPECT_FALSE(c.offer(home.writeFile("Desktop/a", 2'999'999)));
    EXPECT_FALSE(c.offer(home.writeFile("Desktop/b", 2'999'999)));
    EXPECT_TRUE(c.collector.buildGroups(home.home(), DupKeepPolicy::oldest).isEmpty());
}

TEST(DuplicateCollector, HardLinksAreOneFile) {
    HomeFixture home;
    Collector c;
    EXPECT_FALSE(c.offer(home.writeFile("Desktop/a.bin", 8'000'000)));
    // True reports that this identity was seen before. Counting the link as a copy would promise
    // space that deleting one of the two names cannot free.
    EXPECT_TRUE(c.offer(home.hardLink("Desktop/a.bin", "Documents/a-link.bin")));
    EXPECT_TRUE(c.collector.buildGroups(home.home(), DupKeepPolicy::oldest).isEmpty());

    // A third, separate copy pairs with the first name only.
    EXPECT_FALSE(c.offer(home.writeFile("Movies/a.bin", 8'000'000)));
    // A second build on the same collector: the first one must have left the offered files in
    // place, or the new copy would find nothing to pair with.
    const auto groups = c.collector.buildGroups(home.home(), DupKeepPolicy::oldest);
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0].members.size(), 2);
}

TEST(DuplicateCollector, UnreadableCopiesAreLeftOutOfTheirGroup) {
    HomeFixture home;
    const QByteArray content = patterned(3'500'000, 'u');
    Collector c;
    c.offer(home.writeFile("Desktop/a", content));
    c.offer(home.writeFile("Desktop/b", content));
    c.offer(home.writeFile("Desktop/gone", content));
    QFile::remove(home.path("Desktop/gone"));  // vanished between the walk and the hashing
    const auto groups = c.collector.buildGroups(home.home(), DupKeepPolicy::oldest);
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(memberPaths(groups[0]), (QStringList{home.path("Desktop/a"), home.path("Desktop/b")}));

    // With both copies gone nothing can be read, and two files without a hash must not be taken
    // for equal to each other.
    Collector pair;
    pair.offer(home.writeFile("Documents/x", content));
    pair.offer(home.writeFile("Documents/y", content));
    QFile::remove(home.path("Documents/x"));
    QFile::remove(home.path("Documents/y"));
    EXPECT_TRUE(pair.collector.buildGroups(home.home(), DupKeepPolicy::oldest).isEmpty());
}

TEST(DuplicateCollector, ThreadsChangeNothingInTheResult) {
    HomeFixture home;
    Collector c;
    // Group sizes differ by 4,096 bytes and so never mix. The inner loop writes group % 3 + 2
    // copies, that is 2, 3, 4 and 2, which gives the workers sets of uneven length.
    for (int group = 0; group < 4; ++group) {
        const QByteArray content = patterned(3'000'000 + group * 4096, static_cast<char>('a' + group));
        for (int copy = 0; copy <= group % 3 + 1; ++copy) {
            c.offer(home.writeFile(QStringLiteral("Documents/g%1/c%2").arg(group).arg(copy), content));
        }
    }
    const auto sequential = c.collector.buildGroups(home.home(), DupKeepPolicy::shortestPath, 1);
    EXPECT_EQ(sequential.size(), 4);
    // The whole lists are compared, so the order of groups and members must not depend on which
    // thread finishes first.
    EXPECT_EQ(c.collector.buildGroups(home.home(), DupKeepPolicy::shortestPath, 4), sequential);
}

// Sets of equal fingerprints are compared side by side, or hashed file by file when too many to open
// at once; both must split copies from same-size decoys that differ only in the middle.
TEST(DuplicateCollector, CopiesAndMiddleDecoysSplitTheSameWayInSmallAndLargeSets) {
    HomeFixture home;
    Collector c;
    const qint64 size = 3'000'000;
    for (int set = 0; set < 2; ++set) {
        // Five files stay under the side-by-side limit, and limit + 3 files go over it, so each
        // way of comparing gets a set. The counts 18 and 17 expected below add up to 35 files,
        // which means a limit of 32; changing the constant changes them.
        const int files = set == 0 ? 5 : static_cast<int>(SharedContentHashing::kMaxFilesSideBySide) + 3;
        // Adding the set number to the size keeps the two sets apart from the start, so each is
        // compared on its own.
        const QByteArray content = patterned(size + set, static_cast<char>('p' + set));
        QByteArray decoy = content;
        decoy[static_cast<qsizetype>(size / 2)] = '#';
        for (int i = 0; i < files; ++i) {
            c.offer(home.writeFile(QStringLiteral("Documents/set%1/f%2").arg(set).arg(i, 2, 10, QLatin1Char('0')),
                                   i % 2 == 0 ? content : decoy));
        }
    }
    const auto groups = c.collector.buildGroups(home.home(), DupKeepPolicy::oldest);
    std::vector<std::pair<QString, qsizetype>> found;  // first member's folder and size of each group
    for (const DuplicateFileGroup& g : groups) {
        // Sorting the paths picks the lowest-numbered file as the group's name, whatever order the
        // keep policy gave its members. Even numbers hold the content and odd ones the decoy, so
        // f00 and f01 stand for the two halves.
        QStringList paths = memberPaths(g);
        paths.sort();
        found.push_back({paths.front().section(u'/', -2), g.members.size()});
    }
    std::sort(found.begin(), found.end());
    const std::vector<std::pair<QString, qsizetype>> expected = {
        {QStringLiteral("set0/f00"), 3}, {QStringLiteral("set0/f01"), 2},
        {QStringLiteral("set1/f00"), 18}, {QStringLiteral("set1/f01"), 17}};
    EXPECT_EQ(found, expected);
}
