#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMutex>
#include <QPromise>
#include <QThread>
#include <QThreadPool>
#include <future>
#include <map>
#include <memory>

#include "EventLoopWait.h"
#include "HomeFixture.h"
#include "LanguageScope.h"
#include "core/text/DefaultLocale.h"
#include "explorer/model/ExplorerModel.h"
#include "explorer/model/MaintenanceCommands.h"
#include "platform/Cancellation.h"

using ExplorerEngine::DirectoryInspection;

namespace {

// Lets pending results arrive, for checks that something did NOT happen.
void settle() {
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
}

// A worker-side call that waits until the test opens its gate.
class Gate {
public:
    void open() {
        std::call_once(opened_, [this] { promise_.set_value(); });
    }
    void wait() const { future_.wait(); }

private:
    std::promise<void> promise_;
    std::shared_future<void> future_ = promise_.get_future().share();
    std::once_flag opened_;
};

// How often a signal fired.
template <typename Signal>
std::shared_ptr<int> countEmissions(ExplorerModel& model, Signal signal) {
    auto count = std::make_shared<int>(0);
    QObject::connect(&model, signal, &model, [count] { ++*count; });
    return count;
}

DirectoryInspection inspectionOf(const QString& name, qint64 size) {
    ExplorerNode node;
    node.id = "/x/" + name;
    node.url = QUrl::fromLocalFile(node.id);
    node.name = name;
    node.sizeBytes = size;
    node.fractionOfParent = 1.0;
    return {size, {node}};
}

// Scripted engine calls. Workers start in any order, so every call waits on the gate of its folder
// (or home), which the test opens; a listing names its one entry after the folder, marked "stale"
// when it saw the stop request of a superseded listing.
struct FakeEngine {
    QMutex mutex;
    bool closing = false;
    std::map<QString, std::shared_ptr<Gate>> gates;
    QStringList listedFolders;
    QStringList stoppedFolders;
    QStringList agentHomes;
    QUrl home = QUrl::fromLocalFile("/home/tester");

    struct Run {
        QString executable;
        QStringList arguments;
        LanguageTexts title;
        std::shared_ptr<QPromise<MaintenanceResult>> promise;
        int deadlineMs = -1;
    };
    std::vector<Run> runs;
    QStringList executables;  // Docker candidates that pass the executable test
    std::vector<std::pair<QUrl, QString>> chooserCalls;
    std::optional<QUrl> chosen;

    // Workers still waiting are let go and finished before the fake they use goes away.
    ~FakeEngine() {
        {
            QMutexLocker lock(&mutex);
            closing = true;
            for (auto& [key, gate] : gates) gate->open();
        }
        QThreadPool::globalInstance()->waitForDone();
    }

    std::shared_ptr<Gate> gate(const QString& key) {
        QMutexLocker lock(&mutex);
        auto& slot = gates[key];
        if (!slot) slot = std::make_shared<Gate>();
        if (closing) slot->open();
        return slot;
    }
    void open(const QString& key) { gate(key)->open(); }
    qsizetype listingCalls() {
        QMutexLocker lock(&mutex);
        return listedFolders.size();
    }
    qsizetype agentCalls() {
        QMutexLocker lock(&mutex);
        return agentHomes.size();
    }

