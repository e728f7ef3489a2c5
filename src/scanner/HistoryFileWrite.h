#pragma once

#include "core/history/PurgeHistoryStore.h"

// One write of the history file by the scanner or a cleaning job's worker: its error (0: written) and
// what the written list has of the history afterwards.
struct HistoryFileWrite {
    int error = 0;
    PurgeHistoryStore::HistoryBase base;
};
