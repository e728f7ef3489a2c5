#pragma once

#include <optional>

#include <QList>
#include <QSet>
#include <QString>
#include <QUrl>
#include <functional>
#include <vector>

#include "core/guard/RunningAppGuard.h"
#include "core/models/Models.h"
#include "rules/conventions/PreviewBuilder.h"
#include "scan/apps/ApplicationRoots.h"
#include "scan/survey/HomeFileSurvey.h"

// What the home-file survey hands back: the chart, the large files and the duplicate groups.
using FileSurveyResult = HomeFileSurvey::SurveyResult;

// What the last phase of a scan publishes, already filtered.
struct AppsAndFilesResult {
    QList<InstalledAppItem> installedApps;
    QList<SunburstSlice> slices;
    QList<LargeFileItem> largeFiles;
    QList<DuplicateFileGroup> duplicateGroups;
    qint64 unreadableFolders = 0;  // folders of the personal-folder walk that could not be read
    // The places a clean's banner says running applications kept (as the scan started), and the
    // applications that still keep them now (sorted, distinct); none when the banner named none.
    QList<QUrl> busyPlacesChecked;
    std::optional<QStringList> stillBusyApplications;

    bool operator==(const AppsAndFilesResult&) const = default;
};

// The engines a scan calls, one per phase. Each one blocks, runs on a worker, polls the job's
// cancellation and returns what it has. The standard set calls the real engines; tests may wrap one
// to hold a phase back or to count calls.
struct ScanPhases {
    using RunningAppsSnapshot = RunningAppGuard::RunningAppsSnapshot;

    // Phase 1: the volume figures and the size of the given Trash folder.
    std::function<DiskOverview(const QString& trashFilesDir)> queryDiskOverview;
    // The volume figures alone (no Trash size), quick: shown while a large Trash is still being measured.
    // None: the scan waits for phase 1.
    std::function<DiskOverview()> queryVolumeFigures;
    // Phase 2: the ordered rule cards of the root folder.
    std::function<QList<SafeCacheRuleCard>(const QUrl& root, const RunningAppsSnapshot& running,
                                           const PreviewBuilder& previewBuilder)>
        scanScenarioCards;
    // Phase 3: build and dependency folders, largest first, ignored ones already left out.
    std::function<QList<ProjectBloatItem>(const QUrl& root, const QString& realHomePath,
                                          const QSet<QString>& ignoredSet)>
        scanDeveloperBloats;
    // Phase 4a: applications with their leftovers and leftovers-only entries, in final order.
    std::function<QList<InstalledAppItem>(const QUrl& home, const RunningAppsSnapshot& running)>
        scanAppsWithOrphans;
    // Phase 4b: one walk of the personal folders of the root.
    std::function<FileSurveyResult(const QUrl& root, const QString& realHomePath,
                                   const QList<SafeCacheRuleCard>& cards, const QList<ProjectBloatItem>& bloats,
                                   const QSet<QString>& installedAppNames, const QSet<QString>& ignoredSet,
                                   DupKeepPolicy keepPolicy)>
        scanSunburstLargeFilesAndDuplicates;

    // The real engines; the application survey reads `applicationRoots`, and the rule cards the desktop
    // folders of its home.
    static ScanPhases standard(const ApplicationRoots& applicationRoots);
};

// The build folders a walk found, each with what is at its path as the walk ends (see SeenIdentity), so
// that a removal for good can tell the folder is still the one found. A folder already gone by then is
// not offered: without an identity nothing could be compared.
QList<ProjectBloatItem> buildFoldersAsSeen(const std::vector<ProjectBloatItem>& found);

// The applications with what is at the path of each place a clean of their rows takes (the bundle, every
// cache and data folder) as the scan ends, in InstalledAppItem::scannedPlaces, so that a removal for good
// can tell each is still the one found. A cache or data folder already gone by then is not offered, and
// leaves its list's figure with the figure it had; an entry of leftovers only left with none goes.
QList<InstalledAppItem> appsAsSeen(QList<InstalledAppItem> apps);
