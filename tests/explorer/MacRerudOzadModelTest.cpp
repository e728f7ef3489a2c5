#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QPromise>
#include <QThread>
#include <future>
#include <memory>

#include "core/text/MacDefaultLocale.h"
#include "explorer/model/MacRerudOzadModel.h"
#include "platform/Cancellation.h"
#include "platform/UserDefaults.h"

using MacRerudOzadEngine::DirectoryInspection;

namespace {

// Lets events run until `done` holds; the deadline only keeps a broken model from hanging the run.
template <typename Pred>
bool waitUntil(Pred done) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > 10000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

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
std::shared_ptr<int> countEmissions(MacRerudOzadModel& model, Signal signal) {
    auto count = std::make_shared<int>(0);
    QObject::connect(&model, signal, &model, [count] { ++*count; });
    return count;
}

DirectoryInspection inspectionOf(const QString& name, qint64 size) {
    RerudOzadNode node;
    node.id = "/x/" + name;
    node.url = QUrl::fromLocalFile(node.id);
    node.name = name;
    node.sizeBytes = size;
    node.fractionOfParent = 1.0;
    return {size, {node}};
}

// Scripted engine calls. Every listing call gets a gate of its own, in call order.
struct FakeEngine {
    QMutex mutex;
    std::vector<std::shared_ptr<Gate>> listingGates;
    std::vector<QUrl> listedFolders;
    std::vector<bool> listingSawStop;
    std::vector<std::shared_ptr<Gate>> agentGates;
    std::vector<QUrl> agentHomes;
    QUrl home = QUrl::fromLocalFile("/home/tester");

    struct Run {
        QString executable;
        QStringList arguments;
        QString title;
        std::shared_ptr<QPromise<MacMaintenanceResult>> promise;
    };
    std::vector<Run> runs;
    QStringList executables;  // Docker candidates that pass the executable test
    std::vector<std::pair<QUrl, QString>> chooserCalls;
    std::optional<QUrl> chosen;

    ~FakeEngine() { openAll(); }

    std::shared_ptr<Gate> listingGate(size_t i) {
        QMutexLocker lock(&mutex);
        return listingGates.at(i);
    }
    void openAll() {
        QMutexLocker lock(&mutex);
        for (auto& g : listingGates) g->open();
        for (auto& g : agentGates) g->open();
    }

    MacRerudOzadServices services() {
        MacRerudOzadServices s;
        s.realHome = [this] { return home; };
        s.inspectDirectory = [this](const QUrl& dir, int maxEntries) {
            EXPECT_EQ(maxEntries, 32);
            std::shared_ptr<Gate> gate;
            size_t index;
            {
                QMutexLocker lock(&mutex);
                index = listingGates.size();
                gate = listingGates.emplace_back(std::make_shared<Gate>());
                listedFolders.push_back(dir);
                listingSawStop.push_back(false);
            }
            gate->wait();
            const bool stopped = isTaskCancelled();
            QMutexLocker lock(&mutex);
            listingSawStop[index] = stopped;
            return inspectionOf(QStringLiteral("call%1").arg(index), 1000 + qint64(index));
        };
        s.scanLaunchAgents = [this](const QUrl& home) {
            std::shared_ptr<Gate> gate;
            size_t index;
            {
                QMutexLocker lock(&mutex);
                index = agentGates.size();
                gate = agentGates.emplace_back(std::make_shared<Gate>());
                agentHomes.push_back(home);
            }
            gate->wait();
            LaunchAgentEntry entry;
            entry.id = QStringLiteral("read%1").arg(index);
            entry.label = entry.id;
            return QList<LaunchAgentEntry>{entry};
        };
        s.runShellMaintenance = [this](const QString& exe, const QStringList& args, const QString& title) {
            auto promise = std::make_shared<QPromise<MacMaintenanceResult>>();
            promise->start();
            runs.push_back({exe, args, title, promise});
            return promise->future();
        };
        s.dockerCandidates = {"/c/one", "/c/two", "/c/three"};
        s.isExecutableFile = [this](const QString& path) { return executables.contains(path); };
        s.chooseFolder = [this](const QUrl& start, const QString& confirm) {
            chooserCalls.emplace_back(start, confirm);
            return chosen;
        };
        return s;
    }

    size_t listingCalls() {
        QMutexLocker lock(&mutex);
        return listingGates.size();
    }
    size_t agentCalls() {
        QMutexLocker lock(&mutex);
        return agentGates.size();
    }
};

void finish(FakeEngine::Run& run, const QString& detail, bool succeeded) {
    run.promise->addResult(MacMaintenanceResult{run.title, detail, succeeded});
    run.promise->finish();
}

// Sets the stored interface language for one test.
class LanguageSetting {
public:
    explicit LanguageSetting(const QString& code) { set(code); }
    ~LanguageSetting() { UserDefaults::remove(MacDefaultLocale::languageSettingKey); }
    void set(const QString& code) { UserDefaults::setString(MacDefaultLocale::languageSettingKey, code); }
};

}  // namespace

