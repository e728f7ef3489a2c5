#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QThread>
#include <QUuid>

#include "CleaningHarness.h"
#include "ForkedChild.h"
#include "LanguageScope.h"
#include "platform/Paths.h"
#include "core/history/PurgeHistoryStore.h"
#include "core/history/PendingHistoryJournal.h"
#include "ScannerTestAccess.h"
#include "ScriptedPhases.h"

namespace {

using ScannerTest::CleaningHarness;

DuplicateFileGroup groupKeeping(const QString& keptPath, const QString& copyPath) {
    DuplicateFileMember kept;
    kept.url = QUrl::fromLocalFile(keptPath);
    kept.id = keptPath;
    kept.isLockedOriginal = true;
    DuplicateFileMember copy;
    copy.url = QUrl::fromLocalFile(copyPath);
    copy.id = copyPath;
    copy.isSelectedForDelete = true;
    DuplicateFileGroup group;
    group.id = QStringLiteral("dup-1");
    group.members = {kept, copy};
    return group;
}

}  // namespace

TEST(ScannerPurge, MovesTheBatchToTheTrashAndRecordsIt) {
    CleaningHarness h;
    h.home.writeFile(QStringLiteral("Library/Caches/a/blob"), 5000);
    h.home.writeFile(QStringLiteral("Library/Caches/b.bin"), 3000);
    ScannerTestAccess(*h.scanner).setSessionTotalFreedBytes(100);
    QList<double> progress;
    QObject::connect(h.scanner.get(), &StorageScanner::purgeProgressChanged,
                     [&] { progress.append(h.scanner->purgeProgress()); });

    const auto cleaned = h.purge({h.item(QStringLiteral("Library/Caches/a"), 8192), h.item(QStringLiteral("Library/Caches/b.bin"), 4096)});

    ASSERT_TRUE(cleaned.has_value());
    EXPECT_EQ(*cleaned, (QSet<QString>{h.home.path(QStringLiteral("Library/Caches/a")), h.home.path(QStringLiteral("Library/Caches/b.bin"))}));
    EXPECT_FALSE(h.exists(QStringLiteral("Library/Caches/a")));
    EXPECT_EQ(h.scanner->lastPurgeBanner(), QStringLiteral("Moved 2 cache items to Trash · Freed 12 KB"));
    ASSERT_TRUE(h.scanner->lastCleaningBanner().has_value());
    EXPECT_EQ(h.scanner->lastCleaningBanner()->kind, CleaningBanner::Kind::purge);
    EXPECT_EQ(h.scanner->lastCleaningBanner()->bytes, 12288);
    EXPECT_EQ(h.scanner->lastFreedBytes(), 12288);
    EXPECT_EQ(h.scanner->lastSkippedCount(), 0);
    EXPECT_EQ(h.scanner->sessionTotalFreedBytes(), 100 + 12288);
    EXPECT_EQ(h.scanner->overview().volumeName, QStringLiteral("Fixture"));
    EXPECT_EQ(h.scanner->purgeProcessedCount(), 2);
    EXPECT_DOUBLE_EQ(h.scanner->purgeProgress(), 1.0);
    // A figure overtaken before the window could show it may be left out; the order never goes back.
    EXPECT_TRUE(progress.contains(0.08));
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.last(), 1.0);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(h.sounds, QStringList{QStringLiteral("Glass")});

    const auto records = h.scanner->recentPurgeRecords();
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0].name, QStringLiteral("a"));
    EXPECT_EQ(records[1].name, QStringLiteral("b.bin"));
    EXPECT_EQ(records[0].batchID, records[1].batchID);
    EXPECT_EQ(PurgeHistoryStore::loadRecords(h.home.dataHome()), records);
}

TEST(ScannerPurge, NewBatchesGoInFrontOfTheHistory) {
    CleaningHarness h;
    h.home.writeFile(QStringLiteral("Downloads/one"), 10);
    h.home.writeFile(QStringLiteral("Downloads/two"), 10);
    h.purge({h.item(QStringLiteral("Downloads/one"), 1)});
    h.purge({h.item(QStringLiteral("Downloads/two"), 1)});
    const auto records = h.scanner->recentPurgeRecords();
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0].name, QStringLiteral("two"));
    EXPECT_NE(records[0].batchID, records[1].batchID);
}

