// Times the real main window over generated homes, the way a user meets it:
//   - a purge of 2,000 selected cache items with the Trash on, at the engine's pace (10 ms an item),
//     started half a second after the scan has ended (BENCH_PURGE_AT_SCAN_END set: at once), as a user
//     clicks once the results are painted: its whole time against that pace, the longest the window
//     went without answering, and how often the purge card repainted a new figure (BENCH_TIMELINE set:
//     also the events of its start that took a millisecond or more);
//   - Undo of that batch (Ctrl+Z), which runs on a worker behind the purge card: until the items are
//     back, and until the rescan after it has ended;
//   - publishing a cache card of 2,000 items while the inspector shows it (a rescan of that home):
//     until the scan has ended and the window has settled, and the longest stall;
//   - the large-media workspace with 10,000 rows: toggling one row, selecting all, deselecting all,
//     switching workspace and back, typing a letter into the filter, scrolling;
//   - with "apppart": an application whose cache folder holds 40,000 loose files beside a place a rule
//     card offers, so that its row has 40,000 parts: opening its inspector (with the workspace, then
//     again alone), and scrolling the inspector from top to bottom;
//   - with "toggles [N]": toggling one of those 10,000 rows N times over (200 unless given) (its median and worst),
//     with nothing else ticked and then with another row ticked, a step long enough for a profiler to
//     see; with BENCH_COUNT_PAINTS set, also what each toggle repainted
//     (paint events and pixels per kind of widget) and which layouts it asked for;
//   - with "scan HOME...": the whole first scan of each given home (e.g. ones from bench_GenerateHome) in
//     the real window, from the start of its construction, against the same scan without a window, each
//     in a fresh process and taken in turn (the rounds are the pairs); and the longest stall of the
//     window's first show (construction, first show and first frame in the loop's turns that do them).
//     The window starts its scan before it is built, as the user's windows do (BENCH_SCAN_ON_SHOW set: on
//     first show); a scan ends when the scanner says so, in the window and headless alike.
// Every round builds its own home under a temporary folder; settings, Trash and history go there too.
//
//   - with "firstshow HOME": only the window's construction, first show and first frame, for an
//     instruction count under callgrind (see firstShowOnly).
//   - with "purgeprofile": the purge of 2,000 items, for instruction counts of its start and its end
//     under callgrind, turn by turn (see purgeProfile).
//   bench_WindowViewsBench [rounds [rows|card|purge|apppart|toggles [N]|scan HOME...|firstshow HOME|purgeprofile]]
//   (default 1 round of the first three; runs offscreen unless a display platform is chosen)

#include <QAction>
#include <QDir>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QPaintEvent>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <optional>
#include <malloc.h>
#include <unistd.h>
#include <valgrind/callgrind.h>
#include <vector>

#include "appearance/Animations.h"
#include "core/access/SandboxAccessManager.h"
#include "explorer/model/ExplorerModel.h"
#include "language/AppSettings.h"
#include "platform/ProcessSetup.h"
#include "platform/Paths.h"
#include "platform/StoredRoots.h"
#include "scanner/StorageScanner.h"
#include "window/MainView.h"
#include "window/MainViewEnvironment.h"
#include "workspaces/values/InspectedItem.h"
#include "workspaces/inspector/InspectorPanel.h"
#include "workspaces/media/LargeMediaWorkspace.h"
#include "workspaces/shared/PurgeOverlay.h"

namespace {

double msSince(const QElapsedTimer& clock) { return double(clock.nsecsElapsed()) / 1e6; }

// The longest time the event loop went without running a 2 ms heartbeat, less the heartbeat itself:
// what a user would feel as a window that does not answer.
class StallWatch {
public:
    StallWatch() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(2);
        QObject::connect(&timer_, &QTimer::timeout, [this] { beat(); });
    }
    void start() {
        longest_ = 0;
        clock_.start();
        last_ = 0;
        timer_.start();
    }
    // Also counts the gap since the last beat, so a stall at the very end is not lost.
    double stop() {
        beat();
        timer_.stop();
        return longest_;
    }

private:
    void beat() {
        const double now = msSince(clock_);
        const double stall = now - last_ - timer_.interval();
        lastStall_ = stall;
        if (stall > longest_) {
            longest_ = stall;
            longestEnd_ = now;
        }
        last_ = now;
    }
    QTimer timer_;
    QElapsedTimer clock_;
    double last_ = 0;
    double longest_ = 0;
    double longestEnd_ = 0;
    double lastStall_ = 0;

public:
    // The longest stall until now, while it keeps watching.
    double longestSoFar() {
        beat();
        return longest_;
    }
    // The stall that stop() found: the turn of the loop that ended what was watched.
    double lastStall() const { return std::max(lastStall_, 0.0); }
    // When the longest stall ended, in ms since start().
    double longestEnd() const { return longestEnd_; }
};

// Notes when the purge card paints a status it had not painted before.
class RepaintWatch : public QObject {
public:
    explicit RepaintWatch(PurgeOverlay* overlay) : overlay_(overlay) {
        overlay_->installEventFilter(this);
        for (QWidget* child : overlay_->findChildren<QWidget*>()) child->installEventFilter(this);
    }
    void start() {
        clock_.start();
        times_.clear();
        lastText_.clear();
    }
    // The longest time between two newly painted figures while the purge ran, the wait for the first
    // one included. After the last figure there is none left to paint: that wait for the end is tail().
    double longestGap(double end) const {
        double longest = 0, last = 0;
        for (double t : times_) {
            longest = std::max(longest, t - last);
            last = t;
        }
        return times_.empty() ? end : longest;
    }
    // From the last figure painted to `end`: the card shows the final count while the purge saves its
    // history and measures the disk.
    double tail(double end) const { return times_.empty() ? end : end - times_.back(); }
    int count() const { return int(times_.size()); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && overlay_->isVisible()) {
            const QString text = overlay_->statusText() + overlay_->itemText();
            if (text != lastText_) {
                lastText_ = text;
                times_.push_back(msSince(clock_));
            }
        }
        return false;
    }

