#include "scanner/StorageScanner.h"

#include "core/measure/DirectoryMeasure.h"
#include "platform/Paths.h"
#include "scan/overview/DiskOverviewQuery.h"

void StorageScanner::refreshDiskOverviewAsync() {
    // Always the real home's Trash, whatever folder scans start from. Nothing cancels the refresh, and it
    // publishes whatever runs meanwhile: the later of two assignments wins.
    const QString trashFilesDir = trashFilesDirFor(homeURL_);
    auto measure = overviewMeasure();
    runOff(std::stop_token{}, [measure, trashFilesDir] { return measure(trashFilesDir); },
           [this](const DiskOverview& overview) { setOverview(overview); });
}

QString StorageScanner::trashFilesDirFor(const QUrl& folder) const {
    // The real home's Trash lives in its data home; another scanned folder's in its own .local/share.
    if (Paths::standardizedPath(folder.path()) == Paths::standardizedPath(homeURL_.path())) {
        return environment_.trashFilesDir();
    }
    return Paths::standardizedPath(folder.path()) + QStringLiteral("/.local/share/Trash/files");
}

std::function<DiskOverview(const QString&)> StorageScanner::overviewMeasure() const {
    auto measure = environment_.phases.queryDiskOverview;
    if (!measure || recentPurgeRecords_.isEmpty()) return measure;
    // The home Trash's size also counts the volume Trash folders that hold our records. They are found
    // where the measurement runs, on a worker: telling them apart examines them on the disk.
    return [measure, homeTrashFiles = environment_.trashFilesDir(), dataHome = environment_.dataHome,
            lookup = environment_.trashTopDirLookup, history = recentPurgeRecords_](const QString& trashFilesDir) {
        DiskOverview overview = measure(trashFilesDir);
        if (trashFilesDir != homeTrashFiles) return overview;
        const PlatformTrash trash = historyTrash(dataHome, lookup, history);
        for (const QString& dir : trash.trashDirs()) {
            if (dir == trash.trashDir()) continue;
            const SizeWalk::Size size = DirectoryMeasure::measure(QUrl::fromLocalFile(dir + QStringLiteral("/files")),
                                                                  DiskOverviewQuery::trashDepth);
            overview.trashBytes += size.bytes;
            overview.unreadableFolders += size.unreadableFolders;
        }
        return overview;
    };
}
