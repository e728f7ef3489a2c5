// Runs one whole scan of a home folder the way the main window starts one (volume, rule cards,
// project build folders, then the applications and the survey of the personal folders with its large
// files, duplicates and chart) and prints one line per result list. Called by bench/run.sh.
//
// Usage: bench_ScanDriver [--desktop] <home> [<Applications folder>]
//   The Applications folder defaults to <home>/Applications. With --desktop the scan also looks for this
//   desktop's applications the way it does in a user's home: the XDG folders at their places in <home>
//   and AppImages in <home>/.local/bin (the system's entries, packages, Flatpaks and Snaps are looked for
//   in <home>/.bench-system, which holds none).
// The Trash, the purge history, the settings and the XDG folders all point into a temporary folder
// that is removed at exit, so a run reads the tree and writes nothing of the user's. The time of each
// phase goes to stderr, so a timing run that drops stderr still sees only the summary.
// Exits 1 when the scan did not start or did not reach its end.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/Paths.h"
#include "platform/StoredRoots.h"
#include "scan/desktop/DesktopAppRoots.h"
#include "scanner/StorageScanner.h"
#include "support/BenchText.h"
#include "platform/ProcessSetup.h"

namespace {

std::string milliseconds(qint64 nanoseconds) {
    return BenchText::fixed(static_cast<double>(nanoseconds) / 1e6, 1).toStdString();
}

std::string text(const QString& value) { return value.toUtf8().toStdString(); }

struct PhaseTime {
    const char* name;
    qint64 nanoseconds;
};

// The same phase, noting how long each call took.
template <typename Result, typename... Args>
std::function<Result(Args...)> timed(const char* name, std::function<Result(Args...)> phase,
                                     std::vector<PhaseTime>& times) {
    return [name, phase = std::move(phase), &times](Args... args) {
        QElapsedTimer clock;
        clock.start();
        Result result = phase(std::forward<Args>(args)...);
        times.push_back({name, clock.nsecsElapsed()});
        return result;
    };
}

// " <id>=<bytes>"
void appendEntry(std::string& line, const QString& id, qint64 bytes) {
    line.push_back(' ');
    line.append(text(id));
    line.push_back('=');
    line.append(BenchText::integer(bytes));
}

void printSummary(const StorageScanner& scanner) {
    std::string cards;
    qint64 cardBytes = 0;
    for (const SafeCacheRuleCard& card : scanner.ruleCards()) {
        appendEntry(cards, card.id, card.totalScannedBytes());
        cardBytes += card.totalScannedBytes();
    }
    std::printf("rule cards: %lld, %s bytes:%s\n", static_cast<long long>(scanner.ruleCards().size()),
                BenchText::integer(cardBytes).c_str(), cards.c_str());

    qint64 bloatBytes = 0;
    for (const ProjectBloatItem& item : scanner.projectBloats()) bloatBytes += item.sizeBytes;
    std::printf("project bloat items: %lld, %s bytes\n", static_cast<long long>(scanner.projectBloats().size()),
                BenchText::integer(bloatBytes).c_str());

    qint64 copies = 0;
    for (const DuplicateFileGroup& group : scanner.duplicateGroups()) copies += group.members.size();
    std::printf("duplicate groups: %lld, %s files, %s reclaimable bytes\n",
                static_cast<long long>(scanner.duplicateGroups().size()), BenchText::integer(copies).c_str(),
                BenchText::integer(scanner.totalScannedDuplicateBytes()).c_str());

    std::printf("large files: %lld, %s bytes\n", static_cast<long long>(scanner.largeFiles().size()),
                BenchText::integer(scanner.totalScannedLargeFileBytes()).c_str());

    std::string slices;
    for (const SunburstSlice& slice : scanner.sunburstSlices()) appendEntry(slices, slice.id, slice.sizeBytes);
    std::printf("sunburst slices: %lld:%s\n", static_cast<long long>(scanner.sunburstSlices().size()), slices.c_str());

    qint64 appBytes = 0;
    for (const InstalledAppItem& app : scanner.installedApps()) appBytes += app.totalSizeBytes();
    std::printf("installed apps: %lld, %s bytes with leftovers\n", static_cast<long long>(scanner.installedApps().size()),
                BenchText::integer(appBytes).c_str());
}

}  // namespace

