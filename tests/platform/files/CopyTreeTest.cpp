#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>

#include "HomeFixture.h"
#include "TestFiles.h"
#include "platform/files/CopyTree.h"
#include "platform/trash/PlatformTrash.h"

namespace {

mode_t modeOf(const QString& path) {
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 07777;
}

}  // namespace

TEST(CopyTree, CopiesATreeWithLinksAsLinksAndModesKept) {
    HomeFixture home;
    home.writeFile("src/a.txt", 5000, 'a');
    home.writeFile("src/sub/b.bin", 10, 'b');
    home.writeFile("src/.hidden", 1, 'h');
    home.symlink("/nowhere/at/all", "src/dangling");
    home.symlink(home.path("outside"), "src/to-outside");
    home.writeFile("outside/big", 9000, 'o');
    ::chmod(QFile::encodeName(home.path("src/a.txt")).constData(), 0640);
    ::chmod(QFile::encodeName(home.path("src/sub")).constData(), 0500);
    home.setModified("src/a.txt", Date{1.0e8});

    ASSERT_EQ(CopyTree::copy(home.path("src"), home.path("dst")), 0);
    EXPECT_EQ(readAll(home.path("dst/a.txt")), QByteArray(5000, 'a'));
    EXPECT_EQ(readAll(home.path("dst/sub/b.bin")), QByteArray(10, 'b'));
    EXPECT_EQ(readAll(home.path("dst/.hidden")), "h");
    EXPECT_EQ(QFileInfo(home.path("dst/dangling")).symLinkTarget(), "/nowhere/at/all");
    EXPECT_TRUE(QFileInfo(home.path("dst/to-outside")).isSymLink());
    EXPECT_EQ(modeOf(home.path("dst/a.txt")), 0640u);
    EXPECT_EQ(modeOf(home.path("dst/sub")), 0500u);
    EXPECT_EQ(QFileInfo(home.path("dst/a.txt")).lastModified().toSecsSinceEpoch(),
              static_cast<qint64>(Date{1.0e8}.unixSeconds()));
    EXPECT_TRUE(existsNoFollow(home.path("src/a.txt")));
    ::chmod(QFile::encodeName(home.path("src/sub")).constData(), 0700);
    ::chmod(QFile::encodeName(home.path("dst/sub")).constData(), 0700);
}

TEST(CopyTree, NeverTouchesATakenPlace) {
    HomeFixture home;
    home.writeFile("src/a.txt", 10);
    home.writeFile("dst/keep.txt", 3, 'k');
    EXPECT_EQ(CopyTree::copy(home.path("src"), home.path("dst")), EEXIST);
    EXPECT_EQ(CopyTree::moveAcrossDevices(home.path("src"), home.path("dst")), EEXIST);
    EXPECT_EQ(readAll(home.path("dst/keep.txt")), "kkk");
    EXPECT_FALSE(existsNoFollow(home.path("dst/a.txt")));
    EXPECT_TRUE(existsNoFollow(home.path("src/a.txt")));
}

TEST(CopyTree, AFailedCopyLeavesNothingBehind) {
    HomeFixture home;
    home.writeFile("src/a.txt", 10);
    ASSERT_EQ(::mkfifo(QFile::encodeName(home.path("src/pipe")).constData(), 0600), 0);
    ASSERT_EQ(::mknod(QFile::encodeName(home.path("src/zz-sock")).constData(), S_IFSOCK | 0600, 0), 0);
    EXPECT_EQ(CopyTree::moveAcrossDevices(home.path("src"), home.path("dst")), EOPNOTSUPP);
    EXPECT_FALSE(existsNoFollow(home.path("dst")));
    EXPECT_TRUE(existsNoFollow(home.path("src/a.txt")));
}

TEST(CopyTree, MovesAcrossDevicesAndTheTrashRestoresThere) {
    QTemporaryDir elsewhere(QStringLiteral("/dev/shm/kestrale-copy-XXXXXX"));
    HomeFixture home;
    if (!elsewhere.isValid() || !onAnotherDevice(elsewhere.path(), home.root())) {
        GTEST_SKIP() << "no second file system";
    }
    const PlatformTrash trash(home.dataHome());
    home.writeFile("Folder/inner.txt", 100, 'i');
    const QString trashed = *trash.moveToTrash(home.path("Folder")).landedPath;
    const QString target = elsewhere.path() + "/Folder";

    EXPECT_EQ(trash.restore(trashed, target), 0);
    EXPECT_EQ(readAll(target + "/inner.txt"), QByteArray(100, 'i'));
    EXPECT_FALSE(existsNoFollow(trashed));
    EXPECT_FALSE(QFile::exists(trash.infoDir() + "/Folder.trashinfo"));
}
