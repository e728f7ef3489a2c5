#include "scanner/StorageScanner.h"

#include "core/history/PurgeHistoryStore.h"

bool StorageScanner::saveHistory() {
    return acceptHistoryWrite(writeHistoryFile(recentPurgeRecords_, environment_.dataHome, heldHistoryIds_));
}

int StorageScanner::writeHistoryFile(const QList<PurgeHistoryRecord>& records, const QString& dataHome,
                                     QSet<QString> held) {
    for (const PurgeHistoryRecord& record : records) held.insert(record.id);
    return PurgeHistoryStore::saveRecords(records, dataHome, held);
}

bool StorageScanner::acceptHistoryWrite(int error) {
    for (const PurgeHistoryRecord& record : recentPurgeRecords_) heldHistoryIds_.insert(record.id);
    historyUnsaved_ = error != 0;
    return !historyUnsaved_;
}

bool StorageScanner::publishJobHistory(const QList<PurgeHistoryRecord>& history,
                                       const QList<PurgeHistoryRecord>& startedFrom, std::optional<int> workerWrite) {
    // The worker wrote the file from the list of the job's start: it holds `history` only if nothing
    // changed the list meanwhile.
    const bool written = workerWrite && recentPurgeRecords_ == startedFrom;
    setRecentPurgeRecords(history);
    return written ? acceptHistoryWrite(*workerWrite) : saveHistory();
}

void StorageScanner::keepJobHistory(const QList<PurgeHistoryRecord>& history, std::optional<int> workerWrite) {
    recentPurgeRecords_ = history;
    if (workerWrite == 0) return;  // the worker wrote it already
    saveHistory();
}
