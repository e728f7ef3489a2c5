#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "scan/survey/CloneHint.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

TEST(CloneHint, OnlyReflinkCopiesShareStorage) {
    HomeFixture home;
    const QByteArray original = QFile::encodeName(home.writeFile("Movies/original.mov", 256 * 1024));
    const QByteArray copy = QFile::encodeName(home.writeFile("Movies/plain-copy.mov", 256 * 1024));
    EXPECT_FALSE(CloneHint::mayShareStorage(original.constData()));
    EXPECT_FALSE(CloneHint::mayShareStorage(copy.constData()));
    EXPECT_FALSE(CloneHint::mayShareStorage(QFile::encodeName(home.path("Movies/missing")).constData()));
    // A pipe put where a copy was answers at once instead of waiting for a writer.
    const QByteArray pipe = QFile::encodeName(home.path("Movies/pipe.mov"));
    ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
    EXPECT_FALSE(CloneHint::mayShareStorage(pipe.constData()));

    const QByteArray clone = QFile::encodeName(home.path("Movies/clone.mov"));
    const int source = ::open(original.constData(), O_RDONLY | O_CLOEXEC);
    const int target = ::open(clone.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    const bool cloned = ::ioctl(target, FICLONE, source) == 0;
    ::close(source);
    ::close(target);
    if (!cloned) GTEST_SKIP() << "the temporary folder's file system makes no reflink copies";
    EXPECT_TRUE(CloneHint::mayShareStorage(original.constData()));
    EXPECT_TRUE(CloneHint::mayShareStorage(clone.constData()));
}