private:
    PurgeOverlay* overlay_;
    QElapsedTimer clock_;
    QString lastText_;
    std::vector<double> times_;
};

// A "Name:   1234 kB" line of /proc/self/status, in KiB.
long statusKiB(const char* name) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    const QByteArray key = QByteArray(name) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key)) return line.mid(key.size()).trimmed().split(' ').first().toLong();
    }
    return 0;
}

long residentKiB() { return statusKiB("VmRSS"); }

class NoPlayer : public InlineMediaPlayer {
public:
    explicit NoPlayer(QUrl url) : url_(std::move(url)) {}
    QUrl source() const override { return url_; }
    void pause() override {}

private:
    QUrl url_;
};

// The loop sleeps until something happens, as the window's own loop does: a loop that never sleeps
// would take a core from the workers being timed. The timer wakes it at least every 5 ms to look at
// `done`.
bool spinUntil(const std::function<bool()>& done, int timeoutMs) {
    QTimer wake;
    wake.start(5);
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// One generated home: `cacheItems` real 4 KiB files that one cache card lists (all selected), and
// `largeFiles` rows in the large-media workspace (names only: nothing reads them).
struct BenchHome {
    QTemporaryDir root;
    QString home;
    std::unique_ptr<SandboxAccessManager> access;

    // A home that exists already, scanned with the real engines only.
    explicit BenchHome(const QString& existingHome) : home(existingHome), realEngines_(true) {
        access = makeAccess(home);
    }

    // `appParts` > 0: also an application whose cache folder holds that many loose files (hard links to
    // one file, so they take little disk) beside a folder a rule card offers.
    BenchHome(int cacheItems, int largeFiles, int appParts = 0) {
        home = root.path() + QStringLiteral("/home");
        const QString cacheDir = home + QStringLiteral("/.cache/bench-app");
        QDir().mkpath(cacheDir);
        const QByteArray block(4096, 'k');
        for (int i = 0; i < cacheItems; ++i) {
            QFile file(cacheDir + QStringLiteral("/entry-%1.bin").arg(i));
            if (file.open(QIODevice::WriteOnly)) file.write(block);
        }
        if (appParts > 0) {
            const QString loose = home + QStringLiteral("/.cache/loose-app");
            QDir().mkpath(loose + QStringLiteral("/Cache"));
            QFile offered(loose + QStringLiteral("/Cache/data_0"));
            if (offered.open(QIODevice::WriteOnly)) offered.write(QByteArray(64 * 4096, 'c'));
            const QByteArray first = QFile::encodeName(loose + QStringLiteral("/part-0.bin"));
            QFile part(QString::fromLocal8Bit(first));
            if (part.open(QIODevice::WriteOnly)) part.write(block);
            part.close();
            for (int i = 1; i < appParts; ++i) {
                ::link(first.constData(), QFile::encodeName(loose + QStringLiteral("/part-%1.bin").arg(i)).constData());
            }
        }
        cacheItems_ = cacheItems;
        largeFiles_ = largeFiles;
        appParts_ = appParts;
        access = makeAccess(home);
    }

    // Every grant given, so the window never asks.
    static std::unique_ptr<SandboxAccessManager> makeAccess(const QString& home) {
        SandboxAccessEnvironment env;
        env.isSandboxed = false;
        env.realHomeURL = Paths::fileUrl(home);
        env.applicationsURL = Paths::fileUrl(home + QStringLiteral("/Applications"));
        env.probeFullDiskAccess = [](const QString&) { return true; };
        return std::make_unique<SandboxAccessManager>(env);
    }

    MainViewEnvironment environment() {
        MainViewEnvironment environment;
        environment.makeScanner = [this] {
            StorageScannerEnvironment env;
            env.homeURL = Paths::fileUrl(home);
            env.dataHome = root.path() + QStringLiteral("/data");
            env.applicationRoots.applicationsFolder = home + QStringLiteral("/Applications");
            env.applicationRoots.installedApplicationFolders = {env.applicationRoots.applicationsFolder};
            env.applicationRoots.trashFolders = {env.dataHome + QStringLiteral("/Trash")};
            if (realEngines_) env.applicationRoots.trashFolders.prepend(home + QStringLiteral("/.Trash"));
            env.captureRunningApps = [] { return RunningAppGuard::RunningAppsSnapshot{}; };
            env.phases = ScanPhases::standard(env.applicationRoots);
            if (!realEngines_) overridePhases(env.phases);
            SandboxAccessManager* manager = access.get();
            env.accessManager = [manager] { return manager; };
            env.cleaning = CleaningEnvironment::system();
            env.cleaning.playSound = nullptr;
            env.cleaning.reveal = nullptr;
            env.cleaning.open = nullptr;
            // The home lies under /tmp, which the purge would otherwise treat as temporary storage and
            // delete from for good: here everything goes to the (generated) Trash, like a real home's.
            env.cleaning.temporaryPrefixes = {};
            return std::make_unique<StorageScanner>(env);
        };
        environment.accessManager = [this] { return access.get(); };
        environment.makeExplorer = [this] {
            ExplorerServices services = ExplorerServices::platform();
            const QUrl url = Paths::fileUrl(home);
            services.realHome = [url] { return url; };
            return std::make_unique<ExplorerModel>(services);
        };
        environment.makePlayer = [](const QUrl& url) { return std::make_unique<NoPlayer>(url); };
        return environment;
    }

private:
    void overridePhases(ScanPhases& phases) {
        phases.scanScenarioCards = [this](const QUrl&, const auto&, const auto&) { return cards(); };
        if (appParts_ > 0) {
            // The application keeps the whole folder as its cache; the scan hands the card's place over
            // to the card and leaves the application the rest, one part per loose file.
            phases.scanAppsWithOrphans = [this](const QUrl&, const auto&) {
                InstalledAppItem app;
                app.id = home + QStringLiteral("/Applications/Loose.app");
                app.appURL = QUrl::fromLocalFile(app.id);
                app.name = QStringLiteral("Loose");
                app.bundleId = QStringLiteral("org.example.Loose");
                app.appSizeBytes = 6 << 20;
                app.orphanURLs = {QUrl::fromLocalFile(home + QStringLiteral("/.cache/loose-app"))};
                app.orphanSizeBytes = qint64(appParts_ + 64) * 4096;
                return QList<InstalledAppItem>{app};
            };
        }
        const auto survey = phases.scanSunburstLargeFilesAndDuplicates;
        phases.scanSunburstLargeFilesAndDuplicates = [this, survey](auto&&... args) {
            FileSurveyResult result = survey(args...);
            result.largeFiles = files();
            return result;
        };
    }
    QList<SafeCacheRuleCard> cards() const {
        if (appParts_ > 0) {
            SafeCacheRuleCard card;
            card.id = QStringLiteral("card-loose");
            card.category = CleanCategoryFilter::systemTemp;
            card.title = QStringLiteral("Loose application caches");
            card.symbolName = QStringLiteral("globe");
            card.protectionPromise = QStringLiteral("Rebuilt on demand");
            const QString path = home + QStringLiteral("/.cache/loose-app/Cache");
            card.subItems << CacheSubItem(QStringLiteral("Loose Cache"), QStringLiteral("The disk cache"),
                                          QUrl::fromLocalFile(path), 64 * 4096, QStringLiteral("safe"), {}, {}, {}, true,
                                          false);
            return {card};
        }
        if (cacheItems_ == 0) return {};
        SafeCacheRuleCard card;
        card.id = QStringLiteral("card-bench");
        card.category = CleanCategoryFilter::systemTemp;
        card.title = QStringLiteral("Bench application caches");
        card.symbolName = QStringLiteral("globe");
        card.protectionPromise = QStringLiteral("Rebuilt on demand");
        for (int i = 0; i < cacheItems_; ++i) {
            const QString path = home + QStringLiteral("/.cache/bench-app/entry-%1.bin").arg(i);
            CacheSubItem item(QStringLiteral("entry-%1.bin").arg(i), QStringLiteral("Found by scan %1").arg(generation_),
                              QUrl::fromLocalFile(path), 4096,
                              QStringLiteral("safe"), {}, {}, {}, true, false);
            item.isSelected = true;
            card.subItems << item;
        }
        return {card};
    }
    QList<LargeFileItem> files() const {
        const QList<LargeFileCategory> categories = {LargeFileCategory::installerArchive, LargeFileCategory::videoMedia,
                                                     LargeFileCategory::modelDatabase, LargeFileCategory::other};
        QList<LargeFileItem> files;
        for (int i = 0; i < largeFiles_; ++i) {
            LargeFileItem file;
            file.id = home + QStringLiteral("/Movies/clip_%1.mov").arg(i);
            file.url = QUrl::fromLocalFile(file.id);
            file.name = QStringLiteral("clip_%1.mov").arg(i);
            file.displayPath = QStringLiteral("~/Movies/clip_%1.mov").arg(i);
            file.category = categories[i % categories.size()];
            file.sizeBytes = 900'000'000 - qint64(i);
            files << file;
        }
        return files;
    }
    int cacheItems_ = 0;
    int largeFiles_ = 0;
    int appParts_ = 0;
    int generation_ = 1;
    bool realEngines_ = false;

public:
    // The next scan finds the same items with other notes.
    void nextGeneration() { ++generation_; }
};

std::unique_ptr<MainView> showWindow(BenchHome& home) {
    auto window = std::make_unique<MainView>(home.environment());
    window->resize(1280, 820);
    window->show();
    spinUntil([&] { return window->scanner() && !window->scanner()->isScanning(); }, 120000);
    return window;
}

void line(const char* what, double ms, double stallMs) {
    std::printf("%-46s %9.1f ms   longest stall %7.1f ms\n", what, ms, stallMs);
}

// With BENCH_TIMELINE set: every event delivered while it watches, with when its delivery began, and the
// entries followed by a gap of a millisecond or more (what the event, and the ones nested in it, took).
class Timeline : public QObject {
public:
    void start() {
        clock_.start();
        entries_.clear();
        qApp->installEventFilter(this);
    }
    void stop() {
        qApp->removeEventFilter(this);
        entries_.push_back({msSince(clock_), "(end)", 0});
    }
    void print() const {
        for (size_t i = 0; i + 1 < entries_.size(); ++i) {
            const double gap = entries_[i + 1].ms - entries_[i].ms;
            if (gap >= 1.0) {
                std::printf("  at %7.1f ms: %-40s event %4d, then %6.1f ms to the next\n", entries_[i].ms,
                            entries_[i].receiver.constData(), entries_[i].type, gap);
            }
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        entries_.push_back({msSince(clock_), watched->metaObject()->className(), int(event->type())});
        return false;
    }

private:
    struct Entry {
        double ms;
        QByteArray receiver;
        int type;
    };
    QElapsedTimer clock_;
    std::vector<Entry> entries_;
};

// Spins the loop for `ms`, so work the window spreads over several turns is counted too.
void spinFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    spinUntil([&] { return clock.elapsed() >= ms; }, ms + 1000);
}

void purgeAndUndo(int items) {
    BenchHome home(items, 0);
    auto window = showWindow(home);
    StorageScanner& scanner = *window->scanner();
    auto* overlay = window->findChild<PurgeOverlay*>();
    RepaintWatch repaints(overlay);
    StallWatch stalls;
    std::printf("cache card: %lld items selected; memory after scan %ld MB\n",
                qlonglong(scanner.ruleCards().value(0).subItems.size()), residentKiB() / 1024);
    // A user clicks only once the scan's results are painted: what the scan's end left to paint is not
    // the purge's (unless BENCH_PURGE_AT_SCAN_END is set, as this bench did before).
    if (!qEnvironmentVariableIsSet("BENCH_PURGE_AT_SCAN_END")) spinFor(500);

    long peakKiB = 0;
    QElapsedTimer clock;
    stalls.start();
    repaints.start();
    clock.start();
    Timeline timeline;
    const bool showTimeline = qEnvironmentVariableIsSet("BENCH_TIMELINE");
    if (showTimeline) timeline.start();
    window->executeDirectCleanForCurrentTab();
    const double startMs = msSince(clock);
    QCoreApplication::processEvents();
    if (showTimeline) timeline.stop();
    std::printf("purge: its start took %.1f ms, the first turn of the loop after it %.1f ms\n", startMs,
                msSince(clock) - startMs);
    if (showTimeline) timeline.print();
    spinUntil([&] {
        peakKiB = std::max(peakKiB, residentKiB());
        return !scanner.isPurgingAnimation();
    }, 180000);
    const double purgeMs = msSince(clock);
    const double purgeStall = stalls.stop();
    const double pacingMs = items * 10.0;
    line("purge: whole", purgeMs, purgeStall);
    std::printf("purge: the longest stall ended %.0f ms after the start; its end's turn stalled %.1f ms\n",
                stalls.longestEnd(), stalls.lastStall());
    std::printf("purge: %.2fx its pacing (%.0f ms); %d new figures painted, longest between two %.1f ms, "
                "the last shown %.1f ms before the end; memory peak %ld MB, after %ld MB\n",
                purgeMs / pacingMs, pacingMs, repaints.count(), repaints.longestGap(purgeMs), repaints.tail(purgeMs),
                peakKiB / 1024, residentKiB() / 1024);

    std::printf("purge: banner \"%s\", %lld records in the history\n",
                qPrintable(scanner.lastPurgeBanner().value_or(QString())), qlonglong(scanner.recentPurgeRecords().size()));
    // Undo waits for anything the end of the purge started (a measurement, a rescan).
    spinUntil([&] { return !scanner.isScanning(); }, 180000);
    std::printf("purge: memory before the undo %ld MB, the process's high-water mark %ld MB\n", residentKiB() / 1024,
                statusKiB("VmHWM") / 1024);
    QAction* undo = nullptr;
    for (QAction* action : window->findChildren<QAction*>()) {
        if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_Z)) undo = action;
    }
    const qsizetype records = scanner.recentPurgeRecords().size();
    stalls.start();
    clock.start();
    if (undo && undo->isEnabled()) {
        undo->trigger();
    } else {
        std::printf("undo: no enabled Ctrl+Z action; asking the scanner\n");
        scanner.undoLastPurgeCommand();
    }
    spinUntil([&] { return scanner.recentPurgeRecords().size() < records; }, 180000);
    const double restoredMs = msSince(clock);
    // Until here the restore alone; after it the rescan publishes the card of 2,000 items again.
    const double restoredStall = stalls.longestSoFar();
    spinUntil([&] { return !scanner.isScanning() && !scanner.isPurgingAnimation(); }, 180000);
    const double undoMs = msSince(clock);
    const double undoStall = stalls.stop();
    line("undo: items back", restoredMs, restoredStall);
    line("undo: and the rescan after it", undoMs, undoStall);
    std::printf("undo: banner \"%s\"; memory after it %ld MB\n", qPrintable(scanner.lastPurgeBanner().value_or(QString())),
                residentKiB() / 1024);
    window.reset();
    QThreadPool::globalInstance()->waitForDone();
}

