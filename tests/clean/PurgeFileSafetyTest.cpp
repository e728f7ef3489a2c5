// What a purge does when the disk changed under it: a folder swapped for a link, a folder it may not change.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ForkedChild.h"
#include "HomeFixture.h"
#include "TestFiles.h"
#include "clean/purge/PurgeWorker.h"
#include "platform/Paths.h"
#include "platform/text/Decimal.h"

namespace {

PurgeWorker::Job jobFor(const PlatformTrash& trash, const QString& home, const QString& path, qint64 size, bool trashOn) {
    PurgeWorker::Job job;
    job.items = {PurgeItem{QUrl::fromLocalFile(path), size, Paths::lastPathComponent(path)}};
    job.label = QStringLiteral("cache items");
    job.rules.trashDir = trash.trashDir();
    job.rules.homeFolders = {home};
    job.trashFilesDir = trash.filesDir();
    job.moveToTrash = trashOn;
    job.batchID = QUuid::createUuid();
    return job;
}

void chownTree(const QString& path, uid_t uid) {
    ::lchown(QFile::encodeName(path).constData(), uid, uid);
    QDir dir(path);
    for (const QFileInfo& entry : dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (entry.isDir() && !entry.isSymLink()) chownTree(entry.filePath(), uid);
        else ::lchown(QFile::encodeName(entry.filePath()).constData(), uid, uid);
    }
}

QByteArray summary(const PurgeWorker::Outcome& outcome) {
    return Decimal::text(outcome.cleanedCount).toUtf8() + ' ' + Decimal::text(outcome.skippedCount).toUtf8() + ' ' +
           Decimal::text(outcome.freedBytes).toUtf8();
}

}  // namespace

TEST(PurgeFileSafety, AParentFolderSwappedForALinkAfterTheScanIsSkipped) {
    for (const bool trashOn : {true, false}) {
        HomeFixture home;
        const PlatformTrash trash(home.dataHome());
        home.writeFile(QStringLiteral("Library/Caches/App/blob"), 9000, 'c');
        // Outside the selection, a folder holding the same name.
        const QString outside = home.root() + QStringLiteral("/outside");
        HomeFixture::writeBytes(outside + QStringLiteral("/App/blob"), QByteArray(9000, 'o'));
        const auto job = jobFor(trash, home.home(), home.path(QStringLiteral("Library/Caches/App")), 12288, trashOn);

        // After the item list was made, Caches becomes a link to the outside folder.
        ASSERT_TRUE(QDir().rename(home.path(QStringLiteral("Library/Caches")), home.path(QStringLiteral("Library/Moved"))));
        home.symlink(outside, QStringLiteral("Library/Caches"));

        SystemPurgeFileOps ops(trash);
        const auto outcome = PurgeWorker::run(job, ops);
        EXPECT_EQ(outcome.cleanedCount, 0) << "trash " << trashOn;
        EXPECT_EQ(outcome.skippedCount, 1) << "trash " << trashOn;
        EXPECT_EQ(outcome.freedBytes, 0) << "trash " << trashOn;
        EXPECT_TRUE(outcome.records.isEmpty()) << "trash " << trashOn;
        EXPECT_EQ(readAll(outside + QStringLiteral("/App/blob")), QByteArray(9000, 'o')) << "trash " << trashOn;
        EXPECT_TRUE(trash.entries().isEmpty()) << "trash " << trashOn;
        EXPECT_TRUE(existsNoFollow(home.path(QStringLiteral("Library/Moved/App/blob"))));
    }
}

TEST(PurgeFileSafety, APermanentDeleteUnderAReadOnlyFolderTouchesNothing) {
    QTemporaryDir root(QStringLiteral("/tmp/kestrale-perm-XXXXXX"));
    ASSERT_TRUE(root.isValid());
    const QString home = root.path() + QStringLiteral("/home");
    const QString selected = home + QStringLiteral("/locked/Build");
    HomeFixture::writeBytes(selected + QStringLiteral("/a.o"), QByteArray(9000, 'a'));
    HomeFixture::writeBytes(selected + QStringLiteral("/deep/b.o"), QByteArray(9000, 'b'));
    ::chmod(QFile::encodeName(root.path()).constData(), 0755);
    if (::geteuid() == 0) chownTree(root.path(), ForkedChild::kUnprivilegedUid);
    ::chmod(QFile::encodeName(home + QStringLiteral("/locked")).constData(), 0555);

    const PlatformTrash trash(root.path() + QStringLiteral("/data"));
    const auto job = jobFor(trash, home, selected, 20480, false);
    const auto answer = ForkedChild::runAsUnprivileged([&] {
        SystemPurgeFileOps ops(trash);
        return summary(PurgeWorker::run(job, ops));
    });
    ::chmod(QFile::encodeName(home + QStringLiteral("/locked")).constData(), 0755);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, "0 1 0") << "cleaned, skipped, freed";
    EXPECT_EQ(readAll(selected + QStringLiteral("/a.o")), QByteArray(9000, 'a'));
    EXPECT_EQ(readAll(selected + QStringLiteral("/deep/b.o")), QByteArray(9000, 'b'));
}

