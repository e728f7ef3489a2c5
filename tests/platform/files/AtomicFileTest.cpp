#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>

#include "TestFiles.h"
#include "platform/files/AtomicFile.h"

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNothingElse) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/state.json";
    EXPECT_EQ(AtomicFile::write(path, QByteArray(10000, 'a')), 0);
    EXPECT_EQ(AtomicFile::write(path, "short"), 0);
    EXPECT_EQ(readAll(path), "short");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"state.json"});
    EXPECT_EQ(AtomicFile::write(dir.path() + "/missing/state.json", "x"), ENOENT);
}

// A file made only where nothing is: whatever stands at the path (a file, a link, even one to nothing)
// stays as it was, and no temporary file is left beside it.
TEST(AtomicFile, CreateNeverReplacesWhatIsThere) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/Kestrale.ini";
    EXPECT_EQ(AtomicFile::create(path, "first"), 0);
    EXPECT_EQ(AtomicFile::create(path, "second"), EEXIST);
    EXPECT_EQ(readAll(path), "first");
    ASSERT_TRUE(QFile::link(dir.path() + "/nowhere", dir.path() + "/dangling"));
    EXPECT_EQ(AtomicFile::create(dir.path() + "/dangling", "x"), EEXIST);
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/nowhere"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{"dangling", "Kestrale.ini"}));
}

// A write that stops part way (a full disk) must not replace the old file with the part.
TEST(AtomicFile, AShortWriteKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/state.json";
    ASSERT_EQ(AtomicFile::write(path, "old content"), 0);

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const int error = AtomicFile::write(path, QByteArray(5000, 'n'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(error, EFBIG);
    EXPECT_EQ(readAll(path), "old content");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"state.json"});
}
