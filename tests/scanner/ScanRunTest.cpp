#include <gtest/gtest.h>

#include <QThreadPool>
#include <chrono>
#include <memory>
#include <thread>

#include "ScannerTestSupport.h"
#include "ScriptedPhases.h"
#include "core/access/SandboxAccessManager.h"
#include "core/ignore/IgnoreListManager.h"
#include "core/text/DiskFormat.h"
#include "core/text/DefaultLocale.h"
#include "platform/UserDefaults.h"
#include "scanner/StorageScanner.h"
#include "scanner/ScanTexts.h"
#include "ScannerTestAccess.h"

namespace {

using namespace ScannerTest;

QUrl fileAt(const QString& path) { return QUrl::fromLocalFile(path); }

void useLanguage(const char* language) {
    UserDefaults::setString(QString::fromLatin1(DefaultLocale::languageSettingKey), QString::fromUtf8(language));
}

class ScanRun : public ::testing::Test {
protected:
    HomeFixture home;
    SettingsScope settings{home};
    std::shared_ptr<Script> script = std::make_shared<Script>();
    std::shared_ptr<QList<QStringList>> prewarmed = std::make_shared<QList<QStringList>>();
    std::unique_ptr<SandboxAccessManager> access;
    std::unique_ptr<StorageScanner> scanner;

    QString at(const QString& relative) const { return home.path(relative); }

    void makeScanner() {
        StorageScannerEnvironment environment = fixtureEnvironment(home);
        environment.phases = scriptedPhases(script);
        environment.prewarmIcons = [list = prewarmed](const QStringList& paths) { list->append(paths); };
        if (access) environment.accessManager = [manager = access.get()] { return manager; };
        scanner = std::make_unique<StorageScanner>(environment);
    }

    // Lets every cancelled worker finish and every queued delivery arrive.
    void settle() {
        QThreadPool::globalInstance()->waitForDone();
        spinFor(50);
    }

    void TearDown() override {
        for (Gate* gate : {&script->volumeGate, &script->cardsGate, &script->bloatsGate, &script->appsGate}) {
            gate->open();
        }
        scanner.reset();
        settle();
    }