    ExplorerServices services() {
        ExplorerServices s;
        s.realHome = [this] { return home; };
        s.inspectDirectory = [this](const QUrl& dir, int maxEntries) {
            EXPECT_EQ(maxEntries, 32);
            const QString folder = dir.toLocalFile();
            const std::shared_ptr<Gate> g = gate(folder);
            {
                QMutexLocker lock(&mutex);
                listedFolders << folder;
            }
            g->wait();
            const bool stopped = isTaskCancelled();
            if (stopped) {
                QMutexLocker lock(&mutex);
                stoppedFolders << folder;
            }
            return inspectionOf(folder.mid(1) + (stopped ? "-stale" : ""), 1000 * folder.size());
        };
        s.scanLaunchAgents = [this](const QUrl& home) {
            const std::shared_ptr<Gate> g = gate(home.toLocalFile());
            {
                QMutexLocker lock(&mutex);
                agentHomes << home.toLocalFile();
            }
            g->wait();
            LaunchAgentEntry entry;
            entry.id = home.toLocalFile() + "/Library/LaunchAgents/a.plist";
            entry.label = home.toLocalFile();
            return QList<LaunchAgentEntry>{entry};
        };
        s.runShellMaintenance = [this](const QString& exe, const QStringList& args, const LanguageTexts& title,
                                       int deadlineMs) {
            auto promise = std::make_shared<QPromise<MaintenanceResult>>();
            promise->start();
            runs.push_back({exe, args, title, promise, deadlineMs});
            return promise->future();
        };
        s.dockerCandidates = {"/c/one", "/c/two", "/c/three"};
        s.isExecutableFile = [this](const QString& path) { return executables.contains(path); };
        s.chooseFolder = [this](const FolderPickerRequest& request) {
            chooserCalls.emplace_back(request.startFolder, request.prompt);
            return chosen;
        };
        return s;
    }
};

void finish(FakeEngine::Run& run, const QString& detail, bool succeeded) {
    run.promise->addResult(MaintenanceResult{run.title, detail, succeeded});
    run.promise->finish();
}

}  // namespace

TEST(ExplorerModel, StartsIdleAtTheRealHome) {
    FakeEngine engine;
    ExplorerModel model(engine.services());
    EXPECT_EQ(model.currentRootURL(), engine.home);
    EXPECT_TRUE(model.nodes().isEmpty());
    EXPECT_EQ(model.currentTotalBytes(), 0);
    EXPECT_FALSE(model.isScanningFolder());
    EXPECT_TRUE(model.launchAgents().isEmpty());
    EXPECT_FALSE(model.maintenanceResult().has_value());
    EXPECT_FALSE(model.isRunningMaintenance());
    settle();
    EXPECT_EQ(engine.listingCalls(), 0);
    EXPECT_EQ(engine.agentCalls(), 0);
}

TEST(ExplorerModel, TheLatestListingWinsWhicheverFinishesFirst) {
    const QUrl a = QUrl::fromLocalFile("/a"), b = QUrl::fromLocalFile("/b"), c = QUrl::fromLocalFile("/c");
    for (const bool latestFirst : {true, false}) {
        FakeEngine engine;
        ExplorerModel model(engine.services());
        const auto published = countEmissions(model, &ExplorerModel::nodesChanged);

        model.browseFolder(a);
        EXPECT_TRUE(model.isScanningFolder());
        engine.open("/a");
        ASSERT_TRUE(spinUntil([&] { return !model.isScanningFolder(); }));
        ASSERT_EQ(model.nodes().first().name, "a");

        model.browseFolder(b);  // superseded before it completes
        model.browseFolder(c);
        EXPECT_EQ(model.currentRootURL(), c);
        EXPECT_TRUE(model.isScanningFolder());
        ASSERT_TRUE(spinUntil([&] { return engine.listingCalls() == 3; }));

        engine.open(latestFirst ? "/c" : "/b");
        settle();
        if (latestFirst) {
            EXPECT_FALSE(model.isScanningFolder());
            EXPECT_EQ(model.nodes().first().name, "c");
        } else {
            // Until the latest listing completes the previous folder's entries stay.
            EXPECT_TRUE(model.isScanningFolder());
            EXPECT_EQ(model.nodes().first().name, "a");
            EXPECT_EQ(model.currentTotalBytes(), 2000);
        }
        engine.open(latestFirst ? "/b" : "/c");
        ASSERT_TRUE(spinUntil([&] { return !model.isScanningFolder(); }));
        settle();
        EXPECT_EQ(model.currentRootURL(), c);
        EXPECT_EQ(model.nodes().first().name, "c");
        EXPECT_EQ(model.currentTotalBytes(), 2000);
        EXPECT_EQ(*published, 2);  // the first listing and the latest one
        EXPECT_EQ(engine.stoppedFolders, QStringList{"/b"}) << "a superseded listing is asked to stop";
    }
}

