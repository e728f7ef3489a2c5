#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "HomeFixture.h"
#include "TestFiles.h"
#include "clean/purge/PurgeWorker.h"
#include "platform/Paths.h"

namespace {

// The disk, with single steps made to fail on demand.
class ScriptedOps final : public PurgeFileOps {
public:
    explicit ScriptedOps(const PlatformTrash& trash) : real_(trash) {}

    bool failTrashMove = false;
    bool failPlainMove = false;
    bool failRemove = false;
    bool trashMoveReportsNothing = false;

    bool itemExists(const QString& path) override { return real_.itemExists(path); }
    Removal removeItem(const QString& path) override {
        return failRemove ? Removal{EACCES, 0} : real_.removeItem(path);
    }
    TrashMoveResult moveToTrash(const QString& path, Date deletionDate,
                                const PlatformTrash::BeforeMove& beforeMove) override {
        if (failTrashMove) return {std::nullopt, EIO};
        return real_.moveToTrash(path, deletionDate, beforeMove);
    }
    int createFolder(const QString& path) override { return real_.createFolder(path); }
    int moveItem(const QString& from, const QString& to) override {
        return failPlainMove ? EXDEV : real_.moveItem(from, to);
    }

private:
    SystemPurgeFileOps real_;
};

class PurgeWorkerTest : public ::testing::Test {
protected:
    HomeFixture home;
    PlatformTrash trash{home.dataHome()};
    QList<PurgeWorker::Progress> published;
    QList<qint64> pauses;

    PurgeWorker::Job job(const QList<PurgeItem>& items) const {
        PurgeWorker::Job j;
        j.items = items;
        j.label = QStringLiteral("cache items");
        j.rules.trashDir = trash.trashDir();
        j.rules.homeFolders = {home.home()};
        j.trashFilesDir = trash.filesDir();
        j.batchID = QUuid::createUuid();
        return j;
    }

