// A restore killed half-way: the records of the items it had already put back leave the history at the
// next start, as the records of a killed purge join it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QSet>

#include "ScannerTestSupport.h"
#include "KilledPurges.h"
#include "TestFiles.h"
#include "core/history/PendingHistoryJournal.h"
#include "core/history/PurgeHistoryStore.h"
#include "platform/trash/TrashInfo.h"
#include "scanner/StorageScanner.h"

namespace {

using namespace ScannerTest;

int backInPlace(const HomeFixture& home) {
    return static_cast<int>(QDir(home.path(QStringLiteral("Documents"))).entryList(QDir::Files).size());
}

}  // namespace

TEST(ScannerRestoreKilled, RecordsOfItemsPutBackBeforeTheKillLeaveTheHistoryAtTheNextStart) {
    HomeFixture home;
    SettingsScope settings(home);
    // A history of many items in the Trash, as a purge leaves it (made directly: a purge of this many
    // items would take its paced time).
    constexpr int kItems = 2000;
    const QUuid batch = QUuid::createUuid();
    const Date cleanedAt = Date::now();
    QList<PurgeHistoryRecord> history;
    home.mkdir(QStringLiteral("Documents"));
    for (int i = 0; i < kItems; ++i) {
        const QString name = QStringLiteral("item-%1").arg(i, 4, 10, QLatin1Char('0'));
        const QString original = home.path(QStringLiteral("Documents/") + name);
        const QString trashed = home.trashFiles() + u'/' + name;
        HomeFixture::writeBytes(trashed, "x");
        HomeFixture::writeBytes(home.trashInfo() + u'/' + name + QStringLiteral(".trashinfo"),
                                TrashInfoFormat::encode(original, cleanedAt));
        history.append(PurgeHistoryRecord{name, batch, name, QUrl::fromLocalFile(original), QUrl::fromLocalFile(trashed),
                                          4096, cleanedAt, QStringLiteral("files")});
    }
    ASSERT_EQ(PurgeHistoryStore::saveRecords(history, home.dataHome()), 0);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The restore runs on its own thread and needs no event loop; this thread only waits for the kill.
        auto* scanner = new StorageScanner(fixtureEnvironment(home));
        scanner->restoreAllRecentPurges();
        for (;;) ::pause();
    }
    KilledPurges::pollUntil([&] { return backInPlace(home) >= 100; }, 20'000);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    const int back = backInPlace(home);
    ASSERT_GE(back, 100) << "the restore never got going";
    ASSERT_LT(back, kItems) << "the restore ended before the kill; nothing was tested";

    // What is back has no record any more; what is still in the Trash keeps its record.
    StorageScanner restarted(fixtureEnvironment(home));
    ASSERT_TRUE(waitForHistoryWrites(restarted));
    QSet<QString> recorded;
    for (const PurgeHistoryRecord& record : restarted.recentPurgeRecords()) recorded.insert(record.id);
    int stale = 0;
    int lost = 0;
    for (const PurgeHistoryRecord& record : history) {
        const bool inTrash = existsNoFollow(record.trashedURL.path());
        if (!inTrash && recorded.contains(record.id)) ++stale;
        if (inTrash && !recorded.contains(record.id)) ++lost;
    }
    EXPECT_EQ(stale, 0) << back << " items back, " << recorded.size() << " records";
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(recorded.size(), kItems - back);
    EXPECT_FALSE(PendingHistoryJournal::leftBehind(home.dataHome()));
    EXPECT_EQ(PurgeHistoryStore::loadRecords(home.dataHome()), restarted.recentPurgeRecords());
}