TEST(ExplorerModel, TheSameFolderTwicePublishesOnlyTheSecondListing) {
    FakeEngine engine;
    ExplorerModel model(engine.services());
    const auto published = countEmissions(model, &ExplorerModel::nodesChanged);
    model.browseFolder(QUrl::fromLocalFile("/same"));
    model.browseFolder(QUrl::fromLocalFile("/same"));
    ASSERT_TRUE(spinUntil([&] { return engine.listingCalls() == 2; }));
    engine.open("/same");
    ASSERT_TRUE(spinUntil([&] { return !model.isScanningFolder(); }));
    settle();
    EXPECT_EQ(*published, 1);
    EXPECT_EQ(model.nodes().first().name, "same");
}

TEST(ExplorerModel, AListingStillRunningWhenTheModelGoesIsDropped) {
    FakeEngine engine;
    {
        ExplorerModel model(engine.services());
        model.browseFolder(QUrl::fromLocalFile("/slow"));
        ASSERT_TRUE(spinUntil([&] { return engine.listingCalls() == 1; }));
    }
    engine.open("/slow");
    // The worker notices the stop once the gate opens; on a busy machine that takes a while.
    EXPECT_TRUE(spinUntil([&] {
        QMutexLocker lock(&engine.mutex);
        return !engine.stoppedFolders.isEmpty();
    }));
    settle();  // nothing is delivered to the destroyed model
    QMutexLocker lock(&engine.mutex);
    EXPECT_EQ(engine.stoppedFolders, QStringList{"/slow"});
}

TEST(ExplorerModel, TheFolderChooserStartsHereAndBrowsesTheChoice) {
    LanguageScope language("zh-Hant");
    FakeEngine engine;
    ExplorerModel model(engine.services());

    model.pickCustomDirectoryAndBrowse();  // cancelled
    ASSERT_EQ(engine.chooserCalls.size(), 1u);
    EXPECT_EQ(engine.chooserCalls[0].first, engine.home);
    EXPECT_EQ(engine.chooserCalls[0].second, QStringLiteral("透視此目錄"));
    EXPECT_EQ(model.currentRootURL(), engine.home);
    EXPECT_FALSE(model.isScanningFolder());

    engine.chosen = QUrl::fromLocalFile("/picked");
    model.pickCustomDirectoryAndBrowse();
    EXPECT_EQ(model.currentRootURL(), *engine.chosen);
    EXPECT_TRUE(model.isScanningFolder());
    ASSERT_TRUE(spinUntil([&] { return engine.listingCalls() == 1; }));
    QMutexLocker lock(&engine.mutex);
    EXPECT_EQ(engine.listedFolders, QStringList{"/picked"});
}

TEST(ExplorerModel, LaunchAgentReadsOverlapAndEachPublishes) {
    FakeEngine engine;
    ExplorerModel model(engine.services());
    const auto published = countEmissions(model, &ExplorerModel::launchAgentsChanged);

    model.refreshLaunchAgents();
    engine.home = QUrl::fromLocalFile("/home/other");  // the home is read at each call
    model.refreshLaunchAgents();
    ASSERT_TRUE(spinUntil([&] { return engine.agentCalls() == 2; }));
    {
        QMutexLocker lock(&engine.mutex);
        QStringList homes = engine.agentHomes;
        homes.sort();
        EXPECT_EQ(homes, (QStringList{"/home/other", "/home/tester"}));
    }

    engine.open("/home/other");
    ASSERT_TRUE(spinUntil([&] { return *published == 1; }));
    EXPECT_EQ(model.launchAgents().first().label, "/home/other");
    engine.open("/home/tester");
    ASSERT_TRUE(spinUntil([&] { return *published == 2; }));
    EXPECT_EQ(model.launchAgents().first().label, "/home/tester");  // the read that finished last stays
}