    void fillScript() {
        script->cards = {cardOf("card-a", {subItemAt(at("Library/Caches/a"), 1000), subItemAt(at("Library/Caches/b"), 500)})};
        script->bloats = {bloatAt(at("Projects/web/node_modules"), 3000)};
        script->apps = {appAt(at("Applications/Alpha.app"), "Alpha", 9000, {fileAt(at("Library/Caches/com.example.alpha"))}, 800)};
        script->survey.slices = {SunburstSlice{"sunburst-other", "Other", "", 10, 1.0, "#000000", std::nullopt}};
        script->survey.largeFiles = {largeFileAt(at("Movies/film.mov"), 7000)};
        script->survey.duplicateGroups = {groupOf(
            "dup-1", {copyAt(at("Downloads/x.pdf"), 200, Date{100}), copyAt(at("Documents/x.pdf"), 200, Date{200})})};
    }
};

TEST_F(ScanRun, PhasesPublishInOrderWithTheirProgressAndTexts) {
    fillScript();
    for (Gate* gate : {&script->volumeGate, &script->cardsGate, &script->bloatsGate, &script->appsGate}) gate->close();
    makeScanner();

    scanner->startInstantScan();
    EXPECT_TRUE(scanner->isScanning());
    EXPECT_EQ(scanner->scanProgress(), 0.12);
    EXPECT_EQ(scanner->currentScanningPath(), QStringLiteral("Scanning browser profiles, workspace & per-app caches..."));
    EXPECT_EQ(scanner->scanStatusText(),
              QStringLiteral("Local rule & SHA-256 inspector active: separating caches, idle builds & personal files..."));

    script->volumeGate.open();
    ASSERT_TRUE(spinUntil([&] { return scanner->scanProgress() == 0.28; }));
    EXPECT_EQ(scanner->overview(), script->overview);
    EXPECT_EQ(scanner->currentScanningPath(), QStringLiteral("Scanning Xcode, package managers & protected AI weights..."));
    EXPECT_TRUE(scanner->ruleCards().isEmpty());

    script->cardsGate.open();
    ASSERT_TRUE(spinUntil([&] { return scanner->scanProgress() == 0.56; }));
    EXPECT_EQ(scanner->ruleCards(), script->cards);
    EXPECT_EQ(scanner->currentScanningPath(), QStringLiteral("Checking 14-day Git & manifest activity..."));
    EXPECT_TRUE(scanner->projectBloats().isEmpty());

    script->bloatsGate.open();
    ASSERT_TRUE(spinUntil([&] { return scanner->scanProgress() == 0.76; }));
    EXPECT_EQ(scanner->projectBloats(), script->bloats);
    EXPECT_EQ(scanner->currentScanningPath(), QStringLiteral("Running streaming SHA-256 duplicate & installer audit..."));
    EXPECT_TRUE(scanner->installedApps().isEmpty());
    // The secondary line stays the start text through every phase.
    EXPECT_EQ(scanner->scanStatusText(), ScanTexts::startStatus());

    script->appsGate.open();
    ASSERT_TRUE(spinUntil([&] { return !scanner->isScanning(); }));
    EXPECT_EQ(scanner->scanProgress(), 1.0);

    ASSERT_EQ(scanner->installedApps().size(), 1);
    EXPECT_FALSE(scanner->installedApps()[0].isSelected);
    EXPECT_EQ(*prewarmed, QList<QStringList>{{at("Applications/Alpha.app")}});
    EXPECT_EQ(scanner->sunburstSlices(), script->survey.slices);
    EXPECT_EQ(scanner->largeFiles(), script->survey.largeFiles);
    // Groups come back ordered and locked by the keep policy: the copy outside Downloads stays.
    ASSERT_EQ(scanner->duplicateGroups().size(), 1);
    const DuplicateFileGroup& group = scanner->duplicateGroups()[0];
    EXPECT_EQ(group.members[0].url, fileAt(at("Documents/x.pdf")));
    EXPECT_TRUE(group.members[0].isLockedOriginal);
    EXPECT_TRUE(group.members[1].isSelectedForDelete);

    // The survey saw the published cards and build folders and the installed names.
    EXPECT_EQ(script->cardsGivenToSurvey, scanner->ruleCards());
    EXPECT_EQ(script->bloatsGivenToSurvey, scanner->projectBloats());
    EXPECT_EQ(script->namesGivenToSurvey, QSet<QString>{QStringLiteral("alpha")});
    EXPECT_EQ(script->policyGiven, DupKeepPolicy::preferNonDownloads);

    // 1,000 + 500 (card) + 3,000 (build folder) + 200 (copy) + 7,000 (large file); applications never count.
    EXPECT_EQ(scanner->grandTotalDiscoverableBytes(), 11700);
    EXPECT_EQ(scanner->currentScanningPath(), QStringLiteral("Scan complete · 12 KB reclaimable"));
    EXPECT_EQ(scanner->scanStatusText(), QStringLiteral("Checked items move to Trash first with ⌘Z Undo."));
}

// A window busy building itself or painting must not hold the walk up: each phase's engine starts as
// soon as the one before it has ended, and the results are published in order once the thread is free.
TEST_F(ScanRun, ThePhasesRunOnWhileTheMainThreadIsBusy) {
    fillScript();
    makeScanner();
    scanner->startInstantScan();
    // No event of this thread is handled while the workers run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (script->surveyCalls == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(script->surveyCalls, 1);
    EXPECT_EQ(script->appsCalls, 1);
    EXPECT_TRUE(scanner->ruleCards().isEmpty());
    EXPECT_EQ(scanner->scanProgress(), 0.12);

    ASSERT_TRUE(spinUntil([&] { return !scanner->isScanning(); }));
    EXPECT_EQ(scanner->overview(), script->overview);
    EXPECT_EQ(scanner->ruleCards(), script->cards);
    EXPECT_EQ(scanner->projectBloats(), script->bloats);
    EXPECT_EQ(scanner->largeFiles(), script->survey.largeFiles);
    EXPECT_EQ(script->cardsGivenToSurvey, scanner->ruleCards());
    EXPECT_EQ(script->bloatsGivenToSurvey, scanner->projectBloats());
}

// Held results wait in order while the engines go on; releasing publishes every waiting phase at once
// and lets the later ones through as they come; a scan stopped while held publishes nothing.
TEST_F(ScanRun, HeldResultsWaitForTheReleaseAndKeepTheirOrder) {
    fillScript();
    script->bloatsGate.close();
    makeScanner();
    const DiskOverview before = scanner->overview();
    scanner->holdScanResults();
    scanner->startInstantScan();
    // The volume and the cards have ended on the workers and reached this thread: they wait.
    ASSERT_TRUE(spinUntil([&] { return script->bloatsCalls == 1; }));
    spinFor(50);
    EXPECT_TRUE(scanner->isScanning());
    EXPECT_EQ(scanner->scanProgress(), 0.12);
    EXPECT_TRUE(scanner->ruleCards().isEmpty());
    EXPECT_EQ(scanner->overview(), before);

    scanner->releaseScanResults();
    EXPECT_EQ(scanner->overview(), script->overview);
    EXPECT_EQ(scanner->ruleCards(), script->cards);
    EXPECT_EQ(scanner->scanProgress(), 0.56);

    script->bloatsGate.open();
    ASSERT_TRUE(spinUntil([&] { return !scanner->isScanning(); }));
    EXPECT_EQ(scanner->projectBloats(), script->bloats);
    EXPECT_EQ(scanner->largeFiles(), script->survey.largeFiles);
    EXPECT_EQ(scanner->scanProgress(), 1.0);

    // A second scan, stopped while its results wait: the release brings nothing of it.
    script->cards = {cardOf("card-new", {subItemAt(at("Library/Caches/c"), 70)})};
    scanner->holdScanResults();
    scanner->startInstantScan();
    ASSERT_TRUE(spinUntil([&] { return script->surveyCalls == 2; }));
    settle();
    scanner->cancelScan();
    scanner->releaseScanResults();
    settle();
    EXPECT_FALSE(scanner->isScanning());
    EXPECT_NE(scanner->ruleCards(), script->cards);
    EXPECT_EQ(scanner->projectBloats(), script->bloats);
}

TEST_F(ScanRun, CompletionTextFollowsTheActiveLanguage) {
    fillScript();
    struct Case {
        const char* language;
        QString expected;
    };
    const QString size = DiskFormat::bytes(11700);
    const Case cases[] = {
        {"ja", QStringLiteral("スキャン完了 · ") + size + QStringLiteral(" を整理可能")},
        {"zh-Hans", QStringLiteral("扫描完成 · 共发现 ") + size + QStringLiteral(" 可整理空间")},
        {"zh-Hant", DefaultLocale::toTraditional(QStringLiteral("扫描完成 · 共发现 ")) + size +
                        DefaultLocale::toTraditional(QStringLiteral(" 可整理空间"))},
    };
    makeScanner();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        useLanguage(c.language);
        scanner->restartScanForLanguageSwitch();
        ASSERT_TRUE(spinUntil([&] { return !scanner->isScanning(); }));
        EXPECT_EQ(scanner->currentScanningPath(), c.expected);
    }
}

