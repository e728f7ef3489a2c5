#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>

#include "ScannerTestSupport.h"
#include "KilledPurges.h"
#include "TestFiles.h"
#include "core/history/PurgeHistoryStore.h"
#include "core/history/PendingHistoryJournal.h"
#include "platform/Paths.h"
#include "scanner/StorageScanner.h"

namespace {

using namespace ScannerTest;

int trashedCount(const HomeFixture& home) { return static_cast<int>(QDir(home.trashFiles()).entryList(QDir::Files).size()); }

}  // namespace

// A purge killed outright (no teardown, no finish) still leaves every item it moved to the Trash on record,
// but for the one item whose move may just have returned when the kill came.
TEST(ScannerPurgeKilled, ItemsMovedBeforeTheKillAreInTheStoredHistory) {
    HomeFixture home;
    SettingsScope settings(home);
    constexpr int kItems = 400;
    const QList<PurgeItem> items = KilledPurges::filesToPurge(home, QStringLiteral("item"), kItems);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The purge runs on its own thread and needs no event loop; this thread only waits for the kill.
        StorageScannerEnvironment environment = fixtureEnvironment(home);
        environment.cleaning.pause = [](qint64) { ::usleep(1000); };
        auto* scanner = new StorageScanner(environment);
        scanner->executeAnimatedPurge(items, QStringLiteral("files"), {});
        for (;;) ::pause();
    }

    KilledPurges::pollUntil([&] { return trashedCount(home) >= 60; }, 20'000);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    const int trashed = trashedCount(home);
    ASSERT_GE(trashed, 60) << "the purge never got going";
    ASSERT_LT(trashed, kItems) << "the purge ended before the kill; nothing was tested";

    const QList<PurgeHistoryRecord> records = PurgeHistoryStore::loadRecords(home.dataHome());
    for (const PurgeHistoryRecord& record : records) {
        EXPECT_TRUE(existsNoFollow(record.trashedURL.path())) << record.name.toStdString();
    }
    EXPECT_LE(KilledPurges::unrecorded(home, items, records), 1) << trashed << " items in the Trash, " << records.size() << " records";

    // The next start writes the journalled records into the history file.
    StorageScanner restarted(fixtureEnvironment(home));
    ASSERT_TRUE(waitForHistoryWrites(restarted));
    EXPECT_EQ(restarted.recentPurgeRecords(), records);
    EXPECT_FALSE(PendingHistoryJournal::leftBehind(home.dataHome()));
    EXPECT_EQ(PurgeHistoryStore::loadRecords(home.dataHome()), records);
}