TEST(ExplorerModel, OneMaintenanceCommandAtATime) {
    FakeEngine engine;
    engine.executables = {"/usr/bin/resolvectl", "/c/one"};
    ExplorerModel model(engine.services());

    model.runDNSFlush();
    ASSERT_EQ(engine.runs.size(), 1u);
    EXPECT_EQ(engine.runs[0].executable, "/usr/bin/resolvectl");
    EXPECT_EQ(engine.runs[0].arguments, (QStringList{"flush-caches"}));
    EXPECT_EQ(engine.runs[0].title.chosen(), "macOS DNS Cache Flushed");
    EXPECT_TRUE(model.isRunningMaintenance());

    model.runDNSFlush();
    model.runDockerPrune();
    EXPECT_EQ(engine.runs.size(), 1u) << "requests while a command runs are dropped";
    EXPECT_FALSE(model.maintenanceResult().has_value());

    finish(engine.runs[0], "ok", true);
    ASSERT_TRUE(spinUntil([&] { return !model.isRunningMaintenance(); }));
    ASSERT_TRUE(model.maintenanceResult().has_value());
    EXPECT_EQ(model.maintenanceResult()->title.chosen(), "macOS DNS Cache Flushed");
    EXPECT_EQ(model.maintenanceResult()->detail.chosen(), "ok");

    model.runDockerPrune();
    ASSERT_EQ(engine.runs.size(), 2u);
    EXPECT_EQ(engine.runs[1].executable, "/c/one");
    EXPECT_EQ(model.maintenanceResult()->detail.chosen(), "ok") << "the previous result stays while a command runs";
    finish(engine.runs[1], "Exit code 1", false);
    ASSERT_TRUE(spinUntil([&] { return !model.isRunningMaintenance(); }));
    // A failure is titled as one, above the command's own words.
    EXPECT_EQ(model.maintenanceResult()->title.chosen(), "Docker Prune Failed");
    EXPECT_EQ(model.maintenanceResult()->detail.chosen(), "Exit code 1");
    EXPECT_FALSE(model.maintenanceResult()->succeeded);
}

// What cannot run on this desktop starts nothing: the simulator clean-up needs another desktop, the
// DNS flush needs systemd-resolved's tool. Each says so, in the active language, at once.
TEST(ExplorerModel, CommandsThatCannotRunHereSayWhyAndStartNothing) {
    const struct {
        void (ExplorerModel::*run)();
        const char* language;
        QString title;
        QString detail;
    } cases[] = {
        {&ExplorerModel::runSimctlPrune, "en", "Simulator Clean-up Not Available Here",
         "This desktop has no Xcode simulators to remove. Nothing was run."},
        {&ExplorerModel::runSimctlPrune, "ja", QStringLiteral("ここではシミュレータを削除できません"),
         QStringLiteral("このデスクトップには削除できる Xcode シミュレータがありません。何も実行していません。")},
        {&ExplorerModel::runDNSFlush, "en", "DNS Cache Not Flushed",
         "resolvectl is not installed; it comes with the systemd-resolved package. Nothing was run."},
        {&ExplorerModel::runDNSFlush, "zh-Hans", QStringLiteral("DNS 解析缓存刷新失败"),
         QStringLiteral("未安装 resolvectl，它由 systemd-resolved 软件包提供。未运行任何命令。")},
        {&ExplorerModel::runDNSFlush, "zh-Hant", DefaultLocale::toTraditional(QStringLiteral("DNS 解析缓存刷新失败")),
         QStringLiteral("未安裝 resolvectl，它由 systemd-resolved 套件提供。未執行任何命令。")},
    };
    for (const auto& c : cases) {
        LanguageScope language(c.language);
        FakeEngine engine;
        engine.executables = {"/usr/bin/xcrun", "/usr/bin/dscacheutil"};  // never the tools asked for
        ExplorerModel model(engine.services());
        (model.*c.run)();
        EXPECT_TRUE(engine.runs.empty()) << c.language;
        EXPECT_FALSE(model.isRunningMaintenance());
        ASSERT_TRUE(model.maintenanceResult().has_value());
        EXPECT_EQ(model.maintenanceResult()->title.chosen(), c.title) << c.language;
        EXPECT_EQ(model.maintenanceResult()->detail.chosen(), c.detail) << c.language;
        EXPECT_FALSE(model.maintenanceResult()->succeeded);
    }
}