TEST(ScannerPurge, PermanentDeleteLeavesTheTrashAndHistoryAlone) {
    CleaningHarness h;
    h.home.writeFile(QStringLiteral("Library/Caches/a/blob"), 5000);
    h.scanner->setMoveToTrashByDefault(false);
    const auto cleaned = h.purge({h.item(QStringLiteral("Library/Caches/a"), 8192)});
    ASSERT_TRUE(cleaned.has_value());
    EXPECT_FALSE(h.exists(QStringLiteral("Library/Caches/a")));
    EXPECT_TRUE(PlatformTrash(h.home.dataHome()).entries().isEmpty());
    EXPECT_TRUE(h.scanner->recentPurgeRecords().isEmpty());
    // One item cleaned: the banner names it.
    EXPECT_EQ(h.scanner->lastPurgeBanner(), QStringLiteral("Permanently Deleted \"a\" · Freed 8 KB"));
}

TEST(ScannerPurge, SkipsKeptOriginalsTrashContentsAndDockerData) {
    CleaningHarness h;
    const QString kept = h.home.writeFile(QStringLiteral("Documents/kept.txt"), 100);
    const QString copy = h.home.writeFile(QStringLiteral("Downloads/kept.txt"), 100);
    h.home.writeFile(QStringLiteral("Library/Containers/com.docker.docker/Data/x"), 100);
    h.home.writeFile(QStringLiteral("VMs/Docker.raw"), 100);
    ScannerTestAccess(*h.scanner).setDuplicateGroups({groupKeeping(kept, copy)});
    PlatformTrash trash(h.home.dataHome());
    h.home.writeFile(QStringLiteral("Downloads/old"), 10);
    const QString inTrash = *trash.moveToTrash(h.home.path(QStringLiteral("Downloads/old"))).landedPath;

    const auto cleaned = h.purge({h.item(QStringLiteral("Documents/kept.txt"), 4096),
                                  PurgeItem{QUrl::fromLocalFile(inTrash), 4096, QStringLiteral("old")},
                                  h.item(QStringLiteral("Library/Containers/com.docker.docker"), 4096),
                                  h.item(QStringLiteral("VMs/Docker.raw"), 4096)});

    ASSERT_TRUE(cleaned.has_value());
    EXPECT_TRUE(cleaned->isEmpty());
    EXPECT_TRUE(h.exists(QStringLiteral("Documents/kept.txt")));
    EXPECT_TRUE(h.exists(QStringLiteral("VMs/Docker.raw")));
    EXPECT_EQ(h.scanner->lastSkippedCount(), 4);
    EXPECT_DOUBLE_EQ(h.scanner->purgeProgress(), 0.08) << "skipped items publish no progress";
    EXPECT_EQ(h.sounds, QStringList{QStringLiteral("Funk")});
    EXPECT_EQ(h.scanner->lastPurgeBanner(),
              QStringLiteral("Nothing was moved to Trash: a protected place or a kept copy (4 items)"));
    EXPECT_EQ(h.scanner->lastCleaningBanner()->category(), CleaningBanner::Category::failure);
    EXPECT_TRUE(h.scanner->recentPurgeRecords().isEmpty());
}

// The one item that went, not one that was passed over, is the item a one-item banner names.
TEST(ScannerPurge, ABannerOfOneCleanedItemNamesTheItemThatWent) {
    CleaningHarness h;
    const QString kept = h.home.writeFile(QStringLiteral("Documents/kept.txt"), 100);
    const QString copy = h.home.writeFile(QStringLiteral("Downloads/kept.txt"), 100);
    h.home.writeFile(QStringLiteral("Downloads/notes.txt"), 100);
    ScannerTestAccess(*h.scanner).setDuplicateGroups({groupKeeping(kept, copy)});
    h.purge({h.item(QStringLiteral("Documents/kept.txt"), 4096), h.item(QStringLiteral("Downloads/notes.txt"), 4096)});
    EXPECT_EQ(h.scanner->lastPurgeBanner(), QStringLiteral("Moved \"notes.txt\" to Trash · Freed 4 KB (1 busy/protected skipped)"));
    ASSERT_TRUE(h.scanner->lastCleaningBanner().has_value());
    EXPECT_EQ(h.scanner->lastCleaningBanner()->name, QStringLiteral("notes.txt"));
}

