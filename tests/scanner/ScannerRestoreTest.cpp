#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>

#include "CleaningHarness.h"
#include "EventLoopWait.h"
#include "QStringPrinting.h"
#include "TestFiles.h"
#include "core/history/PurgeHistoryStore.h"
#include "platform/files/RemoveTree.h"
#include "ScannerTestAccess.h"

namespace {

using ScannerTest::CleaningHarness;

// A harness with two purged batches: older {Documents/old.txt}, newer {Documents/a.txt, Documents/b.txt}.
struct TwoBatches : CleaningHarness {
    TwoBatches() {
        home.writeFile(QStringLiteral("Documents/old.txt"), QByteArray("old"));
        home.writeFile(QStringLiteral("Documents/a.txt"), QByteArray("aaa"));
        home.writeFile(QStringLiteral("Documents/b.txt"), QByteArray("bbb"));
        purge({item(QStringLiteral("Documents/old.txt"), 1000)});
        purge({item(QStringLiteral("Documents/a.txt"), 4096), item(QStringLiteral("Documents/b.txt"), 8192)});
    }
    const PurgeHistoryRecord& record(const QString& name) const {
        for (const auto& r : scanner->recentPurgeRecords()) {
            if (r.name == name) return r;
        }
        static PurgeHistoryRecord none;
        return none;
    }
};

}  // namespace

TEST(ScannerRestore, UndoBringsTheNewestBatchBack) {
    TwoBatches h;
    ASSERT_EQ(h.scanner->recentPurgeRecords().size(), 3);
    QList<QStringList> restored;
    QObject::connect(h.scanner.get(), &StorageScanner::itemsRestored, [&](const QStringList& paths) { restored << paths; });
    h.scanner->undoLastPurgeCommand();
    ASSERT_TRUE(h.waitUntilIdle());
    // The lists kept outside the results learn which places got their items back.
    ASSERT_EQ(restored.size(), 1);
    EXPECT_EQ(restored[0],
              (QStringList{h.home.path(QStringLiteral("Documents/a.txt")), h.home.path(QStringLiteral("Documents/b.txt"))}));

    EXPECT_EQ(readAll(h.home.path(QStringLiteral("Documents/a.txt"))), QByteArray("aaa"));
    EXPECT_TRUE(h.exists(QStringLiteral("Documents/b.txt")));
    EXPECT_FALSE(h.exists(QStringLiteral("Documents/old.txt")));
    EXPECT_EQ(h.scanner->lastPurgeBanner(), QStringLiteral("Undo complete · Restored 2 items (12 KB)"));
    ASSERT_EQ(h.scanner->recentPurgeRecords().size(), 1);
    EXPECT_EQ(h.scanner->recentPurgeRecords()[0].name, QStringLiteral("old.txt"));
    EXPECT_EQ(PurgeHistoryStore::loadRecords(h.home.dataHome()), h.scanner->recentPurgeRecords());
    EXPECT_EQ(h.scanner->sessionTotalFreedBytes(), 1000);
    EXPECT_TRUE(h.sounds.endsWith(QStringLiteral("Glass"))) << "no sound of its own";
    EXPECT_EQ(h.sounds.size(), 2);
    EXPECT_EQ(h.scansStarted, 1) << "a restore rescans";
}

TEST(ScannerRestore, UndoOfOneRecordSpeaksAsASingleRestore) {
    CleaningHarness h;
    h.home.writeFile(QStringLiteral("Documents/only.txt"), 10);
    h.purge({h.item(QStringLiteral("Documents/only.txt"), 4096)});
    h.scanner->undoLastPurgeCommand();
    ASSERT_TRUE(h.waitUntilIdle());
    EXPECT_TRUE(h.exists(QStringLiteral("Documents/only.txt")));
    EXPECT_EQ(h.scanner->lastPurgeBanner(), QStringLiteral("Restored \"only.txt\" back to Documents"));
    ASSERT_TRUE(h.scanner->lastCleaningBanner().has_value());
    EXPECT_EQ(h.scanner->lastCleaningBanner()->bytes, 4096) << "the restored item's own size";
    EXPECT_TRUE(h.scanner->recentPurgeRecords().isEmpty());
    EXPECT_EQ(h.scanner->sessionTotalFreedBytes(), 0);
    EXPECT_EQ(h.scansStarted, 1);
}

TEST(ScannerRestore, UndoWhenTheBatchIsGoneFromTheTrashOnlySaysSo) {
    TwoBatches h;
    RemoveTree::remove(h.record(QStringLiteral("a.txt")).trashedURL.path());
    RemoveTree::remove(h.record(QStringLiteral("b.txt")).trashedURL.path());
    h.scanner->undoLastPurgeCommand();
    ASSERT_TRUE(h.waitUntilIdle());
    EXPECT_EQ(h.scanner->lastPurgeBanner(),
              QStringLiteral("Last cleaned batch was already permanently removed from System Trash."));
    ASSERT_EQ(h.scanner->recentPurgeRecords().size(), 1);
    EXPECT_EQ(PurgeHistoryStore::loadRecords(h.home.dataHome()).size(), 1);
    EXPECT_FALSE(h.exists(QStringLiteral("Documents/old.txt")));
    EXPECT_EQ(h.scansStarted, 0);
}