TEST_F(ScanRun, AScanIsRefusedWhileAScanOrAPurgeRuns) {
    script->volumeGate.close();
    makeScanner();
    scanner->startInstantScan();
    ScannerTestAccess(*scanner).setCurrentScanningPath(QStringLiteral("marker"));
    scanner->startInstantScan();  // a click during a scan does nothing, not even a text change
    EXPECT_EQ(scanner->currentScanningPath(), QStringLiteral("marker"));
    script->volumeGate.open();
    ASSERT_TRUE(spinUntil([&] { return !scanner->isScanning(); }));
    EXPECT_EQ(script->volumeCalls, 1);
    EXPECT_EQ(script->cardsCalls, 1);

    ScannerTestAccess(*scanner).setIsPurgingAnimation(true);
    const QString before = scanner->currentScanningPath();
    scanner->startInstantScan();
    scanner->restartScanForLanguageSwitch();
    EXPECT_FALSE(scanner->isScanning());
    EXPECT_EQ(scanner->currentScanningPath(), before);
    settle();
    EXPECT_EQ(script->volumeCalls, 1);
}

TEST_F(ScanRun, CancelDuringBuildFoldersKeepsWhatWasPublishedAndNothingFollows) {
    fillScript();
    script->bloatsGate.close();
    makeScanner();
    const QList<ProjectBloatItem> previousBloats = {bloatAt(at("old/target"), 1)};
    const QList<LargeFileItem> previousFiles = {largeFileAt(at("old.iso"), 2)};
    ScannerTestAccess(*scanner).setProjectBloats(previousBloats);
    ScannerTestAccess(*scanner).setLargeFiles(previousFiles);

    scanner->startInstantScan();
    ASSERT_TRUE(spinUntil([&] { return script->bloatsCalls == 1; }));
    ASSERT_TRUE(spinUntil([&] { return scanner->scanProgress() == 0.56; }));
    scanner->cancelScan();

    auto expectCancelledState = [&] {
        EXPECT_FALSE(scanner->isScanning());
        EXPECT_EQ(scanner->currentScanningPath(), QStringLiteral("Scan cancelled by user"));
        EXPECT_EQ(scanner->scanStatusText(), ScanTexts::startStatus());
        EXPECT_EQ(scanner->scanProgress(), 0.56);
        EXPECT_EQ(scanner->overview(), script->overview);
        EXPECT_EQ(scanner->ruleCards(), script->cards);
        EXPECT_EQ(scanner->projectBloats(), previousBloats);
        EXPECT_EQ(scanner->largeFiles(), previousFiles);
    };
    expectCancelledState();
    // The stopped worker returns what it has; none of it is published and no later phase starts.
    script->bloatsGate.open();
    settle();
    expectCancelledState();
    EXPECT_EQ(script->appsCalls, 0);
}

