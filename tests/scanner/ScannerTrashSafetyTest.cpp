// Restores and purges that must not act outside what the history and the selection name.
#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>

#include "CleaningHarness.h"
#include "TestFiles.h"
#include "core/history/PurgeHistoryStore.h"
#include "platform/Paths.h"
#include "ScannerTestAccess.h"

namespace {

using ScannerTest::CleaningHarness;

PurgeHistoryRecord recordAt(const QString& id, const QString& trashed, const QString& original) {
    PurgeHistoryRecord record;
    record.id = id;
    record.batchID = QUuid::createUuid();
    record.name = id;
    record.trashedURL = QUrl::fromLocalFile(trashed);
    record.originalURL = QUrl::fromLocalFile(original);
    record.sizeBytes = 4096;
    return record;
}

}  // namespace

TEST(ScannerTrashSafety, AnUnrelatedItemThatTookTheTrashNameIsNeverRestored) {
    enum class How { single, undoOne, undoBatch, restoreAll };
    for (const How how : {How::single, How::undoOne, How::undoBatch, How::restoreAll}) {
        CleaningHarness h;
        const PlatformTrash trash(h.home.dataHome());
        h.home.writeFile(QStringLiteral("Documents/report.pdf"), QByteArray("mine"));
        h.home.writeFile(QStringLiteral("Documents/other.pdf"), QByteArray("other"));
        QList<PurgeItem> batch{h.item(QStringLiteral("Documents/report.pdf"), 4096)};
        if (how == How::undoBatch) batch.append(h.item(QStringLiteral("Documents/other.pdf"), 4096));
        h.purge(batch);
        const QString trashed = trash.filesDir() + QStringLiteral("/report.pdf");
        ASSERT_TRUE(existsNoFollow(trashed));

        // The user puts it back with the file manager, then trashes another file of the same name.
        ASSERT_EQ(trash.restore(trashed, h.home.path(QStringLiteral("Documents/report.pdf"))), 0);
        h.home.writeFile(QStringLiteral("Downloads/report.pdf"), QByteArray("stranger"));
        ASSERT_EQ(trash.moveToTrash(h.home.path(QStringLiteral("Downloads/report.pdf"))).landedPath, trashed);

        if (how == How::single) h.scanner->restoreSingleRecord(h.scanner->recentPurgeRecords().first().id);
        else if (how == How::restoreAll) h.scanner->restoreAllRecentPurges();
        else h.scanner->undoLastPurgeCommand();
        ASSERT_TRUE(h.waitUntilIdle());

        EXPECT_EQ(readAll(trashed), QByteArray("stranger")) << "the stranger stays in the Trash";
        EXPECT_EQ(readAll(h.home.path(QStringLiteral("Documents/report.pdf"))), QByteArray("mine"));
        EXPECT_FALSE(h.exists(QStringLiteral("Documents/report (Restored).pdf")));
        // The Trash still holds something under the record's name: the record is not dropped, and the
        // banner says why the item did not come back.
        const auto& left = h.scanner->recentPurgeRecords();
        EXPECT_TRUE(std::any_of(left.begin(), left.end(), [](const PurgeHistoryRecord& r) { return r.name == "report.pdf"; }));
        const QString notOurs = QStringLiteral(
            "Could not restore \"report.pdf\": the item under its name in the Trash is not the one that was cleaned. "
            "Its record is kept.");
        if (how == How::single || how == How::undoOne) EXPECT_EQ(h.scanner->lastPurgeBanner(), notOurs);
        if (how == How::restoreAll) {
            EXPECT_EQ(h.scanner->lastPurgeBanner(),
                      QStringLiteral("Could not restore 1 item: the Trash holds other items under their names"));
        }
        if (how == How::undoBatch) {
            EXPECT_EQ(readAll(h.home.path(QStringLiteral("Documents/other.pdf"))), QByteArray("other"));
            EXPECT_EQ(h.scanner->lastPurgeBanner(),
                      QStringLiteral("Undo complete · Restored 1 item (4 KB) · 1 could not be restored: the Trash "
                                     "holds other items under their names"));
        }
    }
}