TEST(MacRerudOzadModel, StartsIdleAtTheRealHome) {
    FakeEngine engine;
    MacRerudOzadModel model(engine.services());
    EXPECT_EQ(model.currentRootURL(), engine.home);
    EXPECT_TRUE(model.nodes().isEmpty());
    EXPECT_EQ(model.currentTotalBytes(), 0);
    EXPECT_FALSE(model.isScanningFolder());
    EXPECT_TRUE(model.launchAgents().isEmpty());
    EXPECT_FALSE(model.maintenanceResult().has_value());
    EXPECT_FALSE(model.isRunningMaintenance());
    settle();
    EXPECT_EQ(engine.listingCalls(), 0u);
    EXPECT_EQ(engine.agentCalls(), 0u);
}

TEST(MacRerudOzadModel, TheLatestListingWinsWhicheverFinishesFirst) {
    const QUrl a = QUrl::fromLocalFile("/a"), b = QUrl::fromLocalFile("/b");
    for (const bool latestFirst : {true, false}) {
        FakeEngine engine;
        MacRerudOzadModel model(engine.services());
        const auto published = countEmissions(model, &MacRerudOzadModel::nodesChanged);

        model.browseFolder(a);
        ASSERT_TRUE(waitUntil([&] { return engine.listingCalls() == 1; }));
        engine.listingGate(0)->open();
        ASSERT_TRUE(waitUntil([&] { return !model.isScanningFolder(); }));
        ASSERT_EQ(model.nodes().first().name, "call0");

        model.browseFolder(a);  // listing 1, superseded
        model.browseFolder(b);  // listing 2
        EXPECT_EQ(model.currentRootURL(), b);
        EXPECT_TRUE(model.isScanningFolder());
        ASSERT_TRUE(waitUntil([&] { return engine.listingCalls() == 3; }));

        engine.listingGate(latestFirst ? 2 : 1)->open();
        settle();
        if (latestFirst) {
            EXPECT_FALSE(model.isScanningFolder());
            EXPECT_EQ(model.nodes().first().name, "call2");
        } else {
            // Meanwhile the previous folder's entries stay.
            EXPECT_TRUE(model.isScanningFolder());
            EXPECT_EQ(model.nodes().first().name, "call0");
        }
        engine.listingGate(latestFirst ? 1 : 2)->open();
        ASSERT_TRUE(waitUntil([&] { return !model.isScanningFolder(); }));
        settle();
        EXPECT_EQ(model.currentRootURL(), b);
        EXPECT_EQ(model.nodes().first().name, "call2");
        EXPECT_EQ(model.currentTotalBytes(), 1002);
        EXPECT_EQ(*published, 2);  // the first listing and the latest one
        EXPECT_EQ(engine.listedFolders, (std::vector<QUrl>{a, a, b}));
        EXPECT_TRUE(engine.listingSawStop[1]) << "a superseded listing is asked to stop";
        EXPECT_FALSE(engine.listingSawStop[2]);
    }
}

TEST(MacRerudOzadModel, AListingStillRunningWhenTheModelGoesIsDropped) {
    FakeEngine engine;
    {
        MacRerudOzadModel model(engine.services());
        model.browseFolder(QUrl::fromLocalFile("/slow"));
        ASSERT_TRUE(waitUntil([&] { return engine.listingCalls() == 1; }));
    }
    engine.listingGate(0)->open();
    settle();  // nothing is delivered to the destroyed model
    QMutexLocker lock(&engine.mutex);
    EXPECT_TRUE(engine.listingSawStop[0]);
}

TEST(MacRerudOzadModel, TheFolderChooserStartsHereAndBrowsesTheChoice) {
    LanguageSetting language("zh-Hant");
    FakeEngine engine;
    MacRerudOzadModel model(engine.services());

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
    ASSERT_TRUE(waitUntil([&] { return engine.listingCalls() == 1; }));
    EXPECT_EQ(engine.listedFolders.at(0), *engine.chosen);
}

TEST(MacRerudOzadModel, LaunchAgentReadsOverlapAndEachPublishes) {
    FakeEngine engine;
    MacRerudOzadModel model(engine.services());
    const auto published = countEmissions(model, &MacRerudOzadModel::launchAgentsChanged);

    model.refreshLaunchAgents();
    engine.home = QUrl::fromLocalFile("/home/other");  // the home is read at each call
    model.refreshLaunchAgents();
    ASSERT_TRUE(waitUntil([&] { return engine.agentCalls() == 2; }));
    EXPECT_EQ(engine.agentHomes, (std::vector<QUrl>{QUrl::fromLocalFile("/home/tester"), engine.home}));

    engine.agentGates[1]->open();
    ASSERT_TRUE(waitUntil([&] { return *published == 1; }));
    EXPECT_EQ(model.launchAgents().first().label, "read1");
    engine.agentGates[0]->open();
    ASSERT_TRUE(waitUntil([&] { return *published == 2; }));
    EXPECT_EQ(model.launchAgents().first().label, "read0");  // the one that finished last stays
}