TEST(ScannerRestore, EmptyHistoryOrABusyScannerMeansNoUndo) {
    CleaningHarness h;
    h.scanner->undoLastPurgeCommand();
    h.scanner->restoreAllRecentPurges();
    EXPECT_FALSE(h.scanner->lastPurgeBanner().has_value());

    TwoBatches busy;
    ScannerTestAccess(*busy.scanner).setIsScanning(true);
    busy.scanner->undoLastPurgeCommand();
    busy.scanner->restoreAllRecentPurges();
    EXPECT_EQ(busy.scanner->recentPurgeRecords().size(), 3);
    EXPECT_FALSE(busy.exists(QStringLiteral("Documents/a.txt")));
}

TEST(ScannerRestore, RestoreAllBringsEveryRecordBack) {
    TwoBatches h;
    RemoveTree::remove(h.record(QStringLiteral("old.txt")).trashedURL.path());
    h.scanner->restoreAllRecentPurges();
    ASSERT_TRUE(h.waitUntilIdle());
    EXPECT_TRUE(h.exists(QStringLiteral("Documents/a.txt")));
    EXPECT_TRUE(h.exists(QStringLiteral("Documents/b.txt")));
    EXPECT_EQ(h.scanner->lastPurgeBanner(), QStringLiteral("Restored 2 items (12 KB) to original folders"));
    EXPECT_TRUE(h.scanner->recentPurgeRecords().isEmpty());

    TwoBatches gone;
    for (const auto& r : gone.scanner->recentPurgeRecords()) RemoveTree::remove(r.trashedURL.path());
    gone.scanner->restoreAllRecentPurges();
    ASSERT_TRUE(gone.waitUntilIdle());
    EXPECT_EQ(gone.scanner->lastPurgeBanner(),
              QStringLiteral("Previous items were already permanently removed from System Trash."));
    EXPECT_TRUE(gone.scanner->recentPurgeRecords().isEmpty());
}

// Newer files took the places of the batch's items: they come back beside them, and the banner says how many.
TEST(ScannerRestore, UndoSaysHowManyCameBackBesideNewerFiles) {
    TwoBatches h;
    h.home.writeFile(QStringLiteral("Documents/a.txt"), QByteArray("new"));
    h.scanner->undoLastPurgeCommand();
    ASSERT_TRUE(h.waitUntilIdle());
    EXPECT_EQ(readAll(h.home.path(QStringLiteral("Documents/a.txt"))), QByteArray("new"));
    EXPECT_EQ(readAll(h.home.path(QStringLiteral("Documents/a (Restored).txt"))), QByteArray("aaa"));
    EXPECT_EQ(readAll(h.home.path(QStringLiteral("Documents/b.txt"))), QByteArray("bbb"));
    EXPECT_EQ(h.scanner->lastPurgeBanner(),
              QStringLiteral("Undo complete · Restored 2 items (12 KB) · 1 came back as a \"(Restored)\" copy beside a newer file"));
}

TEST(ScannerRestore, RestoreOneOntoAnOccupiedPathKeepsTheNewFile) {
    TwoBatches h;
    h.home.writeFile(QStringLiteral("Documents/a.txt"), QByteArray("new"));
    h.scanner->restoreSingleRecord(h.record(QStringLiteral("a.txt")).id);
    ASSERT_TRUE(h.waitUntilIdle());
    EXPECT_EQ(readAll(h.home.path(QStringLiteral("Documents/a.txt"))), QByteArray("new"));
    EXPECT_EQ(readAll(h.home.path(QStringLiteral("Documents/a (Restored).txt"))), QByteArray("aaa"));
    EXPECT_EQ(h.scanner->lastPurgeBanner(), QStringLiteral("Restored as \"a (Restored).txt\" (kept existing file intact)"));
    ASSERT_TRUE(h.scanner->lastCleaningBanner().has_value());
    EXPECT_EQ(h.scanner->lastCleaningBanner()->bytes, 4096);
    EXPECT_EQ(h.scanner->recentPurgeRecords().size(), 2);
}

