#include "scanner/MacStorageScanner.h"

#include "clean/totals/ByteTotals.h"

// Nothing is cached: every read walks the lists of the moment, so a total always matches the selection.

qint64 MacStorageScanner::totalScannedLargeFileBytes() const { return ByteTotals::scannedLargeFileBytes(largeFiles_); }
qint64 MacStorageScanner::totalScannedAppOrphanBytes() const {
    return ByteTotals::scannedAppOrphanBytes(installedApps_);
}
qint64 MacStorageScanner::totalSelectedSafeBytes() const { return ByteTotals::selectedSafeBytes(ruleCards_); }
qint64 MacStorageScanner::totalSelectedBloatBytes() const { return ByteTotals::selectedBloatBytes(projectBloats_); }
qint64 MacStorageScanner::totalSelectedDuplicateBytes() const {
    return ByteTotals::selectedDuplicateBytes(duplicateGroups_);
}
qint64 MacStorageScanner::totalSelectedLargeFileBytes() const {
    return ByteTotals::selectedLargeFileBytes(largeFiles_);
}
qint64 MacStorageScanner::totalSelectedAppOrphanBytes() const {
    return ByteTotals::selectedAppOrphanBytes(installedApps_);
}
qint64 MacStorageScanner::totalSelectedUninstallBytes() const {
    return ByteTotals::selectedUninstallBytes(installedApps_);
}
qint64 MacStorageScanner::totalMasterSmartCleanBytes() const {
    return ByteTotals::masterSmartCleanBytes(ruleCards_, projectBloats_, duplicateGroups_, largeFiles_);
}
