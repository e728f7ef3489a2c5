#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <QUuid>
#include <atomic>
#include <memory>

#include "CleaningHarness.h"
#include "ScannerTestAccess.h"
#include "core/history/PendingHistoryJournal.h"
#include "core/history/PurgeHistoryStore.h"

namespace {

using ScannerTest::CleaningHarness;

// Every history write the scanner makes, counted by the thread it ran on. The write itself is the store's:
// it looks up each record's item in the Trash.
struct WatchedWrites {
    std::atomic_int onMainThread = 0;
    std::atomic_int elsewhere = 0;

    void watch(StorageScannerEnvironment& environment) {
        environment.saveHistory = [this](const QList<PurgeHistoryRecord>& records, const QString& dataHome,
                                         PurgeHistoryStore::HistoryBase* base) {
            ++(QThread::currentThread() == QCoreApplication::instance()->thread() ? onMainThread : elsewhere);
            return PurgeHistoryStore::saveRecords(records, dataHome, base);
        };
    }
};

// A record of an item that is in the fixture's Trash, so that no save drops it.
PurgeHistoryRecord trashedRecord(const HomeFixture& home, const QString& name) {
    const QString trashed = home.trashFiles() + QLatin1Char('/') + name;
    HomeFixture::writeBytes(trashed, "x");
    return PurgeHistoryRecord{QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(),
                              QUuid::createUuid(),
                              name,
                              QUrl::fromLocalFile(home.path(QStringLiteral("Downloads/") + name)),
                              QUrl::fromLocalFile(trashed),
                              4096,
                              Date{7.0e8},
                              QStringLiteral("Large files")};
}

}  // namespace

// The saves the scanner asks for on the window's thread: at the start, when a purge or restore of a gone
// process left its journal, and at the end of a purge when the list changed while it ran (the worker's
// write no longer holds it). Each is made on another thread, in order, and its outcome taken back after.
TEST(HistorySavesOffMainThread, SavesAskedForOnTheMainThreadAreMadeOnAnother) {
    struct Case {
        const char* name;
        bool journalAtStart;
        bool listChangesDuringPurge;
    };
    const Case cases[] = {
        {"journal left behind at the start", true, false},
        {"list changed while a purge ran", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CleaningHarness h;
        WatchedWrites writes;
        writes.watch(h.environment);
        const PurgeHistoryRecord left = trashedRecord(h.home, QStringLiteral("left"));
        if (c.journalAtStart) {
            PendingHistoryJournal journal(h.home.dataHome());
            ASSERT_EQ(journal.append(left), 0);
        }
        h.rebuild();
        ASSERT_TRUE(h.waitUntilIdle());
        if (c.journalAtStart) {
            EXPECT_FALSE(PendingHistoryJournal::leftBehind(h.home.dataHome()));
            EXPECT_EQ(PurgeHistoryStore::loadRecords(h.home.dataHome()), QList<PurgeHistoryRecord>{left});
            EXPECT_EQ(h.scanner->recentPurgeRecords(), QList<PurgeHistoryRecord>{left});
        }
        if (c.listChangesDuringPurge) {
            h.home.writeFile(QStringLiteral("Downloads/one"), 10);
            h.scanner->executeAnimatedPurge({h.item(QStringLiteral("Downloads/one"), 4096)}, QStringLiteral("files"), {});
            // On the main thread while the worker runs: the finish finds another list than the job's start.
            ScannerTestAccess(*h.scanner).setRecentPurgeRecords({left});
            ASSERT_TRUE(h.waitUntilIdle());
            const QList<PurgeHistoryRecord> stored = PurgeHistoryStore::loadRecords(h.home.dataHome());
            ASSERT_EQ(stored.size(), 2);
            EXPECT_EQ(stored, h.scanner->recentPurgeRecords());
            ASSERT_TRUE(h.scanner->lastCleaningBanner().has_value());
            EXPECT_EQ(h.scanner->lastCleaningBanner()->kind, CleaningBanner::Kind::purge);
        }
        EXPECT_GE(writes.elsewhere.load(), 1);
        EXPECT_EQ(writes.onMainThread.load(), 0) << "a history save held the window's thread";
    }
}