TEST(ScannerTrashSafety, AFileTrashedLaterFromTheSamePlaceUnderTheSameNameIsNeverRestored) {
    CleaningHarness h;
    const PlatformTrash trash(h.home.dataHome());
    const QString original = h.home.writeFile(QStringLiteral("Documents/report.pdf"), QByteArray("mine"));
    h.purge({h.item(QStringLiteral("Documents/report.pdf"), 4096)});
    const PurgeHistoryRecord record = h.scanner->recentPurgeRecords().first();
    const QString trashed = record.trashedURL.path();

    // Ours comes back through the file manager; a day and seven minutes later (no gap between two time
    // zones) a new file of the same place is trashed by another program and takes the same Trash name.
    ASSERT_EQ(trash.restore(trashed, original), 0);
    QFile::remove(original);
    h.home.writeFile(QStringLiteral("Documents/report.pdf"), QByteArray("newer"));
    const Date later{record.cleanedAt.secondsSince2001 + 86400 + 7 * 60};
    ASSERT_EQ(trash.moveToTrash(original, later).landedPath, trashed);

    h.scanner->restoreSingleRecord(record.id);
    ASSERT_TRUE(h.waitUntilIdle());
    EXPECT_EQ(readAll(trashed), QByteArray("newer")) << "the other program's item stays in the Trash";
    EXPECT_FALSE(h.exists(QStringLiteral("Documents/report.pdf")));
    EXPECT_EQ(h.scanner->recentPurgeRecords(), QList<PurgeHistoryRecord>{record}) << "its place in the Trash is taken";
}

TEST(ScannerTrashSafety, ARecordNamingTheTrashOrAnythingButAnEntryOfItsFilesMovesNothing) {
    CleaningHarness h;
    const PlatformTrash trash(h.home.dataHome());
    h.home.writeFile(QStringLiteral("Downloads/kept.bin"), 100);
    h.purge({h.item(QStringLiteral("Downloads/kept.bin"), 4096)});
    HomeFixture::writeBytes(trash.filesDir() + QStringLiteral("/Folder/inner.txt"), "inner");
    const QString targets[] = {trash.trashDir(), trash.filesDir(), trash.infoDir(),
                               trash.filesDir() + QStringLiteral("/Folder/inner.txt"),
                               trash.infoDir() + QStringLiteral("/kept.bin.trashinfo")};
    for (const QString& target : targets) {
        const QString original = h.home.path(QStringLiteral("Restored/") + Paths::lastPathComponent(target));
        ScannerTestAccess(*h.scanner).setRecentPurgeRecords({recordAt(QStringLiteral("edited"), target, original)});
        h.scanner->restoreSingleRecord(QStringLiteral("edited"));
        ASSERT_TRUE(h.waitUntilIdle());
        EXPECT_TRUE(existsNoFollow(target)) << target.toStdString();
        EXPECT_FALSE(existsNoFollow(original)) << target.toStdString();
    }
    EXPECT_TRUE(existsNoFollow(trash.filesDir() + QStringLiteral("/kept.bin")));
    EXPECT_EQ(readAll(trash.filesDir() + QStringLiteral("/Folder/inner.txt")), QByteArray("inner"));
    EXPECT_FALSE(h.exists(QStringLiteral("Restored")));
}

TEST(ScannerTrashSafety, TheProgramsOwnDataFolderIsKeptLikeTheTrash) {
    for (const bool trashOn : {true, false}) {
        CleaningHarness h;
        h.scanner->setMoveToTrashByDefault(trashOn);
        const QString history = *PurgeHistoryStore::historyFilePath(h.home.dataHome());
        HomeFixture::writeBytes(history, "[]");
        const QString folder = Paths::parentPath(history);
        h.purge({PurgeItem{QUrl::fromLocalFile(folder), 4096, QStringLiteral("Kestrale")},
                 PurgeItem{QUrl::fromLocalFile(history), 4096, QStringLiteral("purge-history.json")}});
        EXPECT_EQ(h.scanner->lastSkippedCount(), 2) << trashOn;
        EXPECT_EQ(readAll(history), QByteArray("[]")) << trashOn;
        EXPECT_TRUE(PlatformTrash(h.home.dataHome()).entries().isEmpty()) << trashOn;
    }
}
