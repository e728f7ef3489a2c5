#include "clean/trash/TrashEmptyingRun.h"

#include <cerrno>

#include "core/measure/DirectoryMeasure.h"

namespace TrashEmptyingRun {
namespace {

constexpr int kMeasureDepth = 8;

qint64 measure(const PlatformTrash& trash) {
    qint64 total = 0;
    for (const QString& dir : trash.trashDirs()) {
        total += DirectoryMeasure::directorySize(QUrl::fromLocalFile(dir + QStringLiteral("/files")), kMeasureDepth);
    }
    return total;
}

}  // namespace

int emptyStep(int entryCount) { return entryCount < 20 ? 1 : entryCount / 20; }

bool shouldPublish(int done, int entryCount, int step) {
    return done == entryCount || (step > 0 && done % step == 0);
}

qint64 freedSoFar(int done, int entryCount, qint64 bytes) {
    if (entryCount <= 0) return 0;
    return static_cast<qint64>(static_cast<double>(done) / static_cast<double>(entryCount) * static_cast<double>(bytes));
}

Listing list(const PlatformTrash& trash) {
    Listing listing;
    TrashListing found = trash.list();
    if (found.error != 0) {
        // A listing cut short would empty only part of the Trash while reporting it as done.
        listing.state = found.error == ENOENT ? Listing::State::missing : Listing::State::unreadable;
        return listing;
    }
    listing.entries = std::move(found.entries);
    if (!listing.entries.isEmpty()) listing.bytes = measure(trash);
    return listing;
}

Outcome removeAll(const Listing& listing, const Hooks& hooks) {
    Outcome outcome;
    outcome.bytesBefore = listing.bytes;
    const int count = static_cast<int>(listing.entries.size());
    const int step = emptyStep(count);
    for (int i = 0; i < count; ++i) {
        const TrashEntry& entry = listing.entries[i];
        if (hooks.removeEntry && hooks.removeEntry(entry) == 0) ++outcome.removedCount;
        const int done = i + 1;
        if (hooks.publish && shouldPublish(done, count, step)) {
            hooks.publish(Progress{done, static_cast<double>(done) / static_cast<double>(count), entry.name,
                                   freedSoFar(done, count, listing.bytes)});
        }
    }
    outcome.bytesAfter = hooks.measureAfter ? hooks.measureAfter() : 0;
    return outcome;
}

Outcome removeAll(const PlatformTrash& trash, const Listing& listing,
                  const std::function<void(const Progress&)>& publish) {
    return removeAll(listing, Hooks{[&trash](const TrashEntry& entry) { return trash.removeEntry(entry); },
                                    [&trash] { return measure(trash); }, publish});
}

}  // namespace TrashEmptyingRun
