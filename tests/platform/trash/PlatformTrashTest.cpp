#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>

#include "HomeFixture.h"
#include "TestFiles.h"
#include "platform/trash/PlatformTrash.h"

namespace {

QString infoFileOf(const PlatformTrash& trash, const QString& landed) {
    return trash.infoDir() + u'/' + QFileInfo(landed).fileName() + QStringLiteral(".trashinfo");
}

QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

QStringList entryNames(const PlatformTrash& trash) {
    QStringList names;
    for (const TrashEntry& e : trash.entries()) names << e.name;
    return sorted(names);
}

}  // namespace

TEST(PlatformTrash, RootsFollowTheDataHome) {
    const PlatformTrash trash = PlatformTrash::forDataHome("/x/data/");
    EXPECT_EQ(trash.filesDir(), "/x/data/Trash/files");
    EXPECT_EQ(trash.infoDir(), "/x/data/Trash/info");
    EXPECT_TRUE(trash.contains("/x/data/Trash"));
    EXPECT_TRUE(trash.contains("/x/data/Trash/files/a"));
    EXPECT_FALSE(trash.contains("/x/data/Trash2/a"));
}

TEST(PlatformTrash, MovesAnItemInAndWritesItsInfoFile) {
    const struct {
        const char* name;
        const char* encodedTail;
    } cases[] = {
        {"plain.txt", "/Downloads/plain.txt"},
        {"with space & 100%.txt", "/Downloads/with%20space%20%26%20100%25.txt"},
        {"文件.txt", "/Downloads/%E6%96%87%E4%BB%B6.txt"},
        {".hidden", "/Downloads/.hidden"},
    };
    HomeFixture home;
    const PlatformTrash trash(home.dataHome());
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        const QString source = home.writeFile("Downloads/" + name, 5000);
        const TrashMoveResult result = trash.moveToTrash(source, Date::fromUnixSeconds(1'700'000'000));
        ASSERT_TRUE(result.ok()) << c.name << " errno " << result.errorNumber;
        EXPECT_EQ(*result.landedPath, trash.filesDir() + u'/' + name);
        EXPECT_FALSE(existsNoFollow(source));
        EXPECT_TRUE(existsNoFollow(*result.landedPath));

        const QByteArray info = readAll(infoFileOf(trash, *result.landedPath));
        const QByteArray expectedPath = "Path=" + QFile::encodeName(home.home()).toPercentEncoding("/") + c.encodedTail;
        EXPECT_TRUE(info.startsWith("[Trash Info]\n")) << info.constData();
        EXPECT_TRUE(info.contains(expectedPath + '\n')) << info.constData();
        EXPECT_TRUE(info.contains("DeletionDate=" + TrashInfoFormat::localDateText(Date::fromUnixSeconds(1'700'000'000))));

        const auto decoded = trash.info(TrashEntry{QFile::encodeName(name), name, *result.landedPath});
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(decoded->originalPath, source);
    }
}

TEST(PlatformTrash, TakenNamesGetNumbers) {
    HomeFixture home;
    const PlatformTrash trash(home.dataHome());
    // A stale info file without its item, and an item without its info file, both keep their names.
    HomeFixture::writeBytes(trash.infoDir() + "/notes.md.trashinfo", "[Trash Info]\nPath=/old/notes.md\n");
    HomeFixture::writeBytes(trash.filesDir() + "/notes (2).md", "orphan");

    const struct {
        const char* relative;
        const char* landedName;
    } cases[] = {
        {"A/report.pdf", "report.pdf"},   {"B/report.pdf", "report (2).pdf"}, {"C/report.pdf", "report (3).pdf"},
        {"A/Makefile", "Makefile"},       {"B/Makefile", "Makefile (2)"},     {"A/notes.md", "notes (3).md"},
        {"A/.bashrc", ".bashrc"},         {"B/.bashrc", ".bashrc (2)"},
    };
    for (const auto& c : cases) {
        const QString source = home.writeFile(c.relative, 10);
        const TrashMoveResult result = trash.moveToTrash(source);
        ASSERT_TRUE(result.ok()) << c.relative;
        EXPECT_EQ(QFileInfo(*result.landedPath).fileName(), QString::fromUtf8(c.landedName)) << c.relative;
        EXPECT_TRUE(QFile::exists(infoFileOf(trash, *result.landedPath)));
    }
    EXPECT_EQ(readAll(trash.filesDir() + "/notes (2).md"), "orphan");
}

TEST(PlatformTrash, MovesFoldersAndLinksAsThemselves) {
    HomeFixture home;
    const PlatformTrash trash(home.dataHome());
    home.writeFile("Documents/Project/a.txt", 100);
    home.writeFile("Target/big.bin", 9000);
    const QString link = home.symlink(home.path("Target"), "Desktop/shortcut");

    const TrashMoveResult folder = trash.moveToTrash(home.path("Documents/Project"));
    ASSERT_TRUE(folder.ok());
    EXPECT_TRUE(QFile::exists(*folder.landedPath + "/a.txt"));

    const TrashMoveResult moved = trash.moveToTrash(link);
    ASSERT_TRUE(moved.ok());
    EXPECT_TRUE(QFileInfo(*moved.landedPath).isSymLink());
    EXPECT_TRUE(QFile::exists(home.path("Target/big.bin")));
}

TEST(PlatformTrash, RefusesWhatItCannotMoveAndLeavesNoInfoBehind) {
    HomeFixture home;
    const PlatformTrash trash(home.dataHome());
    HomeFixture::writeBytes(trash.filesDir() + "/inside", "x");
    const struct {
        QString path;
        int error;
    } cases[] = {
        {home.path("Downloads/missing.zip"), ENOENT},
        {trash.filesDir() + "/inside", EINVAL},
        {trash.trashDir(), EINVAL},
        {home.dataHome(), EINVAL},
        {"relative/path", EINVAL},
    };
    for (const auto& c : cases) {
        const TrashMoveResult result = trash.moveToTrash(c.path);
        EXPECT_FALSE(result.ok()) << c.path.toStdString();
        EXPECT_EQ(result.errorNumber, c.error) << c.path.toStdString();
    }
    EXPECT_TRUE(QDir(trash.infoDir()).isEmpty());
    EXPECT_EQ(readAll(trash.filesDir() + "/inside"), "x");
}

TEST(PlatformTrash, ARenameAcrossFileSystemsIsReportedAndDropsTheReservation) {
    QTemporaryDir elsewhere(QStringLiteral("/dev/shm/kestrale-trash-XXXXXX"));
    HomeFixture home;
    if (!elsewhere.isValid() || !onAnotherDevice(elsewhere.path(), home.root())) {
        GTEST_SKIP() << "no second file system to move from";
    }
    // A lookup that sees no other volume, so the item is sent to the home Trash and the rename meets EXDEV
    // (the machine's own lookup would make a Trash at the top of /dev/shm).
    const PlatformTrash trash =
        PlatformTrash(home.dataHome()).withTopDirLookup([](const QString&) { return std::optional<QString>(); });
    const QString source = elsewhere.path() + "/far.txt";
    HomeFixture::writeBytes(source, "far");
    const TrashMoveResult result = trash.moveToTrash(source);
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.isCrossDevice());
    EXPECT_TRUE(QFile::exists(source));
    EXPECT_TRUE(QDir(trash.infoDir()).isEmpty());
    EXPECT_TRUE(QDir(trash.filesDir()).isEmpty());
}

TEST(PlatformTrash, CreatesItsFoldersWhenMissing) {
    QTemporaryDir root;
    const PlatformTrash trash(root.path() + "/fresh/data");
    HomeFixture::writeBytes(root.path() + "/item", "x");
    const TrashMoveResult result = trash.moveToTrash(root.path() + "/item");
    ASSERT_TRUE(result.ok());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(trash.trashDir()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST(PlatformTrash, RestoresWithoutEverReplacing) {
    HomeFixture home;
    const PlatformTrash trash(home.dataHome());
    const QString original = home.writeFile("Documents/notes.txt", 10, 'n');
    const QString trashed = *trash.moveToTrash(original).landedPath;

    // Something else took the place meanwhile: a file, an empty folder (rename would replace it), a dangling link.
    const struct {
        const char* what;
        std::function<void()> occupy;
    } occupants[] = {
        {"file", [&] { home.writeFile("Documents/notes.txt", 3, 'o'); }},
        {"empty folder", [&] { home.mkdir("Documents/notes.txt"); }},
        {"dangling link", [&] { home.symlink(home.path("nowhere"), "Documents/notes.txt"); }},
    };
    for (const auto& o : occupants) {
        o.occupy();
        EXPECT_EQ(trash.restore(trashed, original), EEXIST) << o.what;
        EXPECT_EQ(readAll(trashed), QByteArray(10, 'n')) << o.what;
        EXPECT_TRUE(QFile::exists(infoFileOf(trash, trashed))) << o.what;
        ASSERT_EQ(::remove(QFile::encodeName(original).constData()), 0);
    }

    EXPECT_EQ(trash.restore(trashed, original), 0);
    EXPECT_EQ(readAll(original), QByteArray(10, 'n'));
    EXPECT_FALSE(existsNoFollow(trashed));
    EXPECT_FALSE(QFile::exists(infoFileOf(trash, trashed)));
}

TEST(PlatformTrash, RestoreOfAMissingItemReportsIt) {
    HomeFixture home;
    const PlatformTrash trash(home.dataHome());
    EXPECT_EQ(trash.restore(trash.filesDir() + "/gone", home.path("gone")), ENOENT);
    EXPECT_EQ(trash.restore(trash.filesDir() + "/gone", home.path("no/such/folder/gone")), ENOENT);
}

TEST(PlatformTrash, ListsAndMeasuresFilesOnce) {
    HomeFixture home;
    const PlatformTrash trash(home.dataHome());
    home.writeFile("A/data.bin", 20000);
    home.hardLink("A/data.bin", "A/data-link.bin");
    home.writeFile("A/.dot", 5000);
    home.writeFile("Outside/huge.bin", 100000);
    home.symlink(home.path("Outside"), "A/to-outside");
    home.writeFile("B.txt", 3000);
    home.hardLink("B.txt", "B-twin.txt");
    for (const char* item : {"A", "B.txt", "B-twin.txt"}) ASSERT_TRUE(trash.moveToTrash(home.path(item)).ok());

    EXPECT_EQ(entryNames(trash), (QStringList{"A", "B-twin.txt", "B.txt"}));
    const qint64 expected = HomeFixture::allocatedSize(trash.filesDir() + "/A/data.bin") +
                            HomeFixture::allocatedSize(trash.filesDir() + "/A/.dot") +
                            HomeFixture::allocatedSize(trash.filesDir() + "/B.txt");
    EXPECT_EQ(trash.measureFiles(), expected);
    EXPECT_GT(expected, 0);
}

TEST(PlatformTrash, AMissingTrashIsEmpty) {
    QTemporaryDir root;
    const PlatformTrash trash(root.path() + "/none");
    EXPECT_EQ(trash.list().error, ENOENT);
    EXPECT_TRUE(trash.entries().isEmpty());
    EXPECT_EQ(trash.measureFiles(), 0);
    EXPECT_EQ(trash.empty(), (TrashEmptyResult{0, 0}));
}

TEST(PlatformTrash, EmptyingRemovesItemsThenTheirInfoAndNeverFollowsLinks) {
    HomeFixture home;
    const PlatformTrash trash(home.dataHome());
    const QString keep = home.writeFile("Keep/precious.txt", 100, 'p');
    home.symlink(home.path("Keep"), "Tree/link-to-keep");
    home.symlink(keep, "Tree/deep/file-link");
    home.writeFile("Tree/deep/a.bin", 10);
    home.writeFile("Tree/locked/inner/b.bin", 10);
    ::chmod(QFile::encodeName(home.path("Tree/locked/inner")).constData(), 0500);
    ::chmod(QFile::encodeName(home.path("Tree/locked")).constData(), 0);
    home.symlink(home.path("Keep"), "top-link");
    home.writeFile("plain.txt", 10);
    for (const char* item : {"Tree", "top-link", "plain.txt"}) ASSERT_TRUE(trash.moveToTrash(home.path(item)).ok());
    HomeFixture::writeBytes(trash.infoDir() + "/unrelated.trashinfo", "[Trash Info]\nPath=/u\n");

    EXPECT_EQ(trash.empty(), (TrashEmptyResult{3, 0}));
    EXPECT_TRUE(QDir(trash.filesDir()).isEmpty());
    EXPECT_EQ(QDir(trash.infoDir()).entryList(QDir::Files), QStringList{"unrelated.trashinfo"});
    EXPECT_EQ(readAll(keep), QByteArray(100, 'p'));
}

TEST(PlatformTrash, RemovesOneEntryByItsRawName) {
    HomeFixture home;
    const PlatformTrash trash(home.dataHome());
    // A name that is not valid UTF-8 must still be removable.
    const QByteArray raw = QFile::encodeName(trash.filesDir()) + "/bad-\xff-name";
    HomeFixture::writeBytes(trash.filesDir() + "/good", "g");
    FILE* fp = ::fopen(raw.constData(), "w");
    ASSERT_NE(fp, nullptr);
    ::fclose(fp);
    const QList<TrashEntry> entries = trash.entries();
    ASSERT_EQ(entries.size(), 2);
    for (const TrashEntry& e : entries) EXPECT_EQ(trash.removeEntry(e), 0) << e.name.toStdString();
    EXPECT_TRUE(trash.entries().isEmpty());
    EXPECT_EQ(trash.removeEntry(TrashEntry{"..", "..", trash.trashDir()}), EINVAL);
    EXPECT_TRUE(QFileInfo::exists(trash.infoDir()));
}