// Under callgrind (--instr-atstart=no --separate-threads=yes, so the workers are counted in threads of
// their own), the window's thread during the purge of `items` cache items, one profile per turn of the
// loop (callgrind's dumps, named "purge start", "start turn N", "end turn N"): from the hero's clean
// until the purge card has painted its third new figure, and from the last item until the purge has
// ended and the window has settled. Between the two nothing is counted. Each turn's time is printed.
void purgeProfile(int items) {
    BenchHome home(items, 0);
    auto window = showWindow(home);
    StorageScanner& scanner = *window->scanner();
    RepaintWatch repaints(window->findChild<PurgeOverlay*>());
    // What the scan's end left to paint is painted before the user can click.
    spinFor(500);
    QElapsedTimer clock;
    clock.start();
    repaints.start();
    QTimer wake;
    wake.start(5);
    // The monotonic clock's seconds too, to cut a turn out of a `perf record -k CLOCK_MONOTONIC`.
    const auto monotonic = [] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
    };
    const auto turn = [&](const char* kind, int n) {
        const double before = msSince(clock);
        const double from = monotonic();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const QByteArray name = QByteArray(kind) + " turn " + QByteArray::number(n);
        CALLGRIND_DUMP_STATS_AT(name.constData());
        std::printf("%s: %.1f ms (monotonic %.6f to %.6f)\n", name.constData(), msSince(clock) - before, from,
                    monotonic());
    };
    CALLGRIND_START_INSTRUMENTATION;
    const double startFrom = monotonic();
    window->executeDirectCleanForCurrentTab();
    CALLGRIND_DUMP_STATS_AT("purge start");
    std::printf("purge start: %.1f ms (monotonic %.6f to %.6f)\n", msSince(clock), startFrom, monotonic());
    for (int n = 1; repaints.count() < 3 && scanner.isPurgingAnimation(); ++n) turn("start", n);
    CALLGRIND_STOP_INSTRUMENTATION;
    spinUntil([&] { return scanner.purgeProcessedCount() >= items - 1 || !scanner.isPurgingAnimation(); }, 600000);
    CALLGRIND_START_INSTRUMENTATION;
    // Until ten turns after the purge has ended (its repaint and what follows it).
    for (int n = 1, after = 0; after < 10; ++n) {
        turn("end", n);
        if (!scanner.isPurgingAnimation()) ++after;
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    spinUntil([&] { return !scanner.isScanning(); }, 600000);
    window.reset();
    QThreadPool::globalInstance()->waitForDone();
}

