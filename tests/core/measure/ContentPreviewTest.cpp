#include <gtest/gtest.h>

#include <QFile>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include "HomeFixture.h"
#include "LanguageScope.h"
#include "core/measure/DirectoryMeasure.h"
#include "core/text/DiskFormat.h"
#include "core/text/DefaultLocale.h"

namespace {

QStringList preview(const QString& path) { return DirectoryMeasure::buildTopContentPreview(QUrl::fromLocalFile(path)); }

QString line(const QString& name, const QString& path) {
    return name + QStringLiteral(" (") + DiskFormat::bytes(HomeFixture::allocatedSize(path)) + u')';
}

// Names of a folder's entries in the order the file system lists them.
QStringList listingOrder(const QString& folder) {
    QStringList names;
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    while (const dirent* e = readdir(dir)) {
        const QByteArray name(e->d_name);
        if (name != "." && name != "..") names.append(QFile::decodeName(name));
    }
    closedir(dir);
    return names;
}

}  // namespace

TEST(ContentPreview, LargestChildrenFirst) {
    HomeFixture home;
    // Six children above the threshold, one below it, and one folder whose bulk lies too deep to count.
    QStringList paths;
    for (const auto& [name, size] : {std::pair{"one.bin", 120000}, {"two.bin", 200000}, {"three.bin", 300000},
                                     {"four.bin", 400000}, {"five.bin", 500000}}) {
        paths.append(home.writeFile(QStringLiteral("C/") + QString::fromUtf8(name), size));
    }
    const QString hidden = home.writeFile(QStringLiteral("C/.DS_Store"), 700000);
    home.writeFile(QStringLiteral("C/small.bin"), 4096);
    const QString within = home.writeFile(QStringLiteral("C/Deep/1/2/3/at four.bin"), 450000);
    home.writeFile(QStringLiteral("C/Deep/1/2/3/4/at five.bin"), 5000000);

    EXPECT_EQ(preview(home.path(QStringLiteral("C"))),
              (QStringList{line(QStringLiteral(".DS_Store"), hidden), line(QStringLiteral("five.bin"), paths[4]),
                           line(QStringLiteral("Deep"), within), line(QStringLiteral("four.bin"), paths[3])}));
}

TEST(ContentPreview, ThresholdAndNothingToShow) {
    HomeFixture home;
    // 98,304 allocated bytes stay out; one byte more allocates 102,400 and is shown.
    home.writeFile(QStringLiteral("T/under.bin"), 98304);
    const QString over = home.writeFile(QStringLiteral("T/over.bin"), 98305);
    ASSERT_EQ(HomeFixture::allocatedSize(over), 102400);
    EXPECT_EQ(preview(home.path(QStringLiteral("T"))), QStringList{QStringLiteral("over.bin (102 KB)")});

    home.writeFile(QStringLiteral("Small/a"), 1000);
    home.symlink(home.path(QStringLiteral("T")), QStringLiteral("Small/link"));
    home.mkdir(QStringLiteral("Empty"));
    for (const char* relative : {"Small", "Empty", "missing"}) {
        SCOPED_TRACE(relative);
        EXPECT_EQ(preview(home.path(QString::fromUtf8(relative))), QStringList{});
    }
}

TEST(ContentPreview, OnlyTheFirstTwelveListedChildrenAreLookedAt) {
    HomeFixture home;
    for (int i = 0; i < 13; ++i) home.writeFile(QStringLiteral("M/child%1").arg(i), 4096);
    const QStringList order = listingOrder(home.path(QStringLiteral("M")));
    ASSERT_EQ(order.size(), 13);

    // Rewriting a file keeps its place in the listing.
    home.writeFile(QStringLiteral("M/") + order[12], 2000000);
    EXPECT_EQ(preview(home.path(QStringLiteral("M"))), QStringList{});
    const QString twelfth = home.writeFile(QStringLiteral("M/") + order[11], 300000);
    EXPECT_EQ(preview(home.path(QStringLiteral("M"))), QStringList{line(order[11], twelfth)});
}

TEST(ContentPreview, UnlistableFolderGivesNothing) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    HomeFixture home;
    const QString folder = home.mkdir(QStringLiteral("Locked"));
    home.writeFile(QStringLiteral("Locked/big.bin"), 500000);
    ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0), 0);
    const QStringList lines = preview(folder);
    chmod(QFile::encodeName(folder).constData(), 0700);
    EXPECT_EQ(lines, QStringList{});
}

TEST(ContentPreviewLanguage, SingleFileLineKeepsTheNameAsItIs) {
    HomeFixture home;
    const QString name = QStringLiteral("文件.txt");
    const QString file = home.writeFile(name, 500000);
    const struct {
        const char* language;
        QString expected;
    } cases[] = {
        {"en", QStringLiteral("Single file: 文件.txt")},
        {"ja", QStringLiteral("単一ファイル：文件.txt")},
        {"zh-Hans", QStringLiteral("单文件：文件.txt")},
        // Only the label is converted: the file is still called 文件.txt, not 檔案.txt.
        {"zh-Hant", DefaultLocale::toTraditional(QStringLiteral("单文件：")) + name},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        LanguageScope language(QString::fromUtf8(c.language));
        EXPECT_EQ(preview(file), QStringList{c.expected});
    }
    EXPECT_NE(DefaultLocale::toTraditional(name), name);  // the conversion would have renamed it
}
