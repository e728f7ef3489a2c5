#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUuid>

#include "core/models/PurgeHistoryRecord.h"

// Fixture records of the purge history, named so that a test reads as its expectations: batch k has a
// fixed identity, and record "3b" belongs to batch 3, made at second 3 (a later batch is newer).
inline QUuid historyBatch(int k) { return QUuid(static_cast<uint>(k), 1, 2, 3, 4, 5, 6, 7, 8, 9, 10); }

inline PurgeHistoryRecord historyRecord(int k, const QString& id) {
    return PurgeHistoryRecord{id,
                              historyBatch(k),
                              id,
                              QUrl::fromLocalFile("/home/u/Downloads/" + id),
                              QUrl::fromLocalFile("/home/u/.local/share/Trash/files/" + id),
                              4096,
                              Date{7.0e8 + k},
                              "Large files"};
}

// The batch is the id's number: "12c" belongs to batch 12.
inline PurgeHistoryRecord historyRecord(const QString& id) { return historyRecord(id.left(id.size() - 1).toInt(), id); }

// "1a 2a 1b" -> records of batches 1, 2, 1 with ids "1a", "2a", "1b".
inline QList<PurgeHistoryRecord> historyRecords(const QStringList& ids) {
    QList<PurgeHistoryRecord> list;
    for (const QString& id : ids) list.append(historyRecord(id));
    return list;
}
