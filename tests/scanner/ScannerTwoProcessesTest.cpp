// Two processes that work on one history at once (the single-instance guard could not be taken): one of
// them killed, or one changing the history the other loaded earlier. The history keeps naming what lies in
// the Trash.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include "ScannerProcess.h"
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

// How long a child may take over what it was told; the test's own waits (exited(), awaitSignal()) have
// the same limit and kill a child that passes it.
constexpr int kChildSeconds = 60;

// Runs the event loop while the scanner cleans; false when that has not ended in time.
bool waitWhileCleaning(const StorageScanner& scanner) {
    QElapsedTimer waited;
    waited.start();
    while (scanner.isPurgingAnimation()) {
        if (waited.elapsed() > kChildSeconds * 1000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ::usleep(1000);
    }
    return true;
}

// A process of its own that purges `items` with a short pause after each; at its end it exits, or it
// stays until it is killed (or, should the test have stopped before killing it, until its alarm).
pid_t purgeInChild(const HomeFixture& home, const QList<PurgeItem>& items, AtEnd atEnd) {
    const pid_t child = ::fork();
    if (child != 0) return child;
    ::alarm(2 * kChildSeconds);
    StorageScannerEnvironment environment = fixtureEnvironment(home);
    environment.cleaning.pause = [](qint64) { ::usleep(2000); };
    auto* scanner = new StorageScanner(environment);
    scanner->executeAnimatedPurge(items, QStringLiteral("files"), {});
    if (atEnd == AtEnd::waitForKill) {
        for (;;) ::pause();
    }
    ::_exit(waitWhileCleaning(*scanner) ? 0 : 3);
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
        ASSERT_TRUE(waitForHistoryWrites(restarted));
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

// False when nothing came within the limit, or the other end was closed.
bool awaitSignal(int fd) {
    pollfd ready{fd, POLLIN, 0};
    int got = 0;
    do {
        got = ::poll(&ready, 1, kChildSeconds * 1000);
    } while (got < 0 && errno == EINTR);
    char byte = 0;
    return got == 1 && ::read(fd, &byte, 1) == 1;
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
            ::alarm(2 * kChildSeconds);
            auto* scanner = new StorageScanner(fixtureEnvironment(home));
            const bool holdsTheBatch = scanner->recentPurgeRecords().size() == 3;
            signalThrough(loaded[1]);
            if (!awaitSignal(go[0])) ::_exit(2);
            scanner->executeAnimatedPurge(later, QStringLiteral("files"), {});
            if (!waitWhileCleaning(*scanner)) ::_exit(3);
            ::_exit(holdsTheBatch ? 0 : 1);
        }
        if (!awaitSignal(loaded[0])) {
            ::kill(purging, SIGKILL);
            ::waitpid(purging, nullptr, 0);
            FAIL() << "the later purge's process did not load the history within " << kChildSeconds << " s: killed";
        }

        // Meanwhile the other changes the history.
        const pid_t changing = ::fork();
        ASSERT_GE(changing, 0);
        if (changing == 0) {
            ::alarm(2 * kChildSeconds);
            auto* scanner = new StorageScanner(fixtureEnvironment(home));
            switch (c.change) {
                case Change::undo: scanner->undoLastPurgeCommand(); break;
                case Change::restoreAll: scanner->restoreAllRecentPurges(); break;
                case Change::emptyTrash: scanner->emptySystemTrashNow(); break;
            }
            if (!waitWhileCleaning(*scanner)) ::_exit(3);
            ::_exit(scanner->recentPurgeRecords().isEmpty() ? 0 : 1);
        }
        const auto changed = exited(changing, kChildSeconds);
        if (!changed) ::kill(purging, SIGKILL), ::waitpid(purging, nullptr, 0);
        ASSERT_TRUE(changed);
        ASSERT_TRUE(PurgeHistoryStore::loadRecords(home.dataHome()).isEmpty());
        signalThrough(go[1]);
        ASSERT_TRUE(exited(purging, kChildSeconds));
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

namespace {

// The sorted Trash places of `records`, and of everything the fixture's Trash holds.
QStringList trashedPaths(const QList<PurgeHistoryRecord>& records) {
    QStringList paths;
    for (const PurgeHistoryRecord& record : records) paths.append(record.trashedURL.path());
    paths.sort();
    return paths;
}

QStringList trashEntries(const HomeFixture& home) {
    QStringList paths;
    for (const QString& name : QDir(home.trashFiles()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        paths.append(home.trashFiles() + u'/' + name);
    }
    paths.sort();
    return paths;
}

// Where the history and the Trash part: the names of the records of nothing, and of the items without one.
::testing::AssertionResult sameNames(const QStringList& recorded, const QStringList& inTrash) {
    if (recorded == inTrash) return ::testing::AssertionSuccess();
    QStringList ofNothing;
    QStringList unrecorded;
    for (const QString& path : recorded) {
        if (!inTrash.contains(path) || recorded.count(path) > 1) ofNothing.append(Paths::lastPathComponent(path));
    }
    for (const QString& path : inTrash) {
        if (!recorded.contains(path)) unrecorded.append(Paths::lastPathComponent(path));
    }
    return ::testing::AssertionFailure() << recorded.size() << " records, " << inTrash.size() << " items in the Trash; "
                                         << ofNothing.size() << " records of nothing (or twice): "
                                         << ofNothing.join(' ').toStdString() << "; " << unrecorded.size()
                                         << " items without a record: " << unrecorded.join(' ').toStdString();
}

}  // namespace

// Processes purge, undo, restore everything and empty the Trash on one history, some of them at once and
// some killed half-way. Whatever the order, the history the next start lists names exactly what lies in
// the Trash: every record an item there, every item there a record.
TEST(ScannerTwoProcesses, AfterAnyInterleavingTheHistoryNamesWhatTheTrashHolds) {
    using Command = ScannerProcess::Command;
    // One step: process 0, 1 or 2 (A, B, C) starts, runs a command to its end, begins one, waits for the
    // one it began, waits until 20 of its slow purge's items are in the Trash, or is killed.
    enum class Do { start, run, begin, awaitEnd, awaitSome, kill };
    struct Step {
        int process;
        Do what;
        Command command = Command::purge;
    };
    const struct {
        const char* what;
        QList<Step> steps;
    } cases[] = {
        {"B starts, A cleans, B empties the Trash",
         {{0, Do::start}, {1, Do::start}, {0, Do::run, Command::purge}, {1, Do::run, Command::emptyTrash}}},
        {"B empties the Trash while A purges",
         {{0, Do::start},
          {1, Do::start},
          {0, Do::run, Command::purge},
          {0, Do::begin, Command::slowPurge},
          {0, Do::awaitSome},
          {1, Do::run, Command::emptyTrash},
          {0, Do::awaitEnd}}},
        {"B empties the Trash while A purges, and A is killed",
         {{0, Do::start},
          {1, Do::start},
          {0, Do::begin, Command::slowPurge},
          {0, Do::awaitSome},
          {1, Do::run, Command::emptyTrash},
          {0, Do::awaitSome},
          {0, Do::kill}}},
        {"A purge is killed, then another process empties the Trash it had not loaded",
         {{1, Do::start},
          {0, Do::start},
          {0, Do::begin, Command::slowPurge},
          {0, Do::awaitSome},
          {0, Do::kill},
          {1, Do::run, Command::emptyTrash},
          {1, Do::run, Command::purge}}},
        {"three processes purge, undo, restore everything and empty the Trash",
         {{0, Do::start},
          {1, Do::start},
          {0, Do::run, Command::purge},
          {1, Do::run, Command::purge},
          {2, Do::start},
          {0, Do::run, Command::purge},
          {1, Do::run, Command::undo},
          {2, Do::run, Command::restoreAll},
          {0, Do::run, Command::purge},
          {0, Do::begin, Command::slowPurge},
          {0, Do::awaitSome},
          {2, Do::run, Command::emptyTrash},
          {0, Do::kill},
          {1, Do::run, Command::purge},
          {2, Do::run, Command::purge},
          {1, Do::run, Command::restoreAll},
          {2, Do::run, Command::undo}}},
        {"one restores everything while another purges, a third empties the Trash",
         {{0, Do::start},
          {0, Do::run, Command::purge},
          {0, Do::run, Command::purge},
          {1, Do::start},
          {2, Do::start},
          {2, Do::begin, Command::slowPurge},
          {1, Do::run, Command::restoreAll},
          {2, Do::awaitSome},
          {0, Do::run, Command::emptyTrash},
          {2, Do::awaitEnd},
          {1, Do::run, Command::purge},
          {0, Do::run, Command::undo}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HomeFixture home;
        SettingsScope settings(home);
        ScannerProcess a(home, 'A');
        ScannerProcess b(home, 'B');
        ScannerProcess cc(home, 'C');
        ScannerProcess* processes[] = {&a, &b, &cc};
        for (const Step& step : c.steps) {
            ScannerProcess& process = *processes[step.process];
            switch (step.what) {
                case Do::start: ASSERT_TRUE(process.start()); break;
                case Do::run: ASSERT_TRUE(process.run(step.command)); break;
                case Do::begin: ASSERT_TRUE(process.begin(step.command)); break;
                case Do::awaitEnd: ASSERT_TRUE(process.awaitEnd()); break;
                case Do::awaitSome: ASSERT_TRUE(process.awaitInTrash(20)); break;
                case Do::kill: ASSERT_TRUE(process.kill()); break;
            }
        }
        for (ScannerProcess* process : processes) ASSERT_TRUE(process->quit());

        const QStringList inTrash = trashEntries(home);
        StorageScanner restarted(fixtureEnvironment(home));
        ASSERT_TRUE(waitForHistoryWrites(restarted));
        EXPECT_TRUE(sameNames(trashedPaths(restarted.recentPurgeRecords()), inTrash)) << "listed at the next start";
        EXPECT_TRUE(sameNames(trashedPaths(PurgeHistoryStore::loadRecords(home.dataHome())), inTrash)) << "in the file";
    }
}