TEST(PurgeFileSafety, ADeleteThatStopsHalfwayReportsWhatItFreed) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs a folder of another user inside the selection, which takes root";
    QTemporaryDir root(QStringLiteral("/tmp/kestrale-perm-XXXXXX"));
    ASSERT_TRUE(root.isValid());
    const QString home = root.path() + QStringLiteral("/home");
    const QString selected = home + QStringLiteral("/Build");
    const QString freeable = selected + QStringLiteral("/a.o");
    HomeFixture::writeBytes(freeable, QByteArray(9000, 'a'));
    HomeFixture::writeBytes(selected + QStringLiteral("/theirs/b.o"), QByteArray(9000, 'b'));
    const qint64 freeableBytes = HomeFixture::allocatedSize(freeable);
    ::chmod(QFile::encodeName(root.path()).constData(), 0755);
    chownTree(root.path(), ForkedChild::kUnprivilegedUid);
    // A folder of another user that we may read but not change.
    chownTree(selected + QStringLiteral("/theirs"), 0);
    ::chmod(QFile::encodeName(selected + QStringLiteral("/theirs")).constData(), 0755);

    const PlatformTrash trash(root.path() + QStringLiteral("/data"));
    const auto job = jobFor(trash, home, selected, 20480, false);
    const auto answer = ForkedChild::runAsUnprivileged([&] {
        SystemPurgeFileOps ops(trash);
        return summary(PurgeWorker::run(job, ops));
    });
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, "0 1 " + Decimal::text(freeableBytes).toUtf8()) << "cleaned, skipped, freed";
    EXPECT_FALSE(existsNoFollow(freeable));
    EXPECT_EQ(readAll(selected + QStringLiteral("/theirs/b.o")), QByteArray(9000, 'b'));
}

// An item in a folder the user may not change stays, and the outcome says it was for want of permission,
// with the Trash on and off. Run as an ordinary user ("nobody" when the tests run as root, whom no
// permission binds).
TEST(PurgeFileSafety, AnItemInAFolderTheUserMayNotChangeIsCountedAsRefusedPermission) {
    for (const bool trashOn : {true, false}) {
        QTemporaryDir root(QStringLiteral("/tmp/kestrale-perm-XXXXXX"));
        ASSERT_TRUE(root.isValid());
        const QString home = root.path() + QStringLiteral("/home");
        const QString selected = home + QStringLiteral("/share/vim");
        HomeFixture::writeBytes(selected + QStringLiteral("/vimrc"), QByteArray(9000, 'v'));
        ::chmod(QFile::encodeName(root.path()).constData(), 0755);
        if (::geteuid() == 0) chownTree(root.path(), ForkedChild::kUnprivilegedUid);
        ::chmod(QFile::encodeName(home + QStringLiteral("/share")).constData(), 0555);

        const PlatformTrash trash(root.path() + QStringLiteral("/data"));
        const auto job = jobFor(trash, home, selected, 12288, trashOn);
        const auto answer = ForkedChild::runAsUnprivileged([&] {
            SystemPurgeFileOps ops(trash);
            const PurgeWorker::Outcome outcome = PurgeWorker::run(job, ops);
            return summary(outcome) + " denied " + Decimal::text(outcome.deniedCount).toUtf8() + " failed " +
                   Decimal::text(outcome.moveFailedCount).toUtf8();
        });
        ::chmod(QFile::encodeName(home + QStringLiteral("/share")).constData(), 0755);
        ASSERT_TRUE(answer.has_value()) << "trash " << trashOn;
        EXPECT_EQ(*answer, "0 1 0 denied 1 failed 0") << "trash " << trashOn;
        EXPECT_EQ(readAll(selected + QStringLiteral("/vimrc")), QByteArray(9000, 'v')) << "trash " << trashOn;
    }
}