TEST(ScannerPurge, AFolderHoldingAKeptOriginalIsSkippedWhileTheKeptCopyIsInIt) {
    const struct {
        const char* name;
        int change;  // 0 nothing; 1 the kept copy was moved out on disk; 2 the copy outside is kept instead
        bool folderGoes;
    } cases[] = {{"kept copy inside", 0, false}, {"kept copy moved away", 1, true}, {"other copy kept", 2, true}};
    for (const auto& c : cases) {
        CleaningHarness h;
        const QString kept = h.home.writeFile(QStringLiteral("Library/Caches/app/keep.bin"), 100);
        const QString copy = h.home.writeFile(QStringLiteral("Downloads/keep.bin"), 100);
        h.home.writeFile(QStringLiteral("Library/Caches/app/blob"), 100);
        ScannerTestAccess(*h.scanner).setDuplicateGroups({groupKeeping(kept, copy)});
        if (c.change == 1) ASSERT_TRUE(QFile::rename(kept, h.home.path(QStringLiteral("Documents/keep.bin"))));
        if (c.change == 2) h.scanner->swapDuplicateLockedOriginal(QStringLiteral("dup-1"), copy);

        const auto cleaned = h.purge({h.item(QStringLiteral("Library/Caches/app"), 8192)});

        ASSERT_TRUE(cleaned.has_value()) << c.name;
        EXPECT_EQ(h.exists(QStringLiteral("Library/Caches/app")), !c.folderGoes) << c.name;
        EXPECT_EQ(cleaned->size(), c.folderGoes ? 1 : 0) << c.name;
        EXPECT_EQ(h.scanner->lastSkippedCount(), c.folderGoes ? 0 : 1) << c.name;
        if (!c.folderGoes) {
            EXPECT_TRUE(h.exists(QStringLiteral("Library/Caches/app/keep.bin")));
            EXPECT_EQ(h.scanner->lastPurgeBanner(),
                      QStringLiteral("Could not move \"app\" to Trash: a protected place or a kept copy"));
        }
    }
}

TEST(ScannerPurge, AHistoryThatCannotBeWrittenIsReportedAndSavedLater) {
    CleaningHarness h;
    h.home.writeFile(QStringLiteral("Downloads/one"), 10);
    h.home.writeFile(QStringLiteral("Downloads/two"), 10);
    // A file where the history's folder belongs: every write there fails, for any user.
    const QString folder = h.home.dataHome() + QStringLiteral("/Kestrale");
    ASSERT_TRUE(QDir(folder).removeRecursively());
    HomeFixture::writeBytes(folder, "in the way");

    h.purge({h.item(QStringLiteral("Downloads/one"), 4096)});
    ASSERT_TRUE(h.scanner->lastCleaningBanner().has_value());
    EXPECT_EQ(h.scanner->lastCleaningBanner()->kind, CleaningBanner::Kind::purgeHistoryNotSaved);
    EXPECT_EQ(h.scanner->lastPurgeBanner(), QStringLiteral("Moved \"one\" to Trash · Freed 4 KB · Could not save the undo record"));
    ASSERT_EQ(h.scanner->recentPurgeRecords().size(), 1) << "the record stays for the next save";

    ASSERT_TRUE(QFile::remove(folder));
    h.purge({h.item(QStringLiteral("Downloads/two"), 4096)});
    EXPECT_EQ(h.scanner->lastCleaningBanner()->kind, CleaningBanner::Kind::purge);
    const auto stored = PurgeHistoryStore::loadRecords(h.home.dataHome());
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored, h.scanner->recentPurgeRecords());
    EXPECT_FALSE(PendingHistoryJournal::leftBehind(h.home.dataHome()));
}

