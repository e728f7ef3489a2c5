// Two processes that purge into one history at once (the single-instance guard could not be taken), and
// one of them killed: no item either moved to the Trash is left without its record.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>

#include "ScannerTestSupport.h"
#include "KilledPurges.h"
#include "TestFiles.h"
#include "core/history/PendingHistoryJournal.h"
#include "core/history/PurgeHistoryStore.h"
#include "platform/Paths.h"
#include "scanner/StorageScanner.h"

namespace {

using namespace ScannerTest;
using namespace KilledPurges;

enum class AtEnd { exit, waitForKill };

// A process of its own that purges `items` with a short pause after each; at its end it exits, or it
// stays until it is killed.
pid_t purgeInChild(const HomeFixture& home, const QList<PurgeItem>& items, AtEnd atEnd) {
    const pid_t child = ::fork();
    if (child != 0) return child;
    StorageScannerEnvironment environment = fixtureEnvironment(home);
    environment.cleaning.pause = [](qint64) { ::usleep(2000); };
    auto* scanner = new StorageScanner(environment);
    scanner->executeAnimatedPurge(items, QStringLiteral("files"), {});
    if (atEnd == AtEnd::waitForKill) {
        for (;;) ::pause();
    }
    while (scanner->isPurgingAnimation()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ::usleep(1000);
    }
    ::_exit(0);
}

int movedCount(const HomeFixture& home, const QString& prefix) {
    return static_cast<int>(QDir(home.trashFiles()).entryList({prefix + QStringLiteral("-*")}, QDir::Files).size());
}

bool waitForMoved(const HomeFixture& home, const QString& prefix, int count) {
    return pollUntil([&] { return movedCount(home, prefix) >= count; }, 30'000);
}

}  // namespace

TEST(ScannerTwoProcesses, AKillOfEitherPurgeLosesNoRecordOfTheOther) {
    enum class Kill {
        firstAfterTheSecondEnded,  // the second's end used to remove the journal the first still wrote to
        secondWhileTheFirstRuns,   // the first's end used to remove the second's records with the journal
    };
    for (const Kill kill : {Kill::firstAfterTheSecondEnded, Kill::secondWhileTheFirstRuns}) {
        SCOPED_TRACE(kill == Kill::firstAfterTheSecondEnded ? "first killed" : "second killed");
        HomeFixture home;
        SettingsScope settings(home);
        const QList<PurgeItem> first = filesToPurge(home, QStringLiteral("first"), 400);
        const QList<PurgeItem> second = filesToPurge(home, QStringLiteral("second"), 200);

        if (kill == Kill::firstAfterTheSecondEnded) {
            const pid_t one = purgeInChild(home, first, AtEnd::waitForKill);
            ASSERT_TRUE(waitForMoved(home, QStringLiteral("first"), 30));
            const pid_t two = purgeInChild(home, second, AtEnd::exit);
            ASSERT_TRUE(exited(two));
            // The first goes on after the second's end before it is killed.
            ASSERT_TRUE(waitForMoved(home, QStringLiteral("first"), movedCount(home, QStringLiteral("first")) + 30));
            ASSERT_TRUE(killed(one));
        } else {
            const pid_t one = purgeInChild(home, first, AtEnd::exit);
            ASSERT_TRUE(waitForMoved(home, QStringLiteral("first"), 30));
            const pid_t two = purgeInChild(home, second, AtEnd::waitForKill);
            ASSERT_TRUE(waitForMoved(home, QStringLiteral("second"), 30));
            ASSERT_TRUE(killed(two));
            ASSERT_TRUE(exited(one));
        }
        const int firstMoved = movedCount(home, QStringLiteral("first"));
        const int secondMoved = movedCount(home, QStringLiteral("second"));
        ASSERT_GE(firstMoved, 30);
        ASSERT_GE(secondMoved, 30);

        const QList<PurgeHistoryRecord> records = PurgeHistoryStore::loadRecords(home.dataHome());
        // The killed one may have lost the record of the one item whose move had just returned.
        const int killedLost = kill == Kill::firstAfterTheSecondEnded ? unrecorded(home, first, records)
                                                                      : unrecorded(home, second, records);
        const int survivorLost = kill == Kill::firstAfterTheSecondEnded ? unrecorded(home, second, records)
                                                                        : unrecorded(home, first, records);
        EXPECT_LE(killedLost, 1) << firstMoved << " and " << secondMoved << " moved, " << records.size() << " records";
        EXPECT_EQ(survivorLost, 0) << firstMoved << " and " << secondMoved << " moved, " << records.size() << " records";

        // The next start writes what the killed one left into the history file.
        StorageScanner restarted(fixtureEnvironment(home));
        EXPECT_EQ(restarted.recentPurgeRecords().size(), records.size());
        EXPECT_FALSE(PendingHistoryJournal::leftBehind(home.dataHome()));
        EXPECT_EQ(PurgeHistoryStore::loadRecords(home.dataHome()).size(), records.size());
    }
}
