#include "scanner/StorageScanner.h"

#include "core/history/PendingHistoryJournal.h"
#include "core/history/PurgeHistoryStore.h"

bool StorageScanner::saveHistory() {
    // While a purge still appends to the journal it stays.
    return acceptHistoryWrite(
        writeHistoryFile(recentPurgeRecords_, environment_.dataHome, heldHistoryIds_, !purgeJournalOpen_));
}

int StorageScanner::writeHistoryFile(const QList<PurgeHistoryRecord>& records, const QString& dataHome,
                                     QSet<QString> held, bool discardJournal) {
    for (const PurgeHistoryRecord& record : records) held.insert(record.id);
    const int error = PurgeHistoryStore::saveRecords(records, dataHome, held);
    // Every journalled record is in the list now, and so in the file.
    if (error == 0 && discardJournal) PendingHistoryJournal::discard(dataHome);
    return error;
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