// A journal left behind that this user can never open (mode 000, another owner): every purge still
// writes the history, so none may say that its undo record was not saved; the journal is said once, at
// the start, and left as it is.
TEST(ScannerPurge, AJournalThatCannotBeReadIsSaidOnceAndFailsNoSave) {
    CleaningHarness h;
    const QStringList names{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")};
    for (const QString& name : names) h.home.writeFile(QStringLiteral("Downloads/") + name, 10);
    const QString closed = h.home.dataHome() + QStringLiteral("/Kestrale/purge-history.") +
                           QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".pending");
    HomeFixture::writeBytes(closed, "{}\n");
    // As root the tree becomes an ordinary user's; the journal stays root's.
    if (::geteuid() == 0) {
        const uid_t user = ForkedChild::kUnprivilegedUid;
        QDirIterator tree(h.home.root(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                          QDirIterator::Subdirectories);
        ASSERT_EQ(::lchown(QFile::encodeName(h.home.root()).constData(), user, user), 0);
        while (tree.hasNext()) {
            const QString path = tree.next();
            if (path != closed) ASSERT_EQ(::lchown(QFile::encodeName(path).constData(), user, user), 0) << path.toStdString();
        }
    }
    ASSERT_EQ(::chmod(QFile::encodeName(closed).constData(), 0), 0);

    const auto answer = ForkedChild::runAsUnprivileged([&]() -> QByteArray {
        h.rebuild();
        const auto atStart = h.scanner->lastCleaningBanner();
        QByteArray seen = atStart && atStart->category() == CleaningBanner::Category::failure ? "said" : "not said";
        for (const QString& name : names) {
            h.purge({h.item(QStringLiteral("Downloads/") + name, 4096)});
            seen += " | " + h.scanner->lastPurgeBanner().value_or(QString()).toUtf8();
        }
        return seen + " | " + QByteArray::number(PurgeHistoryStore::loadRecords(h.home.dataHome()).size()) + " recorded";
    });
    ::chmod(QFile::encodeName(closed).constData(), 0600);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->toStdString(),
              "said | Moved \"one\" to Trash · Freed 4 KB | Moved \"two\" to Trash · Freed 4 KB"
              " | Moved \"three\" to Trash · Freed 4 KB | 3 recorded")
        << "the start's report, each purge's banner, the history afterwards";
    EXPECT_TRUE(QFile::exists(closed)) << "left as it is";
}

TEST(ScannerPurge, FilesOfARunningApplicationAreLeftAndNamed) {
    CleaningHarness h;
    h.environment.captureRunningApps = [] {
        RunningAppGuard::RunningAppsSnapshot s;
        s.appNamesLower = {QStringLiteral("xcode")};
        return s;
    };
    h.rebuild();
    h.home.writeFile(QStringLiteral("Library/Developer/Xcode/DerivedData/x"), 100);
    h.home.writeFile(QStringLiteral("Library/Developer/Xcode/Archives/y"), 100);
    h.purge({h.item(QStringLiteral("Library/Developer/Xcode/DerivedData"), 1),
             h.item(QStringLiteral("Library/Developer/Xcode/Archives"), 1)});
    EXPECT_TRUE(h.exists(QStringLiteral("Library/Developer/Xcode/DerivedData/x")));
    EXPECT_EQ(h.scanner->lastPurgeBanner(),
              QStringLiteral("Nothing was moved to Trash: in use by Xcode, quit it first (2 items)"));
}

namespace {

// What a desktop with Firefox ESR open runs.
RunningAppGuard::RunningAppsSnapshot firefoxRunning() {
    RunningProcess firefox;
    firefox.name = QStringLiteral("firefox-esr");
    firefox.executablePath = QStringLiteral("/usr/lib/firefox-esr/firefox-esr");
    return RunningAppGuard::snapshotOf({firefox});
}

}  // namespace

