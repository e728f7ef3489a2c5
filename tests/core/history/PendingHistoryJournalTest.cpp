#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <memory>
#include <QTemporaryDir>
#include <QUuid>
#include <algorithm>
#include <cerrno>
#include <string>

#include "HomeFixture.h"
#include "Ids.h"
#include "ChildRun.h"
#include "ForkedChild.h"
#include "TestFiles.h"
#include "core/history/PurgeHistoryStore.h"
#include "core/history/PendingHistoryJournal.h"

namespace {

QUuid batch(int k) { return QUuid(static_cast<uint>(k), 1, 2, 3, 4, 5, 6, 7, 8, 9, 10); }

// Record "2b" belongs to batch 2.
PurgeHistoryRecord record(const QString& id) {
    return PurgeHistoryRecord{id,
                              batch(id.left(id.size() - 1).toInt()),
                              id,
                              QUrl::fromLocalFile("/home/u/Down loads/" + id),
                              QUrl::fromLocalFile("/home/u/.local/share/Trash/files/" + id),
                              4096,
                              Date{7.0e8 + 0.125},
                              "Large files"};
}

void append(const QString& root, const QStringList& idList) {
    PendingHistoryJournal journal(root);
    for (const QString& id : idList) ASSERT_EQ(journal.append(record(id)), 0);
}

QByteArray line(const QString& id) { return QJsonDocument(record(id).toJson()).toJson(QJsonDocument::Compact) + '\n'; }

// The journal of a writer that is gone, as it left it: one line per record.
QString leftBehindJournal(const QString& root, const QList<PurgeHistoryRecord>& records) {
    QByteArray lines;
    for (const PurgeHistoryRecord& r : records) lines += QJsonDocument(r.toJson()).toJson(QJsonDocument::Compact) + '\n';
    const QString path =
        root + "/Kestrale/purge-history." + QUuid::createUuid().toString(QUuid::WithoutBraces) + ".pending";
    HomeFixture::writeBytes(path, lines);
    return path;
}

void appendRaw(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(bytes);
}

}  // namespace

TEST(PendingHistoryJournal, ReadsBackTheLatestBatchFirstEachInItsOwnOrder) {
    QTemporaryDir root;
    append(root.path(), {"1a", "1b", "2a", "2b", "2c"});
    EXPECT_TRUE(PendingHistoryJournal::leftBehind(root.path()));
    EXPECT_EQ(ids(PendingHistoryJournal::read(root.path())), (QStringList{"2a", "2b", "2c", "1a", "1b"}));
    EXPECT_EQ(PendingHistoryJournal::read(root.path()).first(), record("2a"));

    // Journals of two processes: the newer batch first, whichever journal holds it.
    PurgeHistoryRecord later = record("3a");
    later.cleanedAt = Date{7.0e8 + 60};
    auto other = std::make_unique<PendingHistoryJournal>(root.path());
    ASSERT_EQ(other->append(later), 0);
    EXPECT_EQ(ids(PendingHistoryJournal::read(root.path())), (QStringList{"2a", "2b", "2c", "1a", "1b"}))
        << "held by its writer: not read";
    other.reset();  // its writer is gone
    EXPECT_EQ(ids(PendingHistoryJournal::read(root.path())), (QStringList{"3a", "2a", "2b", "2c", "1a", "1b"}));
}