void publishCard(int items) {
    BenchHome home(items, 0);
    StallWatch stalls;
    QElapsedTimer clock;
    auto window = std::make_unique<MainView>(home.environment());
    window->resize(1280, 820);
    window->show();
    // From the first scan's start: the window picks the card for the inspector when it is published.
    stalls.start();
    clock.start();
    StorageScanner& scanner = *window->scanner();
    spinUntil([&] { return !scanner.isScanning(); }, 120000);
    double scanMs = msSince(clock);
    // The inspector may build its blocks over later turns of the loop: they count too.
    spinFor(1500);
    double stall = stalls.stop();
    const std::optional<InspectedItem> item = window->state().inspectedItem;
    std::printf("cache card: %lld items, inspected: %s\n", qlonglong(scanner.ruleCards().value(0).subItems.size()),
                item && std::holds_alternative<SafeCacheRuleCard>(item->payload) ? "yes" : "no");
    line("card of 2,000 items: first scan, then 1.5 s", scanMs, stall);

    // A rescan that finds the inspected card changed (every note differs) rebuilds the inspector.
    home.nextGeneration();
    stalls.start();
    clock.start();
    scanner.startInstantScan();
    spinUntil([&] { return !scanner.isScanning(); }, 120000);
    scanMs = msSince(clock);
    spinFor(1500);
    stall = stalls.stop();
    line("card of 2,000 items: changed by a rescan", scanMs, stall);
    std::printf("card: memory %ld MB\n", residentKiB() / 1024);
    window.reset();
    QThreadPool::globalInstance()->waitForDone();
}