TEST(ScannerPurge, ARunningBrowsersCachesAreLeftAndNamed) {
    CleaningHarness h;
    h.environment.captureRunningApps = [] { return firefoxRunning(); };
    h.rebuild();
    const QString profile = QStringLiteral(".cache/mozilla/firefox/k3x.default-esr/");
    h.home.writeFile(profile + QStringLiteral("cache2/entries/A1"), 100);
    h.home.writeFile(profile + QStringLiteral("startupCache/scriptCache.bin"), 100);
    h.home.writeFile(QStringLiteral(".cache/chromium/Default/Cache/data_0"), 100);
    h.purge({h.item(profile + QStringLiteral("cache2"), 4096), h.item(profile + QStringLiteral("startupCache"), 4096),
             h.item(QStringLiteral(".cache/chromium/Default/Cache"), 4096)});
    EXPECT_TRUE(h.exists(profile + QStringLiteral("cache2/entries/A1")));
    EXPECT_TRUE(h.exists(profile + QStringLiteral("startupCache/scriptCache.bin")));
    EXPECT_FALSE(h.exists(QStringLiteral(".cache/chromium/Default/Cache")));
    EXPECT_EQ(h.scanner->lastPurgeBanner(),
              QStringLiteral("Moved \"Cache\" to Trash · Freed 4 KB · Skipped active app(s): quit Firefox first"));
}

// "Quit Firefox first" stays while Firefox runs; a scan that finds it gone takes the banner away, as the
// banner no longer speaks the truth (the caches are offered again on their rows).
TEST(ScannerPurge, ABannerNamingARunningApplicationGoesWithTheScanThatFindsItQuit) {
    CleaningHarness h;
    auto running = std::make_shared<bool>(true);
    h.environment.captureRunningApps = [running] {
        if (!*running) return RunningAppGuard::RunningAppsSnapshot{};
        return firefoxRunning();
    };
    h.rebuild();
    const QString profile = QStringLiteral(".cache/mozilla/firefox/k3x.default-esr/");
    h.home.writeFile(profile + QStringLiteral("cache2/entries/A1"), 100);
    h.home.writeFile(QStringLiteral(".cache/chromium/Default/Cache/data_0"), 100);
    ASSERT_TRUE(spinUntil([&] { return !h.scanner->isScanning(); }));
    h.purge({h.item(profile + QStringLiteral("cache2"), 4096), h.item(QStringLiteral(".cache/chromium/Default/Cache"), 4096)});
    const QString banner = QStringLiteral("Moved \"Cache\" to Trash · Freed 4 KB · Skipped active app(s): quit Firefox first");
    ASSERT_EQ(h.scanner->lastPurgeBanner(), banner);

    // Still running: the banner is still true and stays.
    h.scanner->startInstantScan();
    ASSERT_TRUE(spinUntil([&] { return !h.scanner->isScanning(); }));
    EXPECT_EQ(h.scanner->lastPurgeBanner(), banner);

    *running = false;
    h.scanner->startInstantScan();
    ASSERT_TRUE(spinUntil([&] { return !h.scanner->isScanning(); }));
    EXPECT_EQ(h.scanner->lastPurgeBanner(), std::nullopt);
}

TEST(ScannerPurge, RefusesAnEmptyBatchAndASecondPurgeWithoutACallback) {
    CleaningHarness h;
    h.home.writeFile(QStringLiteral("Downloads/a"), 10);
    h.home.writeFile(QStringLiteral("Downloads/b"), 10);
    int calls = 0;
    h.scanner->executeAnimatedPurge({}, QStringLiteral("x"), [&](QSet<QString>) { ++calls; });
    EXPECT_FALSE(h.scanner->isPurgingAnimation());

    h.scanner->executeAnimatedPurge({h.item(QStringLiteral("Downloads/a"), 1)}, QStringLiteral("x"), [&](QSet<QString>) { ++calls; });
    EXPECT_TRUE(h.scanner->isPurgingAnimation());
    h.scanner->executeAnimatedPurge({h.item(QStringLiteral("Downloads/b"), 1)}, QStringLiteral("x"), [&](QSet<QString>) { calls += 100; });
    h.waitUntilIdle();
    spinFor(50);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(h.exists(QStringLiteral("Downloads/b")));
}

