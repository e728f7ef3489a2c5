// Two processes that work on one history at once (the single-instance guard could not be taken): one of
// them killed, or one changing the history the other loaded earlier. The history keeps naming what lies in
// the Trash.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include <QCoreApplication>
#include <QDir>

#include "ScannerTestSupport.h"
#include "KilledPurges.h"
#include "QStringPrinting.h"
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

namespace {

// One byte through a pipe: a child tells the test where it is, or the test tells a child to go on.
void signalThrough(int fd) {
    const char byte = 'x';
    ASSERT_EQ(::write(fd, &byte, 1), 1);
}

bool awaitSignal(int fd) {
    char byte = 0;
    ssize_t got = 0;
    do {
        got = ::read(fd, &byte, 1);
    } while (got < 0 && errno == EINTR);
    return got == 1;
}

void waitWhileCleaning(const StorageScanner& scanner) {
    while (scanner.isPurgingAnimation()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ::usleep(1000);
    }
}

}  // namespace

// One process changes the history (its items come back, or leave the Trash for good) while another that
// loaded it before then purges something else: the other's save must not bring the records back.
TEST(ScannerTwoProcesses, ARecordAnotherProcessRemovedStaysRemovedWhenThisOneSaves) {
    enum class Change { undo, restoreAll, emptyTrash };
    const struct {
        Change change;
        const char* name;
    } cases[] = {{Change::undo, "undo"}, {Change::restoreAll, "restore all"}, {Change::emptyTrash, "empty the Trash"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HomeFixture home;
        SettingsScope settings(home);
        const QList<PurgeItem> earlier = filesToPurge(home, QStringLiteral("earlier"), 3);
        const QList<PurgeItem> later = filesToPurge(home, QStringLiteral("later"), 2);
        ASSERT_TRUE(exited(purgeInChild(home, earlier, AtEnd::exit)));
        ASSERT_EQ(PurgeHistoryStore::loadRecords(home.dataHome()).size(), 3);

        int loaded[2];
        int go[2];
        ASSERT_EQ(::pipe(loaded), 0);
        ASSERT_EQ(::pipe(go), 0);
        // The one that purges later: it loads the history now and purges when told.
        const pid_t purging = ::fork();
        ASSERT_GE(purging, 0);
        if (purging == 0) {
            auto* scanner = new StorageScanner(fixtureEnvironment(home));
            const bool holdsTheBatch = scanner->recentPurgeRecords().size() == 3;
            signalThrough(loaded[1]);
            if (!awaitSignal(go[0])) ::_exit(2);
            scanner->executeAnimatedPurge(later, QStringLiteral("files"), {});
            waitWhileCleaning(*scanner);
            ::_exit(holdsTheBatch ? 0 : 1);
        }
        ASSERT_TRUE(awaitSignal(loaded[0]));

        // Meanwhile the other changes the history.
        const pid_t changing = ::fork();
        ASSERT_GE(changing, 0);
        if (changing == 0) {
            auto* scanner = new StorageScanner(fixtureEnvironment(home));
            switch (c.change) {
                case Change::undo: scanner->undoLastPurgeCommand(); break;
                case Change::restoreAll: scanner->restoreAllRecentPurges(); break;
                case Change::emptyTrash: scanner->emptySystemTrashNow(); break;
            }
            waitWhileCleaning(*scanner);
            ::_exit(scanner->recentPurgeRecords().isEmpty() ? 0 : 1);
        }
        ASSERT_TRUE(exited(changing));
        ASSERT_TRUE(PurgeHistoryStore::loadRecords(home.dataHome()).isEmpty());
        signalThrough(go[1]);
        ASSERT_TRUE(exited(purging));
        for (const int fd : {loaded[0], loaded[1], go[0], go[1]}) ::close(fd);

        // The history names exactly what lies in the Trash: the later purge's items, nothing else.
        const QList<PurgeHistoryRecord> records = PurgeHistoryStore::loadRecords(home.dataHome());
        QStringList recorded;
        for (const PurgeHistoryRecord& record : records) {
            EXPECT_TRUE(existsNoFollow(record.trashedURL.path())) << "a record of nothing: " << record.name.toStdString();
            recorded.append(record.trashedURL.path());
        }
        QStringList inTrash;
        for (const QString& name : QDir(home.trashFiles()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            inTrash.append(home.trashFiles() + u'/' + name);
        }
        recorded.sort();
        inTrash.sort();
        EXPECT_EQ(recorded, inTrash);
        EXPECT_EQ(records.size(), later.size());
    }
}
