#include "scanner/ScanPhases.h"

#include "scan/overview/DiskOverviewQuery.h"

ScanPhases ScanPhases::standard(const QStringList& applicationFolders) {
    Q_UNUSED(applicationFolders);
    ScanPhases phases;
    phases.queryDiskOverview = [](const QString& trashFilesDir) { return DiskOverviewQuery::query(trashFilesDir); };
    return phases;
}
