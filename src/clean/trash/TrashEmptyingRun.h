#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "platform/trash/PlatformTrash.h"

// Emptying the Trash for good, in steps a progress display can follow. Plain functions; the caller runs
// them on a worker.
namespace TrashEmptyingRun {

// Publish progress every `emptyStep(count)` entries: every entry below 20, else count / 20.
int emptyStep(int entryCount);
// Whether progress is published after `done` of `count` entries.
bool shouldPublish(int done, int entryCount, int step);
// The share of `bytes` shown as freed after `done` of `count` entries, truncated toward zero.
qint64 freedSoFar(int done, int entryCount, qint64 bytes);

// What the Trash holds before emptying.
struct Listing {
    enum class State {
        listed,      // entries holds every top-level item (possibly none)
        missing,     // there is no Trash folder: nothing to empty
        unreadable,  // the folder exists but cannot be listed: nothing can be told about it
    };
    State state = State::listed;
    QList<TrashEntry> entries;  // in listing order, hidden ones included
    qint64 bytes = 0;           // allocated size before any removal (0 without entries)

    bool isEmpty() const { return state == State::missing || (state == State::listed && entries.isEmpty()); }
};

// Lists the Trash's files/ folder and, when it holds anything, measures it (eight levels deep).
Listing list(const PlatformTrash& trash);

struct Progress {
    int processedCount = 0;
    double progress = 0.0;
    QString currentItemName;
    qint64 freedSoFarBytes = 0;

    bool operator==(const Progress&) const = default;
};

struct Outcome {
    int removedCount = 0;      // entries that are gone
    qint64 bytesBefore = 0;
    qint64 bytesAfter = 0;     // what the Trash still occupies
    // What the removals really gave back (never negative).
    qint64 reclaimedBytes() const { return bytesBefore > bytesAfter ? bytesBefore - bytesAfter : 0; }

    bool operator==(const Outcome&) const = default;
};

struct Hooks {
    std::function<int(const TrashEntry&)> removeEntry;  // 0 when the entry is gone
    std::function<qint64()> measureAfter;               // the Trash's size once the removals are done
    std::function<void(const Progress&)> publish;       // may be empty
};

// Removes every listed entry in order (a failure is passed over) and measures what stays.
Outcome removeAll(const Listing& listing, const Hooks& hooks);

// The same with the Trash's own removal and measurement.
Outcome removeAll(const PlatformTrash& trash, const Listing& listing,
                  const std::function<void(const Progress&)>& publish);

}  // namespace TrashEmptyingRun