TEST(ExplorerModel, DockerRunsTheFirstExecutableCandidate) {
    FakeEngine engine;
    engine.executables = {"/c/three", "/c/two"};
    ExplorerModel model(engine.services());
    model.runDockerPrune();
    ASSERT_EQ(engine.runs.size(), 1u);
    EXPECT_EQ(engine.runs[0].executable, "/c/two");
    EXPECT_EQ(engine.runs[0].arguments, (QStringList{"system", "prune", "-af"}));
    EXPECT_EQ(engine.runs[0].title.chosen(), "Docker Unused Images & Build Cache Pruned");
}

TEST(ExplorerModel, AMissingDockerIsReportedAtOnceWithoutTouchingTheBusyFlag) {
    FakeEngine engine;
    engine.executables = {"/bin/resolvectl"};
    ExplorerModel model(engine.services());
    model.runDNSFlush();
    const auto busy = countEmissions(model, &ExplorerModel::isRunningMaintenanceChanged);

    model.runDockerPrune();
    EXPECT_EQ(engine.runs.size(), 1u);
    ASSERT_TRUE(model.maintenanceResult().has_value());
    EXPECT_EQ(model.maintenanceResult()->title.chosen(), "Docker CLI Not Detected");
    EXPECT_EQ(model.maintenanceResult()->detail.chosen(), "Install Docker first (Debian's package is docker.io). Nothing was run.");
    EXPECT_FALSE(model.maintenanceResult()->succeeded);
    EXPECT_TRUE(model.isRunningMaintenance());
    EXPECT_EQ(*busy, 0);

    finish(engine.runs[0], "flushed", true);
    ASSERT_TRUE(spinUntil([&] { return !model.isRunningMaintenance(); }));
    EXPECT_EQ(model.maintenanceResult()->title.chosen(), "macOS DNS Cache Flushed");
}

// A result keeps its words in every language: started in Chinese, read after a change to English, it reads
// in English, and in Chinese again after a change back.
TEST(ExplorerModel, AResultKeepsItsWordsInEveryLanguage) {
    LanguageScope language("zh-Hans");
    FakeEngine engine;
    engine.executables = {"/usr/bin/resolvectl"};
    ExplorerModel model(engine.services());
    model.runDNSFlush();
    language.set("en");
    finish(engine.runs.at(0), "done", true);
    ASSERT_TRUE(spinUntil([&] { return !model.isRunningMaintenance(); }));
    EXPECT_EQ(model.maintenanceResult()->title.chosen(), QStringLiteral("macOS DNS Cache Flushed"));
    language.set("zh-Hans");
    EXPECT_EQ(model.maintenanceResult()->title.chosen(), QStringLiteral("已刷新本机 DNS 解析缓存"));
    // A result that ran nothing keeps its explanation in every language too.
    engine.executables.clear();
    model.runDockerPrune();
    const MaintenanceResult missing = *model.maintenanceResult();
    for (const char* code : {"en", "zh-Hant", "ja"}) {
        language.set(code);
        EXPECT_EQ(missing.detail.chosen(), MaintenanceCommands::dockerMissingDetail().chosen()) << code;
    }
    EXPECT_NE(missing.detail.en, missing.detail.ja);
}

TEST(ExplorerModel, AResultArrivingAfterTheModelIsGoneIsDropped) {
    FakeEngine engine;
    engine.executables = {"/usr/bin/resolvectl"};
    auto model = std::make_unique<ExplorerModel>(engine.services());
    model->runDNSFlush();
    model.reset();
    finish(engine.runs.at(0), "late", true);
    settle();
    // The result was really delivered after the model went (a use of the gone model is the sanitizer
    // build's failure), and the command was never run again or answered twice.
    const QFuture<MaintenanceResult> late = engine.runs.at(0).promise->future();
    ASSERT_TRUE(late.isFinished());
    EXPECT_EQ(late.resultCount(), 1);
    EXPECT_EQ(late.result().detail.chosen(), QStringLiteral("late"));
    EXPECT_EQ(engine.runs.size(), 1u);
}