TEST_F(ScanRun, CancelWithoutAScanStillSaysSo) {
    const std::pair<const char*, const char*> cases[] = {
        {"en", "Scan cancelled by user"},
        {"zh-Hans", "已取消本次扫描"},
        {"zh-Hant", "已取消本次掃描"},
        {"ja", "スキャンを中止しました"},
    };
    makeScanner();
    for (const auto& [language, text] : cases) {
        SCOPED_TRACE(language);
        useLanguage(language);
        scanner->cancelScan();
        EXPECT_FALSE(scanner->isScanning());
        EXPECT_EQ(scanner->currentScanningPath(), QString::fromUtf8(text));
        EXPECT_EQ(scanner->scanProgress(), 0.0);
    }
}

TEST_F(ScanRun, RestartStopsTheRunningScanAndRunsANewOne) {
    fillScript();
    script->cardsGate.close();
    makeScanner();
    scanner->startInstantScan();
    ASSERT_TRUE(spinUntil([&] { return script->cardsCalls == 1; }));

    scanner->restartScanForLanguageSwitch();
    EXPECT_TRUE(scanner->isScanning());
    EXPECT_EQ(scanner->scanProgress(), 0.12);
    ASSERT_TRUE(spinUntil([&] { return script->cardsCalls == 2; }));
    script->cardsGate.open();
    ASSERT_TRUE(spinUntil([&] { return !scanner->isScanning(); }));
    settle();
    // The first scan's stopped card worker came back, but only the new scan went on to the next phases.
    EXPECT_EQ(script->bloatsCalls, 1);
    EXPECT_EQ(script->surveyCalls, 1);
    EXPECT_EQ(scanner->scanProgress(), 1.0);

    // From idle, a restart starts a scan as well.
    scanner->restartScanForLanguageSwitch();
    EXPECT_TRUE(scanner->isScanning());
    ASSERT_TRUE(spinUntil([&] { return !scanner->isScanning(); }));
    EXPECT_EQ(script->surveyCalls, 2);
}

TEST_F(ScanRun, IgnoredPlacesStayOutOfTheResults) {
    script->cards = {
        cardOf("card-gone", {subItemAt(at("Library/Caches/gone"), 10)}),
        cardOf("card-half", {subItemAt(at("Library/Caches/keep"), 20), subItemAt(at("Library/Caches/skip/inner"), 30)}),
    };
    const QUrl leftover = fileAt(at("Library/Logs/Beta"));
    script->apps = {
        appAt(at("Applications/Alpha.app"), "Alpha", 100, {}, 0),
        appAt(at("Applications/Beta.app"), "Beta", 100, {leftover}, 500),
        appAt(at("Library/Caches/com.old.tool"), "Tool", 0, {fileAt(at("Library/Caches/com.old.tool"))}, 900, true),
    };
    IgnoreListManager ignoreList;
    ignoreList.addIgnoredBatch({fileAt(at("Library/Caches/gone")), fileAt(at("Library/Caches/skip")),
                                fileAt(at("Applications/Alpha.app")), leftover, fileAt(at("Library/Caches/com.old.tool"))});
    makeScanner();
    scanner->startInstantScan();
    ASSERT_TRUE(spinUntil([&] { return !scanner->isScanning(); }));

    ASSERT_EQ(scanner->ruleCards().size(), 1);
    EXPECT_EQ(scanner->ruleCards()[0].id, QStringLiteral("card-half"));
    ASSERT_EQ(scanner->ruleCards()[0].subItems.size(), 1);
    EXPECT_EQ(scanner->ruleCards()[0].subItems[0].url, fileAt(at("Library/Caches/keep")));

    ASSERT_EQ(scanner->installedApps().size(), 1);
    EXPECT_EQ(scanner->installedApps()[0].name, QStringLiteral("Beta"));
    EXPECT_TRUE(scanner->installedApps()[0].orphanURLs.isEmpty());
    EXPECT_EQ(scanner->installedApps()[0].orphanSizeBytes, 0);
    EXPECT_EQ(script->namesGivenToSurvey, QSet<QString>{QStringLiteral("beta")});
    EXPECT_TRUE(script->ignoredSetGiven.contains(at("Library/Caches/skip")));
}

