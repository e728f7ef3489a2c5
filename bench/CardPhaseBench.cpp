// Times the rule-card phase of a scan next to one plain measurement of the home's Library folder,
// which holds every location the cards look at, both in the same process, alternating, so the ratio
// compares like with like on a loaded machine. Prints the card total (two builds must agree), the
// median of each and the ratio cards / measurement, then each card builder's median alone.
// Usage: bench_CardPhaseBench <home> [runs, default 7]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "core/measure/DirectoryMeasure.h"
#include "platform/Paths.h"
#include "platform/StoredRoots.h"
#include "rules/assembly/ScenarioCards.h"
#include "rules/cards/BrowserCachesCard.h"
#include "rules/cards/CreatorContainersCard.h"
#include "rules/cards/OfficeAndDevExtrasCards.h"
#include "rules/cards/PackageAndAICachesCard.h"
#include "rules/cards/PerAppUserCachesCard.h"
#include "rules/cards/UpdaterLeftoversCard.h"
#include "rules/cards/XcodeAndDockerCard.h"
#include "support/BenchText.h"
#include "platform/ProcessSetup.h"

namespace {

double elapsedMs(const std::function<void()>& fn) {
    QElapsedTimer timer;
    timer.start();
    fn();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    ProcessSetup::beforeAnything();
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s <home> [runs]\n", argv[0]);
        return 2;
    }
    QTemporaryDir sandbox;
    if (!sandbox.isValid()) return 1;
    StoredRoots::redirectTo(sandbox.path());
    QCoreApplication app(argc, argv);

    const QString homePath = Paths::standardizedPath(QFileInfo(QFile::decodeName(argv[1])).absoluteFilePath());
    const QUrl home = QUrl::fromLocalFile(homePath);
    const QUrl library = QUrl::fromLocalFile(Paths::appending(homePath, QStringLiteral("Library")));
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
    const RunningAppGuard::RunningAppsSnapshot running;
    const PreviewBuilder preview = DirectoryMeasure::buildTopContentPreview;

    qint64 cardBytes = 0;
    qint64 libraryBytes = 0;
    std::vector<double> cardTimes;
    std::vector<double> measureTimes;
    // One warm-up round, then `runs` timed ones.
    for (int r = 0; r <= runs; ++r) {
        QList<SafeCacheRuleCard> cards;
        const double cardMs = elapsedMs([&] { cards = ScanRulesEngine::scanScenarioCards(home, running, preview); });
        const double measureMs = elapsedMs([&] { libraryBytes = DirectoryMeasure::directorySize(library, INT_MAX); });
        cardBytes = 0;
        for (const SafeCacheRuleCard& card : cards) cardBytes += card.totalScannedBytes();
        if (r == 0) {
            std::printf("first round (threads not started yet): cards %s ms, Library %s ms\n",
                        qPrintable(BenchText::fixed(cardMs, 1)), qPrintable(BenchText::fixed(measureMs, 1)));
            continue;
        }
        cardTimes.push_back(cardMs);
        measureTimes.push_back(measureMs);
    }
    const double cards = median(cardTimes);
    const double measure = median(measureTimes);
    std::printf("rule cards: %s bytes, median %s ms\n", BenchText::integer(cardBytes).c_str(),
                qPrintable(BenchText::fixed(cards, 1)));
    std::printf("Library measured: %s bytes, median %s ms\n", BenchText::integer(libraryBytes).c_str(),
                qPrintable(BenchText::fixed(measure, 1)));
    std::printf("cards / measurement: %s\n", qPrintable(BenchText::fixed(cards / measure)));

    using namespace ExtendedRulesEngine;
    using namespace PowerRulesEngine;
    const std::vector<std::pair<const char*, std::function<void()>>> builders{
        {"browsers", [&] { scanBrowserItems(home, preview); }},
        {"package managers and AI", [&] { scanPackageAndAIItems(home, preview); }},
        {"Xcode and Docker", [&] { scanXcodeAndDockerItems(home, preview); }},
        {"updater leftovers", [&] { scanUpdaterLeftoversCard(home, preview); }},
        {"office and developer extras", [&] { scanProductivityAndDevExtras(home, running, preview); }},
        {"creator containers", [&] { scanCreatorContainersCard(home, running, preview); }},
        {"per-app caches", [&] { scanPerAppUserCachesCard(home, running, preview); }},
        {"per-app caches, no previews", [&] { scanPerAppUserCachesCard(home, running, PreviewBuilder{}); }},
    };
    for (const auto& [name, build] : builders) {
        std::vector<double> times;
        for (int r = 0; r < runs; ++r) times.push_back(elapsedMs(build));
        std::printf("  %-28s median %s ms\n", name, qPrintable(BenchText::fixed(median(times), 1)));
    }
    return 0;
}