// Notes when the window paints its first frame.
// The CPU time this thread has used, in ms: where the wall clock also counts other programs and waits.
double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Notes when the window paints its first frame, and the CPU time the window's thread had used by then
// since the watch was made.
class FirstFrameWatch : public QObject {
public:
    explicit FirstFrameWatch(const QElapsedTimer& clock) : clock_(clock), cpuFrom_(threadCpuMs()) {
        qApp->installEventFilter(this);
    }
    ~FirstFrameWatch() override { qApp->removeEventFilter(this); }
    bool painted() const { return paintedMs_ >= 0; }
    double paintedMs() const { return paintedMs_; }
    double paintedCpuMs() const { return paintedCpuMs_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (paintedMs_ < 0 && event->type() == QEvent::Paint && watched->isWidgetType()) {
            paintedMs_ = msSince(clock_);
            paintedCpuMs_ = threadCpuMs() - cpuFrom_;
        }
        return false;
    }

private:
    const QElapsedTimer& clock_;
    double cpuFrom_ = 0;
    double paintedMs_ = -1;
    double paintedCpuMs_ = -1;
};

struct ScanTimes {
    double driverMs = 0;
    double windowMs = 0;       // from the start of the window's construction to the scan's end
    double constructedMs = 0;  // the constructor alone
    double firstFrameMs = 0;   // from the construction's start until the first frame was painted
    double firstFrameCpuMs = 0;  // the window thread's CPU time over the same span
    double firstShowStallMs = 0;  // the longest stall until then (construction, first show and first frame)
    double scanStallMs = 0;       // the longest stall after the first frame, until the scan's end
};

// When `scanner` says its scan has ended (the last phase published), in ms on `clock`; taken in that
// turn of the loop, so the repaint the same turn may go on to is not counted in the window and not in
// the headless scan. -1 until then.
std::shared_ptr<double> noteScanEnd(StorageScanner& scanner, const QElapsedTimer& clock) {
    auto endedMs = std::make_shared<double>(scanner.isScanning() ? -1 : msSince(clock));
    QObject::connect(&scanner, &StorageScanner::scanStatusChanged, &scanner, [&scanner, &clock, endedMs] {
        if (*endedMs < 0 && !scanner.isScanning()) *endedMs = msSince(clock);
    });
    return endedMs;
}

// The home's window environment with the first scan started as in the user's own windows: before the
// window is built. With BENCH_SCAN_ON_SHOW set, on first show instead, with nothing held, to compare.
MainViewEnvironment asUserWindow(MainViewEnvironment environment) {
    environment.scanWhileBuilding = !qEnvironmentVariableIsSet("BENCH_SCAN_ON_SHOW");
    return environment;
}

// The same scan without a window: the scanner alone, on this thread's event loop (what bench_ScanDriver
// does in a process of its own).
double headlessScan(BenchHome& home) {
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<StorageScanner> scanner = home.environment().makeScanner();
    scanner->startInstantScan();
    const std::shared_ptr<double> endedMs = noteScanEnd(*scanner, clock);
    spinUntil([&] { return !scanner->isScanning(); }, 600000);
    const double ms = *endedMs;
    scanner.reset();
    QThreadPool::globalInstance()->waitForDone();
    return ms;
}

// The first scan of the home in the real window, as a user starts it: the window is built and shown at
// once, and the scan runs from its first show to its end.
ScanTimes windowScan(BenchHome& home) {
    ScanTimes times;
    StallWatch stalls;
    QElapsedTimer clock;
    stalls.start();
    clock.start();
    FirstFrameWatch frame(clock);
    // At the size it opens at, as a user first sees it.
    auto window = std::make_unique<MainView>(asUserWindow(home.environment()));
    times.constructedMs = msSince(clock);
    window->show();
    spinUntil([&] { return frame.painted(); }, 600000);
    // The turn of the loop that painted the frame ends before the heartbeat sees it.
    QCoreApplication::processEvents();
    times.firstFrameMs = frame.paintedMs();
    times.firstFrameCpuMs = frame.paintedCpuMs();
    times.firstShowStallMs = stalls.stop();
    StallWatch scanStalls;
    scanStalls.start();
    const std::shared_ptr<double> endedMs = noteScanEnd(*window->scanner(), clock);
    spinUntil([&] { return !window->scanner()->isScanning(); }, 600000);
    times.windowMs = *endedMs;
    QCoreApplication::processEvents();
    times.scanStallMs = scanStalls.stop();
    window.reset();
    QThreadPool::globalInstance()->waitForDone();
    return times;
}

