#include "scanner/MacStorageScanner.h"

void MacStorageScanner::executeAnimatedPurge(QList<PurgeItem> items, QString label,
                                             std::function<void(QSet<QString>)> onItemCleaned) {
    // Not wired to the disk yet: refuses every batch, so callers see no callback.
    Q_UNUSED(items);
    Q_UNUSED(label);
    Q_UNUSED(onItemCleaned);
}