TEST(ScannerRestore, RestoreOneWhoseCopyIsGonePrunesEveryGoneRecord) {
    TwoBatches h;
    const QString id = h.record(QStringLiteral("a.txt")).id;
    RemoveTree::remove(h.record(QStringLiteral("a.txt")).trashedURL.path());
    RemoveTree::remove(h.record(QStringLiteral("old.txt")).trashedURL.path());
    h.scanner->restoreSingleRecord(id);
    ASSERT_TRUE(h.waitUntilIdle());
    EXPECT_EQ(h.scanner->lastPurgeBanner(),
              QStringLiteral("\"a.txt\" was already permanently removed from System Trash and cannot be restored."));
    ASSERT_EQ(h.scanner->recentPurgeRecords().size(), 1);
    EXPECT_EQ(h.scanner->recentPurgeRecords()[0].name, QStringLiteral("b.txt"));
    h.scanner->restoreSingleRecord(QStringLiteral("no such id"));
    EXPECT_EQ(h.scanner->recentPurgeRecords().size(), 1);
    EXPECT_EQ(h.scansStarted, 0) << "nothing was restored";
}

TEST(ScannerRestore, ARecordPointingOutsideTheTrashMovesNothing) {
    CleaningHarness h;
    h.home.writeFile(QStringLiteral("Documents/precious.txt"), QByteArray("mine"));
    PurgeHistoryRecord forged;
    forged.id = QStringLiteral("forged");
    forged.batchID = QUuid::createUuid();
    forged.name = QStringLiteral("precious.txt");
    forged.trashedURL = QUrl::fromLocalFile(h.home.path(QStringLiteral("Documents/precious.txt")));
    forged.originalURL = QUrl::fromLocalFile(h.home.path(QStringLiteral("Elsewhere/precious.txt")));
    ScannerTestAccess(*h.scanner).setRecentPurgeRecords({forged});
    h.scanner->restoreSingleRecord(QStringLiteral("forged"));
    ASSERT_TRUE(h.waitUntilIdle());
    EXPECT_TRUE(h.exists(QStringLiteral("Documents/precious.txt")));
    EXPECT_FALSE(h.exists(QStringLiteral("Elsewhere/precious.txt")));
    EXPECT_EQ(h.scanner->lastPurgeBanner(),
              QStringLiteral("Could not restore \"precious.txt\" — check folder permissions or Reveal in Trash."));
    EXPECT_EQ(h.scanner->recentPurgeRecords().size(), 1);
    EXPECT_EQ(h.scansStarted, 0) << "nothing was restored";
}

TEST(ScannerRestore, ItemsThatCannotComeBackAreCountedAndKeepTheirRecords) {
    TwoBatches h;
    // Their folder is a file now: every move back fails while the items stay in the Trash.
    RemoveTree::remove(h.home.path(QStringLiteral("Documents")));
    h.home.writeFile(QStringLiteral("Documents"), QByteArray("in the way"));

    QList<QStringList> restored;
    QObject::connect(h.scanner.get(), &StorageScanner::itemsRestored, [&](const QStringList& paths) { restored << paths; });
    h.scanner->undoLastPurgeCommand();
    ASSERT_TRUE(h.waitUntilIdle());
    EXPECT_EQ(h.scanner->lastPurgeBanner()->toStdString(),
              "Undo complete · Restored 0 items (0 KB) · 2 could not be restored: the move failed");
    EXPECT_TRUE(restored.isEmpty()) << "nothing came back";
    EXPECT_EQ(h.scanner->recentPurgeRecords().size(), 3);

    ASSERT_TRUE(spinUntil([&] { return !h.scanner->isScanning(); }));  // the rescan a restore starts
    h.scanner->restoreAllRecentPurges();
    ASSERT_TRUE(h.waitUntilIdle());
    EXPECT_EQ(h.scanner->lastPurgeBanner()->toStdString(), "Could not restore 3 items: the move failed");
    EXPECT_EQ(h.scanner->recentPurgeRecords().size(), 3);
    EXPECT_EQ(PurgeHistoryStore::loadRecords(h.home.dataHome()).size(), 3);
}

TEST(ScannerRestore, ARestoreWhoseHistoryCannotBeSavedSaysSo) {
    CleaningHarness h;
    h.home.writeFile(QStringLiteral("Documents/only.txt"), 10);
    h.purge({h.item(QStringLiteral("Documents/only.txt"), 4096)});
    // A folder where the history's lock file belongs: no save can take the lock.
    const QString lock = *PurgeHistoryStore::historyLockPath(h.home.dataHome());
    QFile::remove(lock);
    ASSERT_TRUE(QDir().mkpath(lock));
    h.scanner->undoLastPurgeCommand();
    ASSERT_TRUE(h.waitUntilIdle());
    EXPECT_TRUE(h.exists(QStringLiteral("Documents/only.txt")));
    EXPECT_EQ(h.scanner->lastPurgeBanner()->toStdString(),
              "Restored \"only.txt\" back to Documents · Could not save the undo record");
}

