#include "scanner/StorageScanner.h"

#include "clean/totals/ByteTotals.h"

// Every read walks the lists of the moment, so a total always matches the selection. The one exception
// is the master total, which checks each selected large file against the places selected elsewhere: it is
// kept until the next assignment of one of the lists it reads, since every view asks for it after each
// change.

qint64 StorageScanner::totalScannedLargeFileBytes() const { return ByteTotals::scannedLargeFileBytes(largeFiles_); }
qint64 StorageScanner::totalScannedAppOrphanBytes() const {
    return ByteTotals::scannedAppOrphanBytes(installedApps_);
}
qint64 StorageScanner::totalSelectedSafeBytes() const { return ByteTotals::selectedSafeBytes(ruleCards_); }
qint64 StorageScanner::totalSelectedBloatBytes() const { return ByteTotals::selectedBloatBytes(projectBloats_); }
qint64 StorageScanner::totalSelectedDuplicateBytes() const {
    return ByteTotals::selectedDuplicateBytes(duplicateGroups_);
}
qint64 StorageScanner::totalSelectedLargeFileBytes() const {
    return ByteTotals::selectedLargeFileBytes(largeFiles_);
}
qint64 StorageScanner::totalSelectedAppOrphanBytes() const {
    return ByteTotals::selectedAppOrphanBytes(installedApps_);
}
qint64 StorageScanner::totalSelectedUninstallBytes() const {
    return ByteTotals::selectedUninstallBytes(installedApps_);
}
qint64 StorageScanner::totalMasterSmartCleanBytes() const {
    if (!masterSmartCleanBytes_) {
        masterSmartCleanBytes_ = ByteTotals::masterSmartCleanBytes(ruleCards_, projectBloats_, duplicateGroups_, largeFiles_);
    }
    return *masterSmartCleanBytes_;
}