// Builds and shows the window on the home until its first frame is painted, under callgrind's
// instruction count when run with --instr-atstart=no (the scan's workers are counted in threads of their
// own with --separate-threads=yes), then lets the scan end untimed.
void firstShowOnly(const QString& homePath) {
    BenchHome home(homePath);
    QElapsedTimer clock;
    clock.start();
    FirstFrameWatch frame(clock);
    CALLGRIND_START_INSTRUMENTATION;
    auto window = std::make_unique<MainView>(asUserWindow(home.environment()));
    window->show();
    spinUntil([&] { return frame.painted(); }, 600000);
    QCoreApplication::processEvents();
    CALLGRIND_STOP_INSTRUMENTATION;
    std::printf("first frame painted %.1f ms after the construction's start\n", frame.paintedMs());
    spinUntil([&] { return window->scanner() && !window->scanner()->isScanning(); }, 600000);
    window.reset();
    QThreadPool::globalInstance()->waitForDone();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    if (values.empty()) return 0;
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One whole first scan of the home in a process of its own (this program with "scanonce"), so every
// window is the process's first, as a user meets it: fonts, styles and caches start cold each time.
// Returns the child's times, or nothing when it failed.
std::optional<ScanTimes> scanInFreshProcess(const QString& homePath, bool inWindow) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("1"), QStringLiteral("scanonce"), inWindow ? QStringLiteral("window") : QStringLiteral("headless"),
                 homePath});
    if (!child.waitForFinished(600000) || child.exitCode() != 0) return std::nullopt;
    QList<QByteArray> fields;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        if (line.startsWith("times ")) fields = line.trimmed().split(' ');
    }
    if (fields.size() != 8 || fields[0] != "times") return std::nullopt;
    ScanTimes t;
    double* fieldsOf[] = {&t.driverMs, &t.windowMs, &t.constructedMs, &t.firstFrameMs, &t.firstShowStallMs,
                       &t.scanStallMs, &t.firstFrameCpuMs};
    for (int i = 0; i < 7; ++i) *fieldsOf[i] = fields[i + 1].toDouble();
    return t;
}

// The child's side: one scan, its times on one line.
void scanOnce(const QString& homePath, bool inWindow) {
    BenchHome home(homePath);
    ScanTimes t;
    if (inWindow) {
        t = windowScan(home);
    } else {
        t.driverMs = headlessScan(home);
    }
    std::printf("times %.3f %.3f %.3f %.3f %.3f %.3f %.3f\n", t.driverMs, t.windowMs, t.constructedMs,
                t.firstFrameMs, t.firstShowStallMs, t.scanStallMs, t.firstFrameCpuMs);
}

// Whole first scans of each home, in the window and headless, each in a fresh process and taken in
// turn (`pairs` of each; a first pair per home warms the disk cache and is not counted). Prints every
// pair, then per home the medians and ranges of the first-show stall and of the window's time over the
// headless scan's.
void wholeScans(const QStringList& homes, int pairs) {
    struct Summary {
        std::vector<double> ratio, firstShowStall, scanStall, constructed, firstFrame, firstFrameCpu, window, driver;
    };
    std::vector<Summary> summaries(size_t(homes.size()));
    for (int pair = 0; pair <= pairs; ++pair) {
        for (int h = 0; h < homes.size(); ++h) {
            // Alternate which goes first, so neither always meets the warmer cache.
            std::optional<ScanTimes> window, headless;
            if (pair % 2) {
                window = scanInFreshProcess(homes[h], true);
                headless = scanInFreshProcess(homes[h], false);
            } else {
                headless = scanInFreshProcess(homes[h], false);
                window = scanInFreshProcess(homes[h], true);
            }
            if (!window || !headless) {
                std::printf("%s pair %d: a scan failed\n", qPrintable(homes[h]), pair);
                continue;
            }
            ScanTimes t = *window;
            t.driverMs = headless->driverMs;
            const double ratio = t.windowMs / t.driverMs;
            std::printf("%s pair %d: window %.1f ms (constructed %.1f, first frame %.1f, %.1f ms of CPU), headless "
                        "%.1f ms, %.2fx; first-show stall %.1f ms, longest stall during the scan %.1f ms\n",
                        qPrintable(homes[h]), pair, t.windowMs, t.constructedMs, t.firstFrameMs, t.firstFrameCpuMs,
                        t.driverMs, ratio, t.firstShowStallMs, t.scanStallMs);
            if (pair == 0) continue;
            Summary& s = summaries[size_t(h)];
            s.ratio.push_back(ratio);
            s.firstShowStall.push_back(t.firstShowStallMs);
            s.scanStall.push_back(t.scanStallMs);
            s.constructed.push_back(t.constructedMs);
            s.firstFrame.push_back(t.firstFrameMs);
            s.firstFrameCpu.push_back(t.firstFrameCpuMs);
            s.window.push_back(t.windowMs);
            s.driver.push_back(t.driverMs);
        }
    }
    const auto range = [](const char* what, const std::vector<double>& v, const char* unit) {
        if (v.empty()) return;
        std::printf("  %-34s median %8.2f%s  range %.2f%s to %.2f%s\n", what, median(v), unit,
                    *std::min_element(v.begin(), v.end()), unit, *std::max_element(v.begin(), v.end()), unit);
    };
    for (int h = 0; h < homes.size() && pairs > 0; ++h) {
        const Summary& s = summaries[size_t(h)];
        std::printf("whole scan of %s, %zu pairs:\n", qPrintable(homes[h]), s.ratio.size());
        range("window / headless scan", s.ratio, "x");
        range("first-show stall", s.firstShowStall, " ms");
        range("construction", s.constructed, " ms");
        range("first frame painted at", s.firstFrame, " ms");
        range("window thread's CPU to first frame", s.firstFrameCpu, " ms");
        range("longest stall during the scan", s.scanStall, " ms");
        range("window, construction to scan end", s.window, " ms");
        range("headless scan", s.driver, " ms");
    }
}