TEST(ExplorerModel, WorksWithTheRealEngineOnAFixtureHome) {
    HomeFixture home;
    for (int i = 0; i < 6; ++i) home.writeFile(QStringLiteral("Big/sub%1/data").arg(i), (i + 1) * 300 * 1024);
    home.writeFile("Big/file.bin", 2 * 1024 * 1024);
    home.writeFile("Library/LaunchAgents/com.example.sync.plist", QByteArray("?"));

    ExplorerServices services = ExplorerServices::platform();
    services.realHome = [&home] { return QUrl::fromLocalFile(home.home()); };
    services.chooseFolder = [](const FolderPickerRequest&) { return std::optional<QUrl>(); };
    ExplorerModel model(std::move(services));
    EXPECT_EQ(model.currentRootURL(), QUrl::fromLocalFile(home.home()));

    model.browseFolder(QUrl::fromLocalFile(home.path("Big")));
    model.refreshLaunchAgents();
    ASSERT_TRUE(spinUntil([&] { return !model.isScanningFolder() && !model.launchAgents().isEmpty(); }));

    QStringList names;
    for (const ExplorerNode& node : model.nodes()) names << node.name;
    EXPECT_EQ(names, (QStringList{"file.bin", "sub5", "sub4", "sub3", "sub2", "sub1"}));  // sub0 is below 512 KiB
    qint64 total = 0;
    for (const ExplorerNode& node : model.nodes()) total += node.sizeBytes;
    EXPECT_EQ(model.currentTotalBytes(), total);
    EXPECT_EQ(model.launchAgents().first().label, "com.example.sync");
}

LaunchAgentEntry userUnit(const QString& name, bool running, bool runningKnown = true) {
    LaunchAgentEntry unit;
    unit.id = "/home/tester/.config/systemd/user/" + name;
    unit.url = QUrl::fromLocalFile(unit.id);
    unit.label = name;
    unit.kind = StartupKind::userUnit;
    unit.isRunning = running;
    unit.runningKnown = runningKnown;
    unit.enableLinks = {"/home/tester/.config/systemd/user/default.target.wants/" + name};
    return unit;
}

// Removing a user unit stops it first only when it is seen running (systemctl as an argument list), shows
// the outcome as it really was, then goes on to the Trash step whatever the outcome; a unit not seen
// running, or without systemctl, goes on at once with nothing run and nothing reported. Once the unit's
// files are back, the report about it goes.
TEST(ExplorerModel, AUserUnitSeenRunningIsStoppedBeforeItsFilesGo) {
    FakeEngine engine;
    engine.executables = {"/usr/bin/systemctl"};
    ExplorerModel model(engine.services());
    int trashed = 0;
    model.stopUserUnit(userUnit("sync.service", true), [&] { ++trashed; });
    ASSERT_EQ(engine.runs.size(), 1u);
    EXPECT_EQ(engine.runs[0].executable, "/usr/bin/systemctl");
    EXPECT_EQ(engine.runs[0].arguments, (QStringList{"--user", "stop", "--", "sync.service"}));
    EXPECT_EQ(engine.runs[0].title.chosen(), "Stopped sync.service");
    EXPECT_EQ(engine.runs[0].deadlineMs, MaintenanceCommands::kUnitStopDeadlineMs) << "a hanging systemctl is killed";
    EXPECT_EQ(trashed, 0) << "the files wait for the command";
    finish(engine.runs[0], "Failed to stop sync.service: Access denied", false);
    ASSERT_TRUE(spinUntil([&] { return trashed == 1; }));
    ASSERT_TRUE(model.maintenanceResult());
    EXPECT_EQ(model.maintenanceResult()->title.chosen(), "Could not stop sync.service");
    EXPECT_EQ(model.maintenanceResult()->detail.chosen(), "Failed to stop sync.service: Access denied");

    model.forgetResultAbout({"/home/tester/.config/systemd/user/other.service"});
    EXPECT_TRUE(model.maintenanceResult()) << "a restore of another file leaves it";
    model.forgetResultAbout({"/home/tester/.config/systemd/user/default.target.wants/sync.service"});
    EXPECT_FALSE(model.maintenanceResult()) << "its files are back: it no longer says what is so";

    for (const LaunchAgentEntry& quiet : {userUnit("idle.service", false), userUnit("unknown.service", false, false)}) {
        model.stopUserUnit(quiet, [&] { ++trashed; });
    }
    engine.executables.clear();
    model.stopUserUnit(userUnit("other.service", true), [&] { ++trashed; });
    EXPECT_EQ(engine.runs.size(), 1u);
    EXPECT_EQ(trashed, 4);
    EXPECT_FALSE(model.maintenanceResult());
}

