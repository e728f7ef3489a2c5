#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QThread>

#include "ScannerTestSupport.h"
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
    QList<PurgeItem> items;
    for (int i = 0; i < kItems; ++i) {
        const QString relative = QStringLiteral("Downloads/item-%1").arg(i, 3, 10, QLatin1Char('0'));
        home.writeFile(relative, 10);
        items.append(PurgeItem{QUrl::fromLocalFile(home.path(relative)), 4096, Paths::lastPathComponent(relative)});
    }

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

    QElapsedTimer waited;
    waited.start();
    while (trashedCount(home) < 60 && waited.elapsed() < 20'000) QThread::usleep(200);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    const int trashed = trashedCount(home);
    ASSERT_GE(trashed, 60) << "the purge never got going";
    ASSERT_LT(trashed, kItems) << "the purge ended before the kill; nothing was tested";

    const QList<PurgeHistoryRecord> records = PurgeHistoryStore::loadRecords(home.dataHome());
    QHash<QString, QString> trashedByOriginal;
    for (const PurgeHistoryRecord& record : records) {
        EXPECT_TRUE(existsNoFollow(record.trashedURL.path())) << record.name.toStdString();
        trashedByOriginal.insert(record.originalURL.path(), record.trashedURL.path());
    }
    int unrecorded = 0;
    for (const PurgeItem& item : items) {
        const QString inTrash = home.trashFiles() + u'/' + item.name;
        if (existsNoFollow(item.url.path()) || !existsNoFollow(inTrash)) continue;
        if (trashedByOriginal.value(item.url.path()) != inTrash) ++unrecorded;
    }
    EXPECT_LE(unrecorded, 1) << trashed << " items in the Trash, " << records.size() << " records";

    // The next start writes the journalled records into the history file.
    StorageScanner restarted(fixtureEnvironment(home));
    EXPECT_EQ(restarted.recentPurgeRecords(), records);
    EXPECT_FALSE(PendingHistoryJournal::leftBehind(home.dataHome()));
    EXPECT_EQ(PurgeHistoryStore::loadRecords(home.dataHome()), records);
}