void manyRows(int rows) {
    BenchHome home(0, rows);
    auto window = showWindow(home);
    StorageScanner& scanner = *window->scanner();
    window->showWorkspace(Workspace::largeMedia);
    QCoreApplication::processEvents();
    std::printf("large media: %lld rows; memory %ld MB\n", qlonglong(scanner.largeFiles().size()),
                residentKiB() / 1024);
    StallWatch stalls;
    const auto timed = [&](const char* what, const std::function<void()>& step) {
        stalls.start();
        QElapsedTimer clock;
        clock.start();
        step();
        QCoreApplication::processEvents();
        const double ms = msSince(clock);
        // The heartbeat needs a turn of the loop to see the end of the step.
        QCoreApplication::processEvents();
        line(what, ms, stalls.stop());
    };
    const QString first = scanner.largeFiles().value(0).id;
    timed("10,000 rows: toggle one row", [&] { scanner.toggleLargeFile(first); });
    timed("10,000 rows: toggle it back", [&] { scanner.toggleLargeFile(first); });
    timed("10,000 rows: select all", [&] { scanner.setAllLargeFiles(true, LargeFileCategory::all); });
    timed("10,000 rows: deselect all", [&] { scanner.setAllLargeFiles(false, LargeFileCategory::all); });
    timed("10,000 rows: switch workspace away", [&] {
        window->showWorkspace(Workspace::oneClickSafe);
    });
    timed("10,000 rows: switch workspace back", [&] {
        window->showWorkspace(Workspace::largeMedia);
    });
    timed("10,000 rows: type a filter letter", [&] {
        window->setState(&MainViewState::largeFileSearchQuery, QStringLiteral("c"));
    });
    timed("10,000 rows: clear the filter", [&] {
        window->setState(&MainViewState::largeFileSearchQuery, QString());
    });
    if (auto* media = window->findChild<LargeMediaWorkspace*>()) {
        QScrollBar* bar = media->scrollArea()->verticalScrollBar();
        double worst = 0, worstStall = 0;
        for (int i = 1; i <= 50; ++i) {
            stalls.start();
            QElapsedTimer clock;
            clock.start();
            bar->setValue(int(qint64(bar->maximum()) * i / 50));
            QCoreApplication::processEvents();
            worst = std::max(worst, msSince(clock));
            QCoreApplication::processEvents();
            worstStall = std::max(worstStall, stalls.stop());
        }
        line("10,000 rows: scroll, worst of 50 steps", worst, worstStall);
    }
    window.reset();
    QThreadPool::globalInstance()->waitForDone();
    // Resident memory the allocator keeps for later against what is still allocated.
    std::printf("10,000 rows: window closed: memory %ld MB, of it allocated %zu MB\n", residentKiB() / 1024,
                size_t(mallinfo2().uordblks + mallinfo2().hblkhd) / (1024 * 1024));
}

// An application row of `parts` parts: the loose files of its cache folder, beside a place a card offers.
// Opens the application workspace (which inspects the row), inspects it again alone, and scrolls the
// inspector from top to bottom.
void manyParts(int parts) {
    BenchHome home(0, 0, parts);
    auto window = showWindow(home);
    StorageScanner& scanner = *window->scanner();
    const InstalledAppItem app = scanner.installedApps().value(0);
    std::printf("application row: %lld parts, %lld offered on a card; memory %ld MB\n", qlonglong(app.orphanURLs.size()),
                qlonglong(app.cardOfferedPlaces.size()), residentKiB() / 1024);
    StallWatch stalls;
    const auto timed = [&](const char* what, const std::function<void()>& step) {
        stalls.start();
        // Under callgrind (--instr-atstart=no) each step is a dump of its own, named after it.
        CALLGRIND_START_INSTRUMENTATION;
        QElapsedTimer clock;
        clock.start();
        step();
        QCoreApplication::processEvents();
        const double ms = msSince(clock);
        // What the inspector leaves for later turns of the loop counts too.
        spinFor(300);
        CALLGRIND_DUMP_STATS_AT(what);
        CALLGRIND_STOP_INSTRUMENTATION;
        line(what, ms, stalls.stop());
    };
    timed("40,000 parts: open the workspace and inspector", [&] { window->showWorkspace(Workspace::appSlimming); });
    const std::optional<InspectedItem> inspected = window->state().inspectedItem;
    std::printf("inspected: %s\n", inspected && std::holds_alternative<InstalledAppItem>(inspected->payload) ? "the row" : "other");
    timed("40,000 parts: inspect nothing", [&] {
        window->setState(&MainViewState::inspectedItem, std::optional<InspectedItem>());
    });
    timed("40,000 parts: inspect the row again", [&] {
        window->setState(&MainViewState::inspectedItem, std::optional<InspectedItem>(InspectedItem{app}));
    });
    if (auto* panel = window->findChild<InspectorPanel*>()) {
        QScrollBar* bar = panel->scrollArea()->verticalScrollBar();
        double worst = 0, worstStall = 0;
        for (int i = 1; i <= 50; ++i) {
            stalls.start();
            QElapsedTimer clock;
            clock.start();
            bar->setValue(int(qint64(bar->maximum()) * i / 50));
            QCoreApplication::processEvents();
            worst = std::max(worst, msSince(clock));
            QCoreApplication::processEvents();
            worstStall = std::max(worstStall, stalls.stop());
        }
        line("40,000 parts: scroll the inspector, worst of 50", worst, worstStall);
    }
    std::printf("40,000 parts: memory %ld MB\n", residentKiB() / 1024);
    window.reset();
    QThreadPool::globalInstance()->waitForDone();
}

