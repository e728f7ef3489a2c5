#include "scanner/MacStorageScanner.h"

#include "platform/Paths.h"

void MacStorageScanner::refreshDiskOverviewAsync() {
    // Always the real home's Trash, whatever folder scans start from. Nothing cancels the refresh, and it
    // publishes whatever runs meanwhile: the later of two assignments wins.
    const QString trashFilesDir = trashFilesDirFor(homeURL_);
    auto measure = environment_.phases.queryDiskOverview;
    runOff(std::stop_token{}, [measure, trashFilesDir] { return measure(trashFilesDir); },
           [this](const DiskOverview& overview) { setOverview(overview); });
}

QString MacStorageScanner::trashFilesDirFor(const QUrl& folder) const {
    // The real home's Trash lives in its data home; another scanned folder's in its own .local/share.
    if (Paths::standardizedPath(folder.path()) == Paths::standardizedPath(homeURL_.path())) {
        return environment_.trashFilesDir();
    }
    return Paths::standardizedPath(folder.path()) + QStringLiteral("/.local/share/Trash/files");
}
