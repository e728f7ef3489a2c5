#include "scanner/MacStorageScanner.h"

#include "clean/totals/ByteTotals.h"

qint64 MacStorageScanner::totalScannedSafeBytes() const { return ByteTotals::scannedSafeBytes(ruleCards_); }
qint64 MacStorageScanner::totalScannedBloatBytes() const { return ByteTotals::scannedBloatBytes(projectBloats_); }
qint64 MacStorageScanner::totalScannedDuplicateBytes() const {
    return ByteTotals::scannedDuplicateBytes(duplicateGroups_);
}

qint64 MacStorageScanner::grandTotalDiscoverableBytes() const {
    return ByteTotals::discoverableBytes(ruleCards_, projectBloats_, duplicateGroups_, largeFiles_);
}