// Counts, per class, the paint events (and the pixels they cover) and layout requests while it watches.
class PaintCount : public QObject {
public:
    void start() {
        counts_.clear();
        qApp->installEventFilter(this);
    }
    void stop() { qApp->removeEventFilter(this); }
    void print(int per) const {
        for (auto it = counts_.begin(); it != counts_.end(); ++it) {
            std::printf("  %-40s %8.2f events %10.0f px\n", it.key().constData(), double(it.value().first) / per,
                        double(it.value().second) / per);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint || event->type() == QEvent::LayoutRequest) {
            QByteArray name = watched->metaObject()->className();
            if (event->type() == QEvent::LayoutRequest) name = "layout " + name;
            else if (watched->parent()) name += QByteArray(" in ") + watched->parent()->metaObject()->className();
            auto& count = counts_[name];
            ++count.first;
            if (event->type() == QEvent::Paint) {
                for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) {
                    count.second += double(r.width()) * r.height();
                }
            }
        }
        return false;
    }

private:
    QMap<QByteArray, QPair<int, double>> counts_;
};

// Toggles one row `times` times in a list of `rows` large files, each toggle with its repaint: first with
// nothing else ticked, so every toggle also shows or hides the hero's clean button and the window lays
// out again below it, then with another file ticked, so only the row, the hero's figures and the
// inspector's badge change.
void manyToggles(int rows, int times) {
    BenchHome home(0, rows);
    auto window = showWindow(home);
    StorageScanner& scanner = *window->scanner();
    window->showWorkspace(Workspace::largeMedia);
    QCoreApplication::processEvents();
    const QString first = scanner.largeFiles().value(0).id;
    const auto toggles = [&](const char* median, const char* worst) {
        std::vector<double> durations;
        StallWatch stalls;
        PaintCount paints;
        if (qEnvironmentVariableIsSet("BENCH_COUNT_PAINTS")) paints.start();
        stalls.start();
        for (int i = 0; i < times; ++i) {
            QElapsedTimer clock;
            clock.start();
            scanner.toggleLargeFile(first);
            QCoreApplication::processEvents();
            durations.push_back(msSince(clock));
        }
        QCoreApplication::processEvents();
        const double worstStall = stalls.stop();
        paints.stop();
        paints.print(times);
        std::sort(durations.begin(), durations.end());
        line(median, durations[durations.size() / 2], worstStall);
        line(worst, durations.back(), worstStall);
    };
    std::printf("%d toggles of one row of %d:\n", times, rows);
    toggles("toggle one row, median", "toggle one row, worst");
    scanner.toggleLargeFile(scanner.largeFiles().value(5).id);
    QCoreApplication::processEvents();
    toggles("another ticked: toggle one row, median", "another ticked: toggle one row, worst");
    window.reset();
    QThreadPool::globalInstance()->waitForDone();
}

}  // namespace

// Offscreen, on a screen of a common desktop's size (the offscreen platform's own is 800 by 800, smaller
// than the window opens at). The children that take one scan each share the parent's screen file.
void useOffscreenDesktopScreen(QTemporaryDir& dir) {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qgetenv("QT_QPA_PLATFORM") != "offscreen") return;
    const QString path = dir.filePath(QStringLiteral("screen.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(R"({"screens": [{"name": "Desktop", "x": 0, "y": 0, "width": 1920, "height": 1080, )"
                   R"("logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(path));
}

int main(int argc, char** argv) {
    ProcessSetup::beforeAnything();
    QTemporaryDir screen;
    useOffscreenDesktopScreen(screen);
    QTemporaryDir stored;
    StoredRoots::redirectTo(stored.path());
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Animations::setEnabled(false);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 1;
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    for (int round = 1; round <= rounds && only != QStringLiteral("scan") && only != QStringLiteral("scanonce") &&
                            only != QStringLiteral("firstshow") && only != QStringLiteral("purgeprofile");
         ++round) {
        std::printf("---- round %d\n", round);
        if (only.isEmpty() || only == QStringLiteral("rows")) manyRows(10'000);
        if (only.isEmpty() || only == QStringLiteral("card")) publishCard(2'000);
        if (only.isEmpty() || only == QStringLiteral("purge")) purgeAndUndo(2'000);
        if (only == QStringLiteral("apppart")) manyParts(40'000);
        if (only == QStringLiteral("toggles")) manyToggles(10'000, argc > 3 ? std::max(1, atoi(argv[3])) : 200);
    }
    // The pairs are the rounds here, taken in turn over every home given.
    if (only == QStringLiteral("scan") && argc > 3) {
        QStringList homes;
        for (int i = 3; i < argc; ++i) homes << QString::fromLocal8Bit(argv[i]);
        wholeScans(homes, rounds);
    }
    if (only == QStringLiteral("scanonce") && argc > 4) {
        scanOnce(QString::fromLocal8Bit(argv[4]), QByteArray(argv[3]) == "window");
    }
    if (only == QStringLiteral("firstshow") && argc > 3) firstShowOnly(QString::fromLocal8Bit(argv[3]));
    if (only == QStringLiteral("purgeprofile")) purgeProfile(2'000);
    // What of the resident memory the allocator only kept: it goes back once asked.
    const long before = residentKiB();
    malloc_trim(0);
    std::printf("at the end: memory %ld MB, after giving free memory back %ld MB\n", before / 1024,
                residentKiB() / 1024);
    return 0;
}