    PurgeWorker::Hooks hooks() {
        PurgeWorker::Hooks h;
        h.publish = [this](const PurgeWorker::Progress& p) { published.append(p); };
        h.pause = [this](qint64 ns) { pauses.append(ns); };
        h.now = [] { return Date::fromUnixSeconds(1'700'000'000.75); };
        return h;
    }

    PurgeItem item(const QString& relative, qint64 size) const {
        return PurgeItem{QUrl::fromLocalFile(home.path(relative)), size, Paths::lastPathComponent(relative)};
    }
};

}  // namespace

TEST_F(PurgeWorkerTest, MovesEachItemToTheTrashAndRecordsItInBatchOrder) {
    home.writeFile(QStringLiteral("Library/Caches/a/blob"), 9000);
    home.writeFile(QStringLiteral("Downloads/b.zip"), 5000);
    const auto j = job({item(QStringLiteral("Library/Caches/a"), 12288), item(QStringLiteral("Downloads/b.zip"), 8192)});
    SystemPurgeFileOps ops(trash);

    const auto outcome = PurgeWorker::run(j, ops, hooks());

    EXPECT_EQ(outcome.cleanedCount, 2);
    EXPECT_EQ(outcome.skippedCount, 0);
    EXPECT_EQ(outcome.freedBytes, 12288 + 8192);
    EXPECT_EQ(outcome.cleanedPaths, (QSet<QString>{home.path(QStringLiteral("Library/Caches/a")),
                                                   home.path(QStringLiteral("Downloads/b.zip"))}));
    ASSERT_EQ(outcome.records.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const PurgeHistoryRecord& r = outcome.records[i];
        EXPECT_EQ(r.batchID, j.batchID);
        EXPECT_EQ(r.originalURL, j.items[i].url);
        EXPECT_EQ(r.name, j.items[i].name);
        EXPECT_EQ(r.sizeBytes, j.items[i].sizeBytes);
        EXPECT_EQ(r.categoryLabel, QStringLiteral("cache items"));
        EXPECT_EQ(r.id, r.id.toUpper());
        EXPECT_TRUE(existsNoFollow(r.trashedURL.path())) << r.trashedURL.path().toStdString();
        EXPECT_TRUE(trash.contains(r.trashedURL.path()));
        EXPECT_FALSE(existsNoFollow(r.originalURL.path()));
        EXPECT_TRUE(existsNoFollow(trash.infoDir() + u'/' + Paths::lastPathComponent(r.trashedURL.path()) +
                           QStringLiteral(".trashinfo")));
    }
    EXPECT_NE(outcome.records[0].id, outcome.records[1].id);
    EXPECT_EQ(published, (QList<PurgeWorker::Progress>{{QStringLiteral("a"), 1, 0.5, 12288},
                                                       {QStringLiteral("b.zip"), 2, 1.0, 12288 + 8192}}));
    EXPECT_EQ(pauses, (QList<qint64>{35'000'000, 35'000'000}));
}

TEST_F(PurgeWorkerTest, EachRecordIsHandedOnBeforeTheNextItemIsTouched) {
    home.writeFile(QStringLiteral("Downloads/a"), 10);
    home.writeFile(QStringLiteral("Downloads/b"), 10);
    home.writeFile(QStringLiteral("Downloads/c"), 10);
    const auto j = job({item(QStringLiteral("Downloads/a"), 1), item(QStringLiteral("Downloads/b"), 1),
                        item(QStringLiteral("Downloads/c"), 1)});
    SystemPurgeFileOps ops(trash);
    QList<PurgeHistoryRecord> handed;
    auto h = hooks();
    h.recorded = [&](const PurgeHistoryRecord& record) {
        // Its own item is in the Trash already; the next one has not been moved yet.
        EXPECT_TRUE(existsNoFollow(record.trashedURL.path()));
        if (handed.size() < 2) EXPECT_TRUE(existsNoFollow(j.items[handed.size() + 1].url.path()));
        EXPECT_EQ(published.size(), handed.size());
        handed.append(record);
    };

    const auto outcome = PurgeWorker::run(j, ops, h);
    EXPECT_EQ(handed, outcome.records);
    EXPECT_EQ(handed.size(), 3);
}

TEST_F(PurgeWorkerTest, DeletesForGoodWhenTheTrashIsOffOrTheItemIsTemporary) {
    home.writeFile(QStringLiteral("Library/Caches/a/blob"), 9000);
    home.writeFile(QStringLiteral("tmp/scratch.log"), 100);
    struct Case {
        bool trashOn;
        QStringList temporaryPrefixes;
        QString relative;
    };
    const Case cases[] = {
        {false, {}, QStringLiteral("Library/Caches/a")},
        {true, {home.path(QStringLiteral("tmp")) + u'/'}, QStringLiteral("tmp/scratch.log")},
    };
    for (const Case& c : cases) {
        auto j = job({item(c.relative, 4096)});
        j.moveToTrash = c.trashOn;
        j.temporaryPrefixes = c.temporaryPrefixes;
        SystemPurgeFileOps ops(trash);
        const auto outcome = PurgeWorker::run(j, ops, hooks());
        EXPECT_EQ(outcome.cleanedCount, 1) << c.relative.toStdString();
        EXPECT_EQ(outcome.deletedCount, 1) << "counted apart from the moved items";
        EXPECT_EQ(outcome.freedBytes, 4096);
        EXPECT_TRUE(outcome.records.isEmpty());
        EXPECT_FALSE(existsNoFollow(home.path(c.relative)));
        EXPECT_TRUE(trash.entries().isEmpty());
    }
}

TEST_F(PurgeWorkerTest, RemovalNeverFollowsALinkOutOfTheItem) {
    home.writeFile(QStringLiteral("Documents/keep/precious.txt"), 3000);
    home.mkdir(QStringLiteral("Library/Caches/c"));
    home.symlink(home.path(QStringLiteral("Documents/keep")), QStringLiteral("Library/Caches/c/link-to-keep"));
    home.symlink(home.path(QStringLiteral("Documents/keep")), QStringLiteral("Library/Caches/top-link"));
    home.symlink(home.path(QStringLiteral("nowhere")), QStringLiteral("Library/Caches/dangling"));
    for (bool trashOn : {false, true}) {
        auto j = job({item(QStringLiteral("Library/Caches/c"), 0), item(QStringLiteral("Library/Caches/top-link"), 0),
                      item(QStringLiteral("Library/Caches/dangling"), 0)});
        j.moveToTrash = trashOn;
        SystemPurgeFileOps ops(trash);
        const auto outcome = PurgeWorker::run(j, ops, hooks());
        EXPECT_EQ(outcome.cleanedCount, 3);
        EXPECT_FALSE(existsNoFollow(home.path(QStringLiteral("Library/Caches/dangling")))) << "a dangling link is removed";
        EXPECT_TRUE(QFileInfo::exists(home.path(QStringLiteral("Documents/keep/precious.txt"))));
        EXPECT_EQ(outcome.records.size(), trashOn ? 3 : 0);
        // Put the three back for the second round.
        home.mkdir(QStringLiteral("Library/Caches/c"));
        home.symlink(home.path(QStringLiteral("Documents/keep")), QStringLiteral("Library/Caches/c/link-to-keep"));
        home.symlink(home.path(QStringLiteral("Documents/keep")), QStringLiteral("Library/Caches/top-link"));
        home.symlink(home.path(QStringLiteral("nowhere")), QStringLiteral("Library/Caches/dangling"));
    }
}

TEST_F(PurgeWorkerTest, AGoneItemCountsAsCleanedWithNothingFreed) {
    home.writeFile(QStringLiteral("Library/Caches/outer/inner.bin"), 5000);
    // The inner item goes with its folder: counted once in bytes, no second record.
    const auto j = job({item(QStringLiteral("Library/Caches/outer"), 8192),
                        item(QStringLiteral("Library/Caches/outer/inner.bin"), 8192),
                        item(QStringLiteral("Library/Caches/never-there"), 700)});
    SystemPurgeFileOps ops(trash);
    const auto outcome = PurgeWorker::run(j, ops, hooks());
    EXPECT_EQ(outcome.cleanedCount, 3);
    EXPECT_EQ(outcome.freedBytes, 8192);
    EXPECT_EQ(outcome.records.size(), 1);
    EXPECT_EQ(outcome.cleanedPaths.size(), 3);
    EXPECT_EQ(published.size(), 3);
}

TEST_F(PurgeWorkerTest, ANegativeSizeFreesNothingAndIsRecordedAsZero) {
    home.writeFile(QStringLiteral("Downloads/odd.bin"), 10);
    const auto j = job({item(QStringLiteral("Downloads/odd.bin"), -42)});
    SystemPurgeFileOps ops(trash);
    const auto outcome = PurgeWorker::run(j, ops, hooks());
    EXPECT_EQ(outcome.freedBytes, 0);
    ASSERT_EQ(outcome.records.size(), 1);
    EXPECT_EQ(outcome.records[0].sizeBytes, 0);
}

TEST_F(PurgeWorkerTest, AFailedTrashMoveFallsBackToAPlainMoveElseTheItemIsSkipped) {
    struct Case {
        bool plainMoveFails;
        bool cleaned;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        home.writeFile(QStringLiteral("Downloads/x.dmg"), 5000);
        home.writeFile(QStringLiteral("Downloads/first.txt"), 10);
        published.clear();
        auto j = job({item(QStringLiteral("Library/Caches/none"), 1), item(QStringLiteral("Downloads/x.dmg"), 8192)});
        ScriptedOps ops(trash);
        ops.failTrashMove = true;
        ops.failPlainMove = c.plainMoveFails;
        const auto outcome = PurgeWorker::run(j, ops, hooks());

        EXPECT_EQ(outcome.cleanedCount, c.cleaned ? 2 : 1);
        EXPECT_EQ(outcome.skippedCount, c.cleaned ? 0 : 1);
        EXPECT_EQ(outcome.freedBytes, c.cleaned ? 8192 : 0);
        EXPECT_EQ(published.size(), 2) << "a failed item still shows its progress";
        EXPECT_EQ(existsNoFollow(home.path(QStringLiteral("Downloads/x.dmg"))), !c.cleaned);
        if (c.cleaned) {
            ASSERT_EQ(outcome.records.size(), 1);
            const QString expected = trash.filesDir() + QStringLiteral("/KR-1700000000-1-x.dmg");
            EXPECT_EQ(outcome.records[0].trashedURL.path(), expected);
            EXPECT_TRUE(existsNoFollow(expected));
        } else {
            EXPECT_TRUE(outcome.records.isEmpty());
            EXPECT_FALSE(outcome.cleanedPaths.contains(home.path(QStringLiteral("Downloads/x.dmg"))));
        }
    }
}

TEST_F(PurgeWorkerTest, AFailedDeleteIsSkippedAndNotCountedAsFreed) {
    home.writeFile(QStringLiteral("Library/Caches/a/blob"), 9000);
    auto j = job({item(QStringLiteral("Library/Caches/a"), 12288)});
    j.moveToTrash = false;
    ScriptedOps ops(trash);
    ops.failRemove = true;
    const auto outcome = PurgeWorker::run(j, ops, hooks());
    EXPECT_EQ(outcome.cleanedCount, 0);
    EXPECT_EQ(outcome.skippedCount, 1);
    EXPECT_EQ(outcome.freedBytes, 0);
    EXPECT_TRUE(outcome.cleanedPaths.isEmpty());
}

TEST_F(PurgeWorkerTest, AnItemOnAnotherFileSystemWithoutAUsableTrashIsSkippedAndLeftInPlace) {
    QTemporaryDir elsewhere(QStringLiteral("/dev/shm/kestrale-purge-XXXXXX"));
    if (!elsewhere.isValid() || !onAnotherDevice(elsewhere.path(), home.root())) {
        GTEST_SKIP() << "no second file system to test with";
    }
    const QString path = elsewhere.path() + QStringLiteral("/big.iso");
    HomeFixture::writeBytes(path, QByteArray(5000, 'z'));
    const auto j = job({PurgeItem{QUrl::fromLocalFile(path), 8192, QStringLiteral("big.iso")}});
    // Its volume's top directory is gone: no Trash can be made there, and the home Trash is out of reach.
    const QString missingTop = elsewhere.path() + QStringLiteral("/no-such-top");
    SystemPurgeFileOps ops(trash.withTopDirLookup([missingTop](const QString&) { return std::optional(missingTop); }));
    const auto outcome = PurgeWorker::run(j, ops, hooks());
    EXPECT_EQ(outcome.skippedCount, 1);
    EXPECT_TRUE(outcome.records.isEmpty());
    EXPECT_TRUE(existsNoFollow(path));
    EXPECT_TRUE(trash.entries().isEmpty());
}

TEST_F(PurgeWorkerTest, SkippedItemsGetNoProgressNoPauseAndBusyAppsAreNamedOnce) {
    home.writeFile(QStringLiteral("Library/Developer/Xcode/DerivedData/a"), 10);
    home.writeFile(QStringLiteral("Library/Developer/Xcode/Archives/b"), 10);
    home.writeFile(QStringLiteral("Library/Caches/Google/Chrome/c"), 10);
    home.writeFile(QStringLiteral("Docs/kept.txt"), 10);
    home.writeFile(QStringLiteral("Docs/copy.txt"), 10);
    auto j = job({item(QStringLiteral("Library/Developer/Xcode/DerivedData"), 1),
                  item(QStringLiteral("Library/Developer/Xcode/Archives"), 1),
                  item(QStringLiteral("Library/Caches/Google/Chrome"), 1), item(QStringLiteral("Docs/kept.txt"), 1),
                  item(QStringLiteral("Docs/copy.txt"), 4096)});
    j.rules.lockedOriginalPaths = {home.path(QStringLiteral("Docs/kept.txt"))};
    j.rules.running.appNamesLower = {QStringLiteral("xcode"), QStringLiteral("google chrome")};
    j.rules.running.bundleIDs = {QStringLiteral("com.google.Chrome"), QStringLiteral("com.google.chrome")};
    SystemPurgeFileOps ops(trash);
    const auto outcome = PurgeWorker::run(j, ops, hooks());

    EXPECT_EQ(outcome.skippedCount, 4);
    EXPECT_EQ(outcome.cleanedCount, 1);
    EXPECT_EQ(outcome.busyApplications, (QStringList{QStringLiteral("Google Chrome"), QStringLiteral("Xcode")}));
    EXPECT_EQ(published, (QList<PurgeWorker::Progress>{{QStringLiteral("copy.txt"), 5, 1.0, 4096}}));
    EXPECT_EQ(pauses.size(), 1);
    EXPECT_TRUE(existsNoFollow(home.path(QStringLiteral("Docs/kept.txt"))));
    EXPECT_TRUE(existsNoFollow(home.path(QStringLiteral("Library/Developer/Xcode/DerivedData/a"))));
}

// An application is left whole while any of its places is busy, also one this purge does not take (a
// slimming takes only caches): none of its parts moves, the other items do, and the banner names the
// application when it is itself what runs, else what holds its folder.
TEST_F(PurgeWorkerTest, AnApplicationWithABusyPlaceIsLeftWhole) {
    const QString program = home.path(QStringLiteral("bin/Office.AppImage"));
    home.writeFile(QStringLiteral("bin/Office.AppImage"), 10);
    home.writeFile(QStringLiteral(".cache/Office/blob"), 10);
    home.writeFile(QStringLiteral(".config/Microsoft/Microsoft Teams/state"), 10);
    home.writeFile(QStringLiteral("Docs/other.bin"), 10);
    const QList<QUrl> places{QUrl::fromLocalFile(program), QUrl::fromLocalFile(home.path(QStringLiteral(".cache/Office"))),
                             QUrl::fromLocalFile(home.path(QStringLiteral(".config/Microsoft")))};
    PurgeItem cache = item(QStringLiteral(".cache/Office"), 1);
    PurgeItem data = item(QStringLiteral(".config/Microsoft"), 1);
    for (PurgeItem* part : {&cache, &data}) {
        part->applicationId = program;
        part->applicationName = QStringLiteral("Office");
        part->applicationPlaces = places;
    }
    const struct {
        const char* what;
        QList<PurgeItem> items;  // besides the other file
        RunningAppGuard::RunningAppsSnapshot running;
        const char* named;
    } cases[] = {
        {"its program runs: the slimming takes nothing of it", {cache},
         RunningAppGuard::snapshotOf({RunningProcess{1, "AppRun", "/tmp/.mount_Off/AppRun", {}, program}}), "Office"},
        {"another application holds its data folder", {cache, data},
         RunningAppGuard::snapshotOf({RunningProcess{1, "teams", "/usr/bin/teams"}}), "Microsoft Teams"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto j = job(c.items + QList<PurgeItem>{item(QStringLiteral("Docs/other.bin"), 1)});
        j.rules.running = c.running;
        j.rules.desktopHomes = {XdgHomes::defaultsFor(home.home())};
        SystemPurgeFileOps ops(trash);
        const auto outcome = PurgeWorker::run(PurgeWorker::Job(j), ops, hooks());
        EXPECT_EQ(outcome.cleanedCount, 1);
        EXPECT_EQ(outcome.busyApplications, QStringList{QString::fromUtf8(c.named)});
        EXPECT_TRUE(existsNoFollow(home.path(QStringLiteral(".cache/Office/blob"))));
        EXPECT_TRUE(existsNoFollow(home.path(QStringLiteral(".config/Microsoft/Microsoft Teams/state"))));
        EXPECT_FALSE(existsNoFollow(home.path(QStringLiteral("Docs/other.bin"))));
        home.writeFile(QStringLiteral("Docs/other.bin"), 10);
    }
}

TEST_F(PurgeWorkerTest, ProtectedFoldersSurviveWhateverTheBatchHolds) {
    home.writeFile(QStringLiteral("Documents/a.txt"), 10);
    home.writeFile(QStringLiteral("Documents/b.txt"), 10);
    SystemPurgeFileOps ops(trash);
    trash.moveToTrash(home.path(QStringLiteral("Documents/b.txt")));
    for (bool trashOn : {true, false}) {
        auto j = job({PurgeItem{QUrl::fromLocalFile(home.home()), 1, QStringLiteral("home")},
                      PurgeItem{QUrl::fromLocalFile(home.root()), 1, QStringLiteral("above")},
                      PurgeItem{QUrl::fromLocalFile(QStringLiteral("/")), 1, QStringLiteral("root")},
                      PurgeItem{QUrl::fromLocalFile(trash.trashDir()), 1, QStringLiteral("Trash")},
                      PurgeItem{QUrl::fromLocalFile(trash.filesDir()), 1, QStringLiteral("files")},
                      PurgeItem{QUrl::fromLocalFile(home.dataHome()), 1, QStringLiteral("data home")}});
        j.moveToTrash = trashOn;
        const auto outcome = PurgeWorker::run(j, ops, hooks());
        EXPECT_EQ(outcome.skippedCount, 6);
        EXPECT_EQ(outcome.cleanedCount, 0);
        EXPECT_TRUE(existsNoFollow(home.path(QStringLiteral("Documents/a.txt"))));
        EXPECT_EQ(trash.entries().size(), 1);
    }
    EXPECT_TRUE(published.isEmpty());
}

TEST_F(PurgeWorkerTest, ProgressAfterTheLastProcessedItemIsItsShareOfTheBatch) {
    home.writeFile(QStringLiteral("Downloads/a"), 10);
    home.writeFile(QStringLiteral("Docs/kept.txt"), 10);
    auto j = job({item(QStringLiteral("Downloads/a"), 1), item(QStringLiteral("Docs/kept.txt"), 1)});
    j.rules.lockedOriginalPaths = {home.path(QStringLiteral("Docs/kept.txt"))};
    SystemPurgeFileOps ops(trash);
    PurgeWorker::run(j, ops, hooks());
    ASSERT_EQ(published.size(), 1);
    EXPECT_DOUBLE_EQ(published.last().progress, 0.5);
}

TEST(PurgeWorkerNames, FallbackNameCarriesTimeIndexAndName) {
    EXPECT_EQ(PurgeWorker::fallbackName(1700000000, 0, QStringLiteral("a b.txt")), QStringLiteral("KR-1700000000-0-a b.txt"));
    EXPECT_EQ(PurgeWorker::fallbackName(5, 12, QStringLiteral("x")), QStringLiteral("KR-5-12-x"));
}

TEST_F(PurgeWorkerTest, AFallbackMoveWaitsForItsRecordAndIsSkippedWhenItCannotBeWritten) {
    struct Case {
        int intendError;
        bool moved;
    };
    for (const Case c : {Case{0, true}, Case{ENOSPC, false}}) {
        const QString path = home.writeFile(QStringLiteral("Downloads/x.dmg"), 5000);
        auto j = job({item(QStringLiteral("Downloads/x.dmg"), 8192)});
        ScriptedOps ops(trash);
        ops.failTrashMove = true;
        auto h = hooks();
        QList<PurgeHistoryRecord> intended;
        h.intend = [&](const PurgeHistoryRecord& record) {
            EXPECT_TRUE(existsNoFollow(path)) << "the record comes before the move";
            intended.append(record);
            return c.intendError;
        };
        const auto outcome = PurgeWorker::run(j, ops, h);

        ASSERT_EQ(intended.size(), 1);
        EXPECT_EQ(intended[0].trashedURL.path(), trash.filesDir() + QStringLiteral("/KR-1700000000-0-x.dmg"));
        EXPECT_EQ(existsNoFollow(path), !c.moved);
        EXPECT_EQ(outcome.cleanedCount, c.moved ? 1 : 0);
        EXPECT_EQ(outcome.skippedCount, c.moved ? 0 : 1);
        EXPECT_EQ(outcome.unrecordedCount, c.moved ? 0 : 1);
        EXPECT_EQ(outcome.records, c.moved ? intended : QList<PurgeHistoryRecord>{});
    }
}

// Only the move that leaves no .trashinfo behind must wait for its record to reach the disk; the regular
// move's record goes to the hook that does not wait, written before the item leaves all the same.
TEST_F(PurgeWorkerTest, OnlyTheFallbackMoveWaitsForItsRecordToReachTheDisk) {
    struct Case {
        const char* name;
        bool failTrashMove;
        int flushedRecords;
        int unflushedRecords;
    };
    for (const Case c : {Case{"regular move", false, 0, 1}, Case{"fallback move", true, 1, 0}}) {
        const QString path = home.writeFile(QStringLiteral("Downloads/x.dmg"), 5000);
        ScriptedOps ops(trash);
        ops.failTrashMove = c.failTrashMove;
        auto h = hooks();
        int flushed = 0, unflushed = 0;
        h.intend = [&](const PurgeHistoryRecord&) {
            EXPECT_TRUE(existsNoFollow(path)) << c.name << ": the record comes before the move";
            ++flushed;
            return 0;
        };
        h.intendBesideTrashInfo = [&](const PurgeHistoryRecord& record) {
            EXPECT_TRUE(existsNoFollow(path)) << c.name << ": the record comes before the move";
            EXPECT_TRUE(record.trashedURL.isValid()) << c.name;
            ++unflushed;
        };
        const auto outcome = PurgeWorker::run(job({item(QStringLiteral("Downloads/x.dmg"), 8192)}), ops, h);

        EXPECT_EQ(outcome.cleanedCount, 1) << c.name;
        EXPECT_FALSE(existsNoFollow(path)) << c.name;
        EXPECT_EQ(flushed, c.flushedRecords) << c.name;
        EXPECT_EQ(unflushed, c.unflushedRecords) << c.name;
    }
}
