#include "scanner/PurgeHistoryLoading.h"

#include <QFile>
#include <QSet>
#include <QUuid>

namespace PurgeHistoryLoading {

QList<PurgeHistoryRecord> load(const QString& historyFilePath, int maxBatches) {
    QFile file(historyFilePath);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const auto records = decodeHistory(file.readAll());
    if (!records) return {};
    QList<PurgeHistoryRecord> kept;
    QSet<QUuid> batches;
    for (const PurgeHistoryRecord& record : *records) {
        if (!batches.contains(record.batchID)) {
            if (batches.size() >= maxBatches) continue;
            batches.insert(record.batchID);
        }
        kept.append(record);
    }
    return kept;
}

}  // namespace PurgeHistoryLoading
