#pragma once

#include <atomic>
#include <memory>

#include "WindowWorld.h"

namespace WindowTest {

// The counts of unreadable folders the engines report to a window, set by the test: the scan's walk of
// the personal folders, the Trash measurement and the explorer's listing. Root reads every folder, so
// whole-window tests script the counts here (the engines' own counting is tested on locked folders as
// an ordinary user). Each report takes the count of the moment; the rest of the result is the real one.
struct UnreadableCounts {
    std::shared_ptr<std::atomic<qint64>> survey = std::make_shared<std::atomic<qint64>>(0);
    std::shared_ptr<std::atomic<qint64>> trash = std::make_shared<std::atomic<qint64>>(0);
    std::shared_ptr<std::atomic<qint64>> listing = std::make_shared<std::atomic<qint64>>(0);

    void set(qint64 surveyCount, qint64 trashCount, qint64 listingCount) {
        *survey = surveyCount;
        *trash = trashCount;
        *listing = listingCount;
    }

    // Makes the world's scanner and explorer report these counts; call before the window is made.
    void applyTo(WindowWorld& world) const {
        world.adjustScanner = [survey = survey, trash = trash,
                               before = world.adjustScanner](StorageScannerEnvironment& environment) {
            if (before) before(environment);
            ScanPhases& phases = environment.phases;
            phases.scanSunburstLargeFilesAndDuplicates = [survey, walk = phases.scanSunburstLargeFilesAndDuplicates](
                                                             auto&&... args) {
                FileSurveyResult result = walk(args...);
                result.unreadableFolders = *survey;
                return result;
            };
            phases.queryDiskOverview = [trash, measure = phases.queryDiskOverview](const QString& trashFilesDir) {
                DiskOverview overview = measure(trashFilesDir);
                overview.unreadableFolders = *trash;
                return overview;
            };
        };
        world.adjustExplorer = [listing = listing, before = world.adjustExplorer](ExplorerServices& services) {
            if (before) before(services);
            services.inspectDirectory = [listing, inspect = services.inspectDirectory](const QUrl& dir, int maxEntries) {
                ExplorerEngine::DirectoryInspection inspection = inspect(dir, maxEntries);
                inspection.unreadableFolders = *listing;
                // The folders missed lie inside the first folder listed, whose figure is then short too.
                if (*listing > 0) {
                    for (ExplorerNode& node : inspection.children) {
                        if (!node.isDirectory) continue;
                        node.sizeIsLowerBound = true;
                        break;
                    }
                }
                return inspection;
            };
        };
    }
};

}  // namespace WindowTest