TEST(ScannerRestore, AHistoryWithAnUnreadableRecordLoadsTheRestAndSaysSo) {
    TwoBatches h;
    const QString file = *PurgeHistoryStore::historyFilePath(h.home.dataHome());
    QByteArray text = readAll(file);
    const QByteArray name = "\"name\":\"old.txt\"";
    ASSERT_TRUE(text.contains(name));
    HomeFixture::writeBytes(file, text.replace(name, "\"name\":7"));

    h.rebuild();
    EXPECT_EQ(h.scanner->recentPurgeRecords().size(), 2) << "both records of the newer batch";
    EXPECT_EQ(h.scanner->lastPurgeBanner()->toStdString(),
              "Some undo records could not be read; the rest can still be restored.");
}

// Undo and restore move the items on a worker: the call returns with the purge card's state published
// and nothing else changed, the items come back while the main thread does not run its event loop, and
// the history, the banner and the rescan follow only once the loop delivers the end. Meanwhile no
// other cleaning job starts.
TEST(ScannerRestore, UndoAndRestoreRunOnAWorkerBehindThePurgeCard) {
    using Kind = StorageScanner::CleaningWorkKind;
    enum class Operation { undo, restoreAll, single };
    const struct {
        Operation operation;
        int total;
        QStringList back;  // relative paths that come back
        const char* banner;
        int recordsLeft;
    } cases[] = {
        {Operation::undo, 2, {"Documents/a.txt", "Documents/b.txt"}, "Undo complete · Restored 2 items (12 KB)", 1},
        {Operation::restoreAll, 3, {"Documents/a.txt", "Documents/b.txt", "Documents/old.txt"},
         "Restored 3 items (13 KB) to original folders", 0},
        {Operation::single, 1, {"Documents/old.txt"}, "Restored \"old.txt\" back to Documents", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.banner);
        TwoBatches h;
        const QList<PurgeHistoryRecord> before = h.scanner->recentPurgeRecords();
        const std::optional<QString> purgeBanner = h.scanner->lastPurgeBanner();
        switch (c.operation) {
            case Operation::undo: h.scanner->undoLastPurgeCommand(); break;
            case Operation::restoreAll: h.scanner->restoreAllRecentPurges(); break;
            case Operation::single: h.scanner->restoreSingleRecord(h.record(QStringLiteral("old.txt")).id); break;
        }
        EXPECT_TRUE(h.scanner->isPurgingAnimation());
        EXPECT_EQ(h.scanner->cleaningWorkKind(), Kind::restore);
        EXPECT_EQ(h.scanner->purgeTotalCount(), c.total);
        EXPECT_EQ(h.scanner->recentPurgeRecords(), before);
        EXPECT_EQ(h.scanner->lastPurgeBanner(), purgeBanner);

        // No second job while this one runs.
        h.scanner->undoLastPurgeCommand();
        h.scanner->restoreSingleRecord(before.first().id);
        bool purged = false;
        h.scanner->executeAnimatedPurge({h.item(QStringLiteral("Documents/a.txt"), 1)}, QStringLiteral("x"),
                                        [&purged](QSet<QString>) { purged = true; });

        // The worker brings them back without the main thread's event loop.
        QElapsedTimer clock;
        clock.start();
        const auto allBack = [&] {
            return std::all_of(c.back.cbegin(), c.back.cend(), [&](const QString& p) { return h.exists(p); });
        };
        while (!allBack() && clock.elapsed() < 10000) QThread::msleep(2);
        ASSERT_TRUE(allBack());
        EXPECT_EQ(h.scanner->recentPurgeRecords(), before) << "published only by the event loop";

        ASSERT_TRUE(h.waitUntilIdle());
        EXPECT_FALSE(purged);
        EXPECT_EQ(h.scanner->lastPurgeBanner()->toStdString(), c.banner);
        EXPECT_EQ(h.scanner->recentPurgeRecords().size(), c.recordsLeft);
        EXPECT_EQ(PurgeHistoryStore::loadRecords(h.home.dataHome()), h.scanner->recentPurgeRecords());
        EXPECT_EQ(h.scanner->purgeProcessedCount(), c.total);
        EXPECT_EQ(h.scansStarted, 1) << "a restore rescans";
    }
}

// The scanner going away while a restore runs still leaves the history file true to what came back.
TEST(ScannerRestore, ARestoreCutShortByTheScannerGoingAwayStillSavesTheHistory) {
    TwoBatches h;
    h.scanner->undoLastPurgeCommand();
    h.scanner.reset();
    EXPECT_TRUE(h.exists(QStringLiteral("Documents/a.txt")));
    EXPECT_TRUE(h.exists(QStringLiteral("Documents/b.txt")));
    const QList<PurgeHistoryRecord> stored = PurgeHistoryStore::loadRecords(h.home.dataHome());
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first().name, QStringLiteral("old.txt"));
}
