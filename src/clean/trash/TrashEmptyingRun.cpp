#include "clean/trash/TrashEmptyingRun.h"

#include <dirent.h>

#include <QFile>
#include <cerrno>
#include <cstring>

#include "core/measure/DirectoryMeasure.h"
#include "platform/Paths.h"

namespace TrashEmptyingRun {
namespace {

constexpr int kMeasureDepth = 8;

qint64 measure(const PlatformTrash& trash) {
    return DirectoryMeasure::directorySize(QUrl::fromLocalFile(trash.filesDir()), kMeasureDepth);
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
    DIR* dir = ::opendir(QFile::encodeName(trash.filesDir()).constData());
    if (!dir) {
        listing.state = errno == ENOENT ? Listing::State::missing : Listing::State::unreadable;
        return listing;
    }
    while (true) {
        errno = 0;
        dirent* entry = ::readdir(dir);
        if (!entry) {
            // A listing cut short would empty only part of the Trash while reporting it as done.
            if (errno != 0) listing.state = Listing::State::unreadable;
            break;
        }
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        const QByteArray native(entry->d_name);
        const QString name = QFile::decodeName(native);
        listing.entries.append(TrashEntry{native, name, Paths::appending(trash.filesDir(), name)});
    }
    ::closedir(dir);
    if (listing.state == Listing::State::unreadable) {
        listing.entries.clear();
        return listing;
    }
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