TEST(PendingHistoryJournal, TheSingleJournalOfOlderVersionsIsReadAndTakenIn) {
    QTemporaryDir root;
    const QString shared = *PendingHistoryJournal::sharedPath(root.path());
    QDir().mkpath(root.path() + "/Kestrale");
    appendRaw(shared, line("1a"));
    appendRaw(shared, "{\"id\":\"1b\",\"batch\n");  // the process died in this write, and a later one went on
    appendRaw(shared, line("1c"));
    EXPECT_EQ(ids(PendingHistoryJournal::read(root.path())), (QStringList{"1a", "1c"}));
    ASSERT_EQ(PurgeHistoryStore::saveRecords({}, root.path()), 0);
    EXPECT_EQ(ids(PurgeHistoryStore::loadRecords(root.path())), (QStringList{"1a", "1c"}));
    EXPECT_FALSE(PendingHistoryJournal::leftBehind(root.path()));
    // The line it could not read is kept aside, not destroyed.
    const QStringList aside = QDir(root.path() + "/Kestrale").entryList({"purge-history.pending.unreadable-*"}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
}

TEST(PendingHistoryJournal, LoadingPutsItsRecordsBeforeTheFileAndCountsEachRecordOnce) {
    QTemporaryDir root;
    ASSERT_EQ(PurgeHistoryStore::saveRecords({record("1a"), record("1b")}, root.path()), 0);
    append(root.path(), {"2a", "2b"});
    EXPECT_EQ(ids(PurgeHistoryStore::loadRecords(root.path())), (QStringList{"2a", "2b", "1a", "1b"}));

    // A save takes the journal in and removes it; each record counts once.
    ASSERT_EQ(PurgeHistoryStore::saveRecords(PurgeHistoryStore::loadRecords(root.path()), root.path()), 0);
    EXPECT_FALSE(PendingHistoryJournal::leftBehind(root.path()));
    EXPECT_EQ(ids(PurgeHistoryStore::loadRecords(root.path())), (QStringList{"2a", "2b", "1a", "1b"}));

    // Killed after the file was written but before its journal went: each record still counts once.
    append(root.path(), {"2a", "2b"});
    EXPECT_EQ(ids(PurgeHistoryStore::loadRecords(root.path())), (QStringList{"2a", "2b", "1a", "1b"}));

    // An unreadable history file still gives the journal's records.
    HomeFixture::writeBytes(*PurgeHistoryStore::historyFilePath(root.path()), "not json");
    EXPECT_EQ(ids(PurgeHistoryStore::loadRecords(root.path())), (QStringList{"2a", "2b"}));
}

TEST(PendingHistoryJournal, ASaveTakesInOnlyJournalsNoWriterHolds) {
    QTemporaryDir root;
    append(root.path(), {"1a"});  // left behind
    PendingHistoryJournal running(root.path());
    ASSERT_EQ(running.append(record("2a")), 0);
    const QString runningPath = *running.path();

    ASSERT_EQ(PurgeHistoryStore::saveRecords({}, root.path()), 0);
    EXPECT_EQ(ids(PurgeHistoryStore::loadRecords(root.path())), (QStringList{"1a"}));
    EXPECT_TRUE(existsNoFollow(runningPath)) << "a journal its writer holds is never removed by another";
    ASSERT_EQ(running.append(record("2b")), 0);

    // Its writer saved its records and removed it: nothing of it is left to take in.
    PurgeHistoryStore::HistoryBase writer;
    ASSERT_EQ(PurgeHistoryStore::saveRecords({record("2a"), record("2b")}, root.path(), &writer), 0);
    ASSERT_EQ(running.discard(), 0);
    EXPECT_FALSE(existsNoFollow(runningPath));
    EXPECT_FALSE(PendingHistoryJournal::leftBehind(root.path()));
    EXPECT_EQ(ids(PurgeHistoryStore::loadRecords(root.path())), (QStringList{"2a", "2b", "1a"}));
}

TEST(PendingHistoryJournal, AJournalWithALineItCannotReadIsKeptAside) {
    QTemporaryDir root;
    QString path;
    {
        PendingHistoryJournal journal(root.path());
        ASSERT_EQ(journal.append(record("1a")), 0);
        path = *journal.path();
    }
    appendRaw(path, "something else\n");
    ASSERT_EQ(PurgeHistoryStore::saveRecords({}, root.path()), 0);
    EXPECT_FALSE(existsNoFollow(path));
    EXPECT_EQ(ids(PurgeHistoryStore::loadRecords(root.path())), (QStringList{"1a"}));
    const QStringList aside = QDir(root.path() + "/Kestrale").entryList({"purge-history.*.pending.unreadable-*"}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(readAll(root.path() + "/Kestrale/" + aside[0]).endsWith("something else\n"));
}

TEST(PendingHistoryJournal, NothingIsWrittenWithoutARootOrBeforeTheFirstRecord) {
    PendingHistoryJournal none{QString()};
    EXPECT_EQ(none.append(record("1a")), 0);
    EXPECT_FALSE(none.path().has_value());
    EXPECT_FALSE(PendingHistoryJournal::sharedPath(QString()).has_value());
    QTemporaryDir root;
    { PendingHistoryJournal unused(root.path()); }
    EXPECT_FALSE(PendingHistoryJournal::leftBehind(root.path()));
}

TEST(PendingHistoryJournal, AnIntentNeverConfirmedBecomesARecordOnlyWhenItsItemIsInTheTrash) {
    QTemporaryDir root;
    // Each record's Trash place lies under the temporary root; "in" says whether something is there.
    struct Case {
        QString id;
        bool confirmed;
        bool inTrash;
    };
    const Case cases[] = {
        {"1a", true, true},    // the usual case: intent, move, confirmation
        {"1b", false, true},   // killed after the move: the item is in the Trash
        {"1c", false, false},  // killed before the move, or the move failed: the item never left
        {"1d", true, false},   // confirmed, then emptied from the Trash: a record of nothing, dropped
    };
    {
        PendingHistoryJournal journal(root.path());
        for (const Case& c : cases) {
            PurgeHistoryRecord r = record(c.id);
            r.trashedURL = QUrl::fromLocalFile(root.path() + "/Trash/files/" + c.id);
            if (c.inTrash) HomeFixture::writeBytes(r.trashedURL.path(), "x");
            ASSERT_EQ(journal.intend(r), 0);
            if (c.confirmed) {
                ASSERT_EQ(journal.append(r), 0);
            }
        }
    }
    EXPECT_EQ(ids(PendingHistoryJournal::read(root.path())), (QStringList{"1a", "1b"}));
    ASSERT_EQ(PurgeHistoryStore::saveRecords({}, root.path()), 0);
    EXPECT_FALSE(PendingHistoryJournal::leftBehind(root.path()));
    EXPECT_TRUE(QDir(root.path() + "/Kestrale").entryList({"*.unreadable-*"}, QDir::Files).isEmpty())
        << "intent lines are lines the journal can read";
}

// A record whose Trash address carries a host part ("file://otherhost/...") is looked for where every other
// look at the disk looks for it: the load keeps exactly what the next save writes.
TEST(PendingHistoryJournal, ARecordWithAHostInItsTrashAddressIsLookedAtOneWayByLoadAndSave) {
    QTemporaryDir root;
    const QString trashFiles = root.path() + "/Trash/files";
    ASSERT_TRUE(QDir().mkpath(trashFiles));
    QList<PurgeHistoryRecord> records;
    for (const QString& id : {QStringLiteral("1a"), QStringLiteral("1b")}) {
        PurgeHistoryRecord r = record(id);
        r.trashedURL = QUrl::fromLocalFile(trashFiles + "/" + id);
        r.trashedURL.setHost(QStringLiteral("otherhost"));
        records.append(r);
    }
    HomeFixture::writeBytes(trashFiles + "/1a", "x");  // 1b's item was emptied from the Trash
    leftBehindJournal(root.path(), records);

    const QList<PurgeHistoryRecord> loaded = PurgeHistoryStore::loadRecords(root.path());
    EXPECT_EQ(ids(loaded), (QStringList{"1a"}));
    ASSERT_EQ(PurgeHistoryStore::saveRecords(loaded, root.path()), 0);
    EXPECT_EQ(PurgeHistoryStore::loadRecords(root.path()), loaded);
}

TEST(PendingHistoryJournal, APipeAtTheJournalsPlaceNeitherHangsTheStartNorTakesRecords) {
    HomeFixture home;
    QDir().mkpath(home.dataHome() + "/Kestrale");
    const QString paths[] = {*PendingHistoryJournal::sharedPath(home.dataHome()),
                             home.dataHome() + "/Kestrale/purge-history.00000000-0000-0000-0000-000000000001.pending"};
    for (const QString& path : paths) ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // In a child with an alarm: the fault is a start that never returns.
    EXPECT_TRUE(runsToEndInChild(
        [&] {
            const bool nothingRead = PurgeHistoryStore::loadRecords(home.dataHome()).isEmpty();
            PendingHistoryJournal journal(home.dataHome());
            const bool written = journal.append(record("1a")) == 0;
            return nothingRead && written && PurgeHistoryStore::saveRecords({}, home.dataHome()) == 0;
        },
        10));
}

TEST(PendingHistoryJournal, AnyNumberOfJournalsIsTakenInWithinTheOpenFileLimit) {
    QTemporaryDir root;
    // Far more journals than a process may have files open; one record each, all of one batch, so that
    // the history keeps every one.
    constexpr int kJournals = 1500;
    for (int n = 0; n < kJournals; ++n) {
        PurgeHistoryRecord r = record("1a");
        r.id = "1-" + QString::number(n);
        leftBehindJournal(root.path(), {r});
    }
    // The usual limit of a desktop session, in a child: the test program keeps its own.
    const auto answer = ForkedChild::run([&]() -> QByteArray {
        rlimit limit{};
        if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return "no limit";
        limit.rlim_cur = std::min<rlim_t>(1024, limit.rlim_max);
        if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) return "no limit";
        const qsizetype loaded = PurgeHistoryStore::loadRecords(root.path()).size();
        const int saved = PurgeHistoryStore::saveRecords({}, root.path());
        return QByteArray::number(loaded) + " " + QByteArray::number(saved);
    });
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->toStdString(), std::to_string(kJournals) + " 0") << "records seen at the start, the save's error";
    EXPECT_EQ(PurgeHistoryStore::loadRecords(root.path()).size(), kJournals);
    EXPECT_FALSE(PendingHistoryJournal::leftBehind(root.path()));
}