// While another command runs (a Docker prune can take minutes), a unit's stop starts nothing, its removal
// does not go on, and the result says so at once; the running command's own result replaces it.
TEST(ExplorerModel, WhileAnotherCommandRunsAUnitIsNotStoppedAndTheResultSaysSo) {
    FakeEngine engine;
    engine.executables = {"/usr/bin/systemctl", "/c/one"};
    ExplorerModel model(engine.services());
    model.runDockerPrune();
    ASSERT_EQ(engine.runs.size(), 1u);
    EXPECT_EQ(engine.runs[0].deadlineMs, -1) << "a prune may take as long as it takes";
    int trashed = 0;
    model.stopUserUnit(userUnit("sync.service", true), [&] { ++trashed; });
    EXPECT_EQ(engine.runs.size(), 1u);
    EXPECT_EQ(trashed, 0);
    ASSERT_TRUE(model.maintenanceResult());
    EXPECT_EQ(model.maintenanceResult()->title.chosen(), "Did not remove sync.service");
    EXPECT_EQ(model.maintenanceResult()->detail.chosen(), "Another command is still running. Try again when it has finished.");
    EXPECT_FALSE(model.maintenanceResult()->succeeded);
    finish(engine.runs[0], "Total reclaimed space: 0B", true);
    ASSERT_TRUE(spinUntil([&] { return !model.isRunningMaintenance(); }));
    EXPECT_EQ(model.maintenanceResult()->detail.chosen(), "Total reclaimed space: 0B");
    EXPECT_EQ(trashed, 0);
}

// A unit's name is its file's name in the home. One that systemctl would take as an option (or that is
// not a unit name at all) is never run, and the file is not moved either: that would leave a unit
// running with nothing shown for it.
TEST(ExplorerModel, AUnitNameThatIsNotOneIsNeverRun) {
    FakeEngine engine;
    engine.executables = {"/usr/bin/systemctl"};
    ExplorerModel model(engine.services());
    int trashed = 0;
    const QString hostile[] = {"--global.service", "--root=.service", "-H.service", "-.service", "--all",
                               "a b.service", "a\nb.service", QString::fromUtf8("a\0b.service", 11),
                               "sync.service --global", ".service", "sync", "sync.exe", "a@b@c.service",
                               QString(300, u'a') + ".service"};
    for (const QString& name : hostile) {
        EXPECT_FALSE(MaintenanceCommands::stopUserUnit(name, [](const QString&) { return true; })) << name.toStdString();
        model.stopUserUnit(userUnit(name, true), [&] { ++trashed; });
    }
    EXPECT_TRUE(engine.runs.empty());
    EXPECT_EQ(trashed, 0);
    for (const QString& name : {QStringLiteral("sync.service"), QStringLiteral("backup@home.timer"),
                                QStringLiteral("a:b_c-d.e\\x2d.socket")}) {
        const auto command = MaintenanceCommands::stopUserUnit(name, [](const QString&) { return true; });
        ASSERT_TRUE(command) << name.toStdString();
        EXPECT_EQ(command->arguments.mid(command->arguments.size() - 2), (QStringList{"--", name}));
    }
}