// This desktop's places for applications, all inside `home`.
DesktopAppRoots desktopRootsIn(const QString& home) {
    const auto in = [&home](const char* relative) { return Paths::appending(home, QString::fromUtf8(relative)); };
    DesktopAppRoots roots;
    roots.xdg.home = home;
    roots.xdg.dataHome = in(".local/share");
    roots.xdg.configHome = in(".config");
    roots.xdg.cacheHome = in(".cache");
    roots.xdg.stateHome = in(".local/state");
    roots.dataDirs = {in(".bench-system/usr/share")};
    roots.dpkgAdminDir = in(".bench-system/dpkg");
    roots.flatpakUserRoot = in(".local/share/flatpak");
    roots.flatpakSystemRoot = in(".bench-system/flatpak");
    roots.snapMountDir = in(".bench-system/snap");
    roots.snapBlobDir = in(".bench-system/snapd/snaps");
    roots.snapDesktopDir = in(".bench-system/snapd/desktop/applications");
    roots.appImageFolders = {in(".local/bin")};
    return roots;
}

int main(int argc, char** argv) {
    ProcessSetup::beforeAnything();
    const bool desktop = argc > 1 && std::string(argv[1]) == "--desktop";
    if (desktop) {
        --argc;
        ++argv;
    }
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s [--desktop] <home> [<Applications folder>]\n", argv[0]);
        return 2;
    }
    const QString home = Paths::standardizedPath(QFileInfo(QFile::decodeName(argv[1])).absoluteFilePath());
    const QString applications = argc > 2 ? Paths::standardizedPath(QFileInfo(QFile::decodeName(argv[2])).absoluteFilePath())
                                          : Paths::appending(home, QStringLiteral("Applications"));
    if (!QFileInfo(home).isDir()) {
        std::fprintf(stderr, "ScanDriver: %s is not a folder\n", argv[1]);
        return 2;
    }

    // Nothing the scanner stores may reach the user's own settings, data home or Trash.
    QTemporaryDir sandbox;
    if (!sandbox.isValid()) {
        std::fprintf(stderr, "ScanDriver: no temporary folder\n");
        return 1;
    }
    const QString root = sandbox.path();
    StoredRoots::redirectTo(root);

    QCoreApplication app(argc, argv);

    StorageScannerEnvironment environment;
    environment.homeURL = Paths::fileUrl(home);
    environment.dataHome = root + QStringLiteral("/data");
    environment.applicationRoots.applicationsFolder = applications;
    environment.applicationRoots.installedApplicationFolders = {applications};
    environment.applicationRoots.trashFolders = {Paths::appending(home, QStringLiteral(".Trash")),
                                                 environment.dataHome + QStringLiteral("/Trash")};
    if (desktop) environment.applicationRoots.desktop = desktopRootsIn(home);
    environment.captureRunningApps = [] { return RunningAppGuard::RunningAppsSnapshot{}; };
    environment.phases = ScanPhases::standard(environment.applicationRoots);
    // The phases run one after the other, so one list of times needs no lock.
    std::vector<PhaseTime> phaseTimes;
    ScanPhases& phases = environment.phases;
    phases.queryDiskOverview = timed("volume and Trash", phases.queryDiskOverview, phaseTimes);
    phases.scanScenarioCards = timed("rule cards", phases.scanScenarioCards, phaseTimes);
    phases.scanDeveloperBloats = timed("project build folders", phases.scanDeveloperBloats, phaseTimes);
    phases.scanAppsWithOrphans = timed("applications and leftovers", phases.scanAppsWithOrphans, phaseTimes);
    phases.scanSunburstLargeFilesAndDuplicates =
        timed("home survey (chart, large files, duplicates)", phases.scanSunburstLargeFilesAndDuplicates, phaseTimes);

    StorageScanner scanner(std::move(environment));

    QObject::connect(&scanner, &StorageScanner::scanStatusChanged, &app, [&] {
        if (!scanner.isScanning()) app.quit();
    });

    QElapsedTimer clock;
    clock.start();
    scanner.startInstantScan();
    if (!scanner.isScanning()) {
        std::fprintf(stderr, "ScanDriver: the scan did not start\n");
        return 1;
    }
    app.exec();
    const qint64 total = clock.nsecsElapsed();

    if (scanner.isScanning() || scanner.scanProgress() < 1.0) {
        std::fprintf(stderr, "ScanDriver: the scan stopped before its end (%s)\n", text(scanner.scanStatusText()).c_str());
        return 1;
    }
    for (const PhaseTime& phase : phaseTimes) {
        std::fprintf(stderr, "%10s ms  %s\n", milliseconds(phase.nanoseconds).c_str(), phase.name);
    }
    std::fprintf(stderr, "%10s ms  whole scan: %s\n", milliseconds(total).c_str(), text(scanner.currentScanningPath()).c_str());
    printSummary(scanner);
    return 0;
}