TEST_F(ScanRun, ClearingEmptiesTheListsAndTheBannerOnly) {
    fillScript();
    makeScanner();
    scanner->startInstantScan();
    ASSERT_TRUE(spinUntil([&] { return !scanner->isScanning(); }));
    ScannerTestAccess(*scanner).setLastPurgeBanner(QStringLiteral("Moved 3 items"));
    const QString path = scanner->currentScanningPath();

    scanner->clearAllResults();
    EXPECT_TRUE(scanner->ruleCards().isEmpty());
    EXPECT_TRUE(scanner->projectBloats().isEmpty());
    EXPECT_TRUE(scanner->duplicateGroups().isEmpty());
    EXPECT_TRUE(scanner->largeFiles().isEmpty());
    EXPECT_TRUE(scanner->installedApps().isEmpty());
    EXPECT_TRUE(scanner->sunburstSlices().isEmpty());
    EXPECT_FALSE(scanner->lastPurgeBanner().has_value());
    EXPECT_EQ(scanner->overview(), script->overview);
    EXPECT_EQ(scanner->scanProgress(), 1.0);
    EXPECT_EQ(scanner->currentScanningPath(), path);
}

TEST_F(ScanRun, TheScanRootFollowsTheGrantButAGrantAboveHomeScansHome) {
    struct Case {
        const char* what;
        QString granted;
        QString expectedRoot;
        QString expectedTrash;
    };
    HomeFixture elsewhere;
    const Case cases[] = {
        {"the home folder", home.home(), home.home(), home.trashFiles()},
        {"an ancestor of home", home.root(), home.home(), home.trashFiles()},
        {"an unrelated folder", elsewhere.root(), elsewhere.root(), elsewhere.root() + "/.local/share/Trash/files"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SandboxAccessEnvironment accessEnvironment;
        accessEnvironment.isSandboxed = true;
        accessEnvironment.realHomeURL = fileAt(home.home());
        accessEnvironment.applicationsURL = fileAt(at("Applications"));
        accessEnvironment.picker = [granted = c.granted](const FolderPickerRequest&) { return fileAt(granted); };
        access = std::make_unique<SandboxAccessManager>(accessEnvironment);
        access->requestAccess(SandboxScope::home, QString(), QString());
        ASSERT_EQ(access->grantedHomeURL(), fileAt(c.granted));
        script = std::make_shared<Script>();
        makeScanner();

        scanner->startInstantScan();
        ASSERT_TRUE(spinUntil([&] { return !scanner->isScanning(); }));
        EXPECT_EQ(script->cardRoots, QList<QUrl>{fileAt(c.expectedRoot)});
        EXPECT_EQ(script->trashDirsMeasured, QStringList{c.expectedTrash});
        // Applications always come from the real home; the real home path comes from the access manager.
        EXPECT_EQ(script->appHomes, QList<QUrl>{fileAt(home.home())});
        EXPECT_EQ(script->realHomePaths, QStringList{home.home()});
        scanner.reset();
        settle();
    }
}

TEST_F(ScanRun, DestroyingTheScannerDuringAScanDropsWhatIsStillComing) {
    fillScript();
    script->cardsGate.close();
    makeScanner();
    scanner->startInstantScan();
    ASSERT_TRUE(spinUntil([&] { return script->cardsCalls == 1; }));
    scanner.reset();
    script->cardsGate.open();
    settle();
    EXPECT_EQ(script->bloatsCalls, 0);
}

}  // namespace