TEST(PendingHistoryJournal, AJournalThatCannotBeOpenedIsReportedNotTakenForALiveWriter) {
    QTemporaryDir root(QDir::tempPath() + "/kestrale-journal-XXXXXX");
    ASSERT_TRUE(root.isValid());
    leftBehindJournal(root.path(), {record("1a")});
    const QString closed = leftBehindJournal(root.path(), {record("2a")});
    // A journal this user may not read. As root: the tree becomes an ordinary user's, this journal stays root's.
    if (::geteuid() == 0) {
        QStringList paths{root.path(), root.path() + "/Kestrale"};
        for (const QString& name : QDir(root.path() + "/Kestrale").entryList(QDir::Files)) {
            if (root.path() + "/Kestrale/" + name != closed) paths.append(root.path() + "/Kestrale/" + name);
        }
        for (const QString& path : paths) {
            const uid_t user = ForkedChild::kUnprivilegedUid;
            ASSERT_EQ(::chown(QFile::encodeName(path).constData(), user, user), 0) << path.toStdString();
        }
    }
    ASSERT_EQ(::chmod(QFile::encodeName(closed).constData(), 0), 0);
    const auto answer = ForkedChild::runAsUnprivileged([&]() -> QByteArray {
        PurgeHistoryStore::LoadedHistory loaded = PurgeHistoryStore::loadHistory(root.path());
        const int saved = PurgeHistoryStore::saveRecords(loaded.records, root.path(), &loaded.base);
        return ids(loaded.records).join(' ').toUtf8() + " | " + (loaded.journalsLeftBehind ? "left" : "none") + " " +
               QByteArray::number(loaded.journalError) + " | " + QByteArray::number(saved) + " | " +
               ids(PurgeHistoryStore::loadRecords(root.path())).join(' ').toUtf8();
    });
    ::chmod(QFile::encodeName(closed).constData(), 0600);
    ASSERT_TRUE(answer.has_value());
    // The save wrote the history: it succeeds, and only the load says a journal could not be read.
    EXPECT_EQ(answer->toStdString(), "1a | left " + std::to_string(EACCES) + " | 0 | 1a")
        << "loaded, whether a save must follow and the journal's error, the save's error, the history afterwards";
    EXPECT_TRUE(existsNoFollow(closed)) << "kept for a save that can read it";
    EXPECT_EQ(ids(PurgeHistoryStore::loadRecords(root.path())), (QStringList{"2a", "1a"}));
}