TEST(MacRerudOzadModel, OneMaintenanceCommandAtATime) {
    FakeEngine engine;
    MacRerudOzadModel model(engine.services());

    model.runSimctlPrune();
    ASSERT_EQ(engine.runs.size(), 1u);
    EXPECT_EQ(engine.runs[0].executable, "/usr/bin/xcrun");
    EXPECT_EQ(engine.runs[0].arguments, (QStringList{"simctl", "delete", "unavailable"}));
    EXPECT_EQ(engine.runs[0].title, "Unavailable Xcode Simulators Pruned");
    EXPECT_TRUE(model.isRunningMaintenance());

    engine.executables = {"/c/one"};
    model.runDNSFlush();
    model.runDockerPrune();
    model.runSimctlPrune();
    EXPECT_EQ(engine.runs.size(), 1u) << "requests while a command runs are dropped";
    EXPECT_FALSE(model.maintenanceResult().has_value());

    finish(engine.runs[0], "ok", true);
    ASSERT_TRUE(waitUntil([&] { return !model.isRunningMaintenance(); }));
    ASSERT_TRUE(model.maintenanceResult().has_value());
    EXPECT_EQ(model.maintenanceResult()->title, "Unavailable Xcode Simulators Pruned");
    EXPECT_EQ(model.maintenanceResult()->detail, "ok");

    model.runDNSFlush();
    ASSERT_EQ(engine.runs.size(), 2u);
    EXPECT_EQ(engine.runs[1].executable, "/usr/bin/dscacheutil");
    EXPECT_EQ(engine.runs[1].arguments, (QStringList{"-flushcache"}));
    EXPECT_EQ(engine.runs[1].title, "macOS DNS Cache Flushed");
    EXPECT_EQ(model.maintenanceResult()->detail, "ok") << "the previous result stays while a command runs";
    finish(engine.runs[1], "Exit code 1", false);
    ASSERT_TRUE(waitUntil([&] { return !model.isRunningMaintenance(); }));
    EXPECT_EQ(model.maintenanceResult()->title, "macOS DNS Cache Flushed");
    EXPECT_FALSE(model.maintenanceResult()->succeeded);
}

TEST(MacRerudOzadModel, DockerRunsTheFirstExecutableCandidate) {
    FakeEngine engine;
    engine.executables = {"/c/three", "/c/two"};
    MacRerudOzadModel model(engine.services());
    model.runDockerPrune();
    ASSERT_EQ(engine.runs.size(), 1u);
    EXPECT_EQ(engine.runs[0].executable, "/c/two");
    EXPECT_EQ(engine.runs[0].arguments, (QStringList{"system", "prune", "-af"}));
    EXPECT_EQ(engine.runs[0].title, "Docker Unused Images & Build Cache Pruned");
}

TEST(MacRerudOzadModel, AMissingDockerIsReportedAtOnceWithoutTouchingTheBusyFlag) {
    FakeEngine engine;
    MacRerudOzadModel model(engine.services());
    model.runDNSFlush();
    const auto busy = countEmissions(model, &MacRerudOzadModel::isRunningMaintenanceChanged);

    model.runDockerPrune();
    EXPECT_EQ(engine.runs.size(), 1u);
    ASSERT_TRUE(model.maintenanceResult().has_value());
    EXPECT_EQ(model.maintenanceResult()->title, "Docker CLI Not Detected");
    EXPECT_EQ(model.maintenanceResult()->detail, "Install or launch Docker Desktop / OrbStack first.");
    EXPECT_FALSE(model.maintenanceResult()->succeeded);
    EXPECT_TRUE(model.isRunningMaintenance());
    EXPECT_EQ(*busy, 0);

    finish(engine.runs[0], "flushed", true);
    ASSERT_TRUE(waitUntil([&] { return !model.isRunningMaintenance(); }));
    EXPECT_EQ(model.maintenanceResult()->title, "macOS DNS Cache Flushed");
}

TEST(MacRerudOzadModel, ATitleIsChosenWhenTheCommandStarts) {
    LanguageSetting language("zh-Hans");
    FakeEngine engine;
    MacRerudOzadModel model(engine.services());
    model.runSimctlPrune();
    language.set("en");
    finish(engine.runs.at(0), "done", true);
    ASSERT_TRUE(waitUntil([&] { return !model.isRunningMaintenance(); }));
    EXPECT_EQ(model.maintenanceResult()->title, QStringLiteral("已清理失效 Xcode 模拟器"));
}

TEST(MacRerudOzadModel, AResultArrivingAfterTheModelIsGoneIsDropped) {
    FakeEngine engine;
    auto model = std::make_unique<MacRerudOzadModel>(engine.services());
    model->runSimctlPrune();
    model.reset();
    finish(engine.runs.at(0), "late", true);
    settle();
}
