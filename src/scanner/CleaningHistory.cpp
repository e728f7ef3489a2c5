#include "scanner/StorageScanner.h"

#include "core/history/PurgeHistoryStore.h"

void StorageScanner::saveHistory(std::function<void(bool saved)> then) {
    historyWrites_.queue(recentPurgeRecords_, environment_.dataHome, historyBase_,
                         [this, then = std::move(then)](const HistoryFileWrite& write) {
                             const bool saved = acceptHistoryWrite(write);
                             if (then) then(saved);
                         });
}

HistoryFileWrite StorageScanner::writeHistoryFile(const QList<PurgeHistoryRecord>& records, const QString& dataHome,
                                                  PurgeHistoryStore::HistoryBase base) {
    return historyWrites_.write(records, dataHome, std::move(base));
}

bool StorageScanner::acceptHistoryWrite(const HistoryFileWrite& write) {
    // The write was made from what our list had of the history (a worker's copy of it): what it learnt of
    // the file is ours now. A failed write learnt nothing but the ids it was handed.
    historyBase_.held.unite(write.base.held);
    historyBase_.stored = write.base.stored;
    for (const PurgeHistoryRecord& record : recentPurgeRecords_) historyBase_.held.insert(record.id);
    historyUnsaved_ = write.error != 0;
    return !historyUnsaved_;
}

std::optional<bool> StorageScanner::publishJobHistory(const QList<PurgeHistoryRecord>& history,
                                                      const QList<PurgeHistoryRecord>& startedFrom,
                                                      const std::optional<HistoryFileWrite>& workerWrite,
                                                      std::function<void(bool saved)> whenSavedLater) {
    // The worker wrote the file from the list of the job's start: it holds `history` only if nothing
    // changed the list meanwhile.
    const bool written = workerWrite && recentPurgeRecords_ == startedFrom;
    setRecentPurgeRecords(history);
    if (written) return acceptHistoryWrite(*workerWrite);
    saveHistory(std::move(whenSavedLater));
    return std::nullopt;
}

void StorageScanner::keepJobHistory(const QList<PurgeHistoryRecord>& history,
                                    const std::optional<HistoryFileWrite>& workerWrite) {
    recentPurgeRecords_ = history;
    // The worker wrote it already.
    if (workerWrite && workerWrite->error == 0) {
        acceptHistoryWrite(*workerWrite);
        return;
    }
    // Made before the scanner is gone: its writes are waited for.
    saveHistory();
}