TEST(ScannerPurge, TrashSingleItemCompletesOnlyWhenItRan) {
    CleaningHarness h;
    h.home.writeFile(QStringLiteral("Downloads/a"), 10);
    int completed = 0;
    h.scanner->trashSingleItem(QUrl::fromLocalFile(h.home.path(QStringLiteral("Downloads/a"))), 4096,
                               QStringLiteral("a"), [&] { ++completed; });
    h.scanner->trashSingleItem(QUrl::fromLocalFile(h.home.path(QStringLiteral("Downloads/a"))), 4096,
                               QStringLiteral("a"), [&] { completed += 100; });
    h.waitUntilIdle();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(h.scanner->lastPurgeBanner(), QStringLiteral("Moved \"a\" to Trash · Freed 4 KB"));
    ASSERT_EQ(h.scanner->recentPurgeRecords().size(), 1);
    EXPECT_EQ(h.scanner->recentPurgeRecords()[0].categoryLabel, QStringLiteral("a"));
}

TEST(ScannerPurge, AScannerDestroyedMidPurgeStillSavesItsRecords) {
    CleaningHarness h;
    h.environment.cleaning.pause = [](qint64) { QThread::msleep(20); };
    h.rebuild();
    QList<PurgeItem> items;
    for (int i = 0; i < 5; ++i) {
        h.home.writeFile(QStringLiteral("Downloads/f%1").arg(i), 10);
        items.append(h.item(QStringLiteral("Downloads/f%1").arg(i), 4096));
    }
    h.scanner->executeAnimatedPurge(items, QStringLiteral("files"), [](QSet<QString>) {});
    h.scanner.reset();
    EXPECT_EQ(PurgeHistoryStore::loadRecords(h.home.dataHome()).size(), 5);
    EXPECT_EQ(PlatformTrash(h.home.dataHome()).entries().size(), 5);
}

TEST(ScannerPurge, FinishingNowForQuittingRunsTheEndOnceWithEverythingSaved) {
    CleaningHarness h;
    h.environment.cleaning.pause = [](qint64) { QThread::msleep(10); };
    h.rebuild();
    QList<PurgeItem> items;
    for (int i = 0; i < 4; ++i) {
        h.home.writeFile(QStringLiteral("Downloads/f%1").arg(i), 10);
        items.append(h.item(QStringLiteral("Downloads/f%1").arg(i), 4096));
    }
    int calls = 0;
    h.scanner->executeAnimatedPurge(items, QStringLiteral("files"), [&](QSet<QString> paths) {
        ++calls;
        EXPECT_EQ(paths.size(), 4);
    });
    h.scanner->finishCleaningWorkNow();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(h.scanner->isPurgingAnimation());
    EXPECT_EQ(PurgeHistoryStore::loadRecords(h.home.dataHome()).size(), 4);
    spinFor(100);  // the queued end of the same purge must not run a second time
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(h.scanner->recentPurgeRecords().size(), 4);
}

// A workspace's clean names its batch in the window's language, so a Japanese banner reads Japanese.
TEST(ScannerPurge, AWorkspacesBatchIsNamedInTheActiveLanguage) {
    const struct {
        const char* language;
        const char* banner;
    } cases[] = {
        {"en", "Moved 2 large files to Trash · Freed 8 KB"},
        {"zh-Hans", "已移入回收站 2 项 大体积文件 · 腾出 8 KB"},
        {"ja", "2 件の大容量ファイルをゴミ箱に移動 · 8 KB を解放"},
    };
    for (const auto& c : cases) {
        CleaningHarness h;
        LanguageScope scope(QString::fromLatin1(c.language));
        QList<LargeFileItem> files;
        for (const char* name : {"Videos/a.mkv", "Videos/b.mkv"}) {
            LargeFileItem file = ScannerTest::largeFileAt(h.home.writeFile(QString::fromLatin1(name), 100), 4096);
            file.isSelected = true;
            files << file;
        }
        ScannerTestAccess(*h.scanner).setLargeFiles(files);
        h.scanner->purgeSelectedLargeFiles();
        ASSERT_TRUE(h.waitUntilIdle());
        EXPECT_EQ(h.scanner->lastPurgeBanner(), QString::fromUtf8(c.banner)) << c.language;
    }
}
