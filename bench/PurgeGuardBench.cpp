// Times the rules a purge tests every item against, the running-application guard among them, with a
// desktop's worth of processes running (a few hundred, browsers and editors among them) and the items
// spread over the places the cards and application rows offer. Runs n items and then 2n: the time per
// item stays the same (the rules do not grow with the batch). Nothing is read from disk but the listing of
// the few folders of the (absent) bench home that gathering the running applications' places looks at.
// Usage: bench_PurgeGuardBench [items, default 20000] [processes, default 400] [rounds, default 3]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "clean/purge/PurgeSkipRules.h"
#include "core/guard/RunningAppGuard.h"
#include "support/BenchText.h"
#include "platform/ProcessSetup.h"

namespace {

const QString home = QStringLiteral("/home/bench");

RunningAppGuard::RunningAppsSnapshot desktopSnapshot(int processes) {
    QList<RunningProcess> list;
    const char* programs[] = {"firefox-esr", "code", "slack", "gnome-shell", "pipewire", "bash", "nautilus"};
    for (int i = 0; i < processes; ++i) {
        RunningProcess p;
        p.pid = 1000 + i;
        const QString program = i < 7 ? QString::fromUtf8(programs[i]) : QStringLiteral("helper-%1").arg(i);
        p.name = program.left(15);
        p.executablePath = QStringLiteral("/usr/lib/") + program + u'/' + program;
        if (i % 50 == 0) p.desktopId = QStringLiteral("org.example.App%1").arg(i);
        list << p;
    }
    return RunningAppGuard::snapshotOf(list);
}

QList<QUrl> items(int count) {
    const QString shapes[] = {
        QStringLiteral("/.cache/mozilla/firefox/p%1.default/cache2"),
        QStringLiteral("/.cache/chromium/Default/Cache%1"),
        QStringLiteral("/.config/Code/CachedData/%1"),
        QStringLiteral("/.var/app/org.example.App%1/cache"),
        QStringLiteral("/.local/share/app-%1/data"),
        QStringLiteral("/Downloads/file-%1.iso"),
        QStringLiteral("/Pictures/dup/img-%1.jpg"),
    };
    QList<QUrl> out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) out << QUrl::fromLocalFile(home + shapes[i % 7].arg(i));
    return out;
}

// As a purge does it: the places the running applications hold are gathered once, inside the time.
double timeRules(const QList<QUrl>& urls, const PurgeSkipRules::Context& context, int* busy) {
    QElapsedTimer timer;
    timer.start();
    const PurgeSkipRules::Context prepared = PurgeSkipRules::withBusyPlaces(context);
    int skipped = 0;
    for (const QUrl& url : urls) {
        if (PurgeSkipRules::skipReason(url, prepared)) ++skipped;
    }
    *busy = skipped;
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    ProcessSetup::beforeAnything();
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 20000;
    const int processes = argc > 2 ? std::atoi(argv[2]) : 400;
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 3;
    if (count < 1 || processes < 7 || rounds < 1) {
        std::fprintf(stderr, "usage: %s [items] [processes >= 7] [rounds]\n", argv[0]);
        return 2;
    }
    PurgeSkipRules::Context context;
    context.trashDir = home + QStringLiteral("/.local/share/Trash");
    context.homeFolders = {home};
    context.running = desktopSnapshot(processes);
    context.desktopHomes = {XdgHomes::defaultsFor(home)};

    const QList<QUrl> single = items(count);
    const QList<QUrl> doubled = items(2 * count);
    double bestSingle = 1e30;
    double bestDoubled = 1e30;
    for (int round = 1; round <= rounds; ++round) {
        int busySingle = 0;
        int busyDoubled = 0;
        const double a = timeRules(single, context, &busySingle);
        const double b = timeRules(doubled, context, &busyDoubled);
        bestSingle = std::min(bestSingle, a);
        bestDoubled = std::min(bestDoubled, b);
        std::printf("round %d: %d items %s ms (%d skipped), %d items %s ms (%d skipped)\n", round, count,
                    qPrintable(BenchText::fixed(a)), busySingle, 2 * count, qPrintable(BenchText::fixed(b)),
                    busyDoubled);
    }
    PurgeSkipRules::Context idle = context;
    idle.running = {};
    double bestIdle = 1e30;
    for (int round = 1; round <= rounds; ++round) {
        int busy = 0;
        bestIdle = std::min(bestIdle, timeRules(single, idle, &busy));
    }
    std::printf("nothing running: %s us per item at %d items\n", qPrintable(BenchText::fixed(bestIdle * 1000.0 / count)),
                count);
    std::printf("best: %s us per item at %d items, %s us per item at %d items, ratio of totals %s (%d processes)\n",
                qPrintable(BenchText::fixed(bestSingle * 1000.0 / count)), count,
                qPrintable(BenchText::fixed(bestDoubled * 1000.0 / (2 * count))), 2 * count,
                qPrintable(BenchText::fixed(bestDoubled / bestSingle)), processes);
    return 0;
}
