#pragma once

#include <QList>
#include <QString>

#include "core/models/PurgeHistoryRecord.h"

// Reads the stored purge history for the scanner's start.
namespace PurgeHistoryLoading {

// The records of the first `maxBatches` distinct batches of the file, in file order, never splitting a
// batch; empty when the file is missing, unreadable or not a valid history. The file is never touched.
QList<PurgeHistoryRecord> load(const QString& historyFilePath, int maxBatches);

}  // namespace PurgeHistoryLoading
