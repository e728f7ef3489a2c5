#include "core/history/PurgeHistoryStore.h"

#include "platform/files/RegularFileRead.h"
#include "platform/text/Decimal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QUuid>
#include <cerrno>

#include "core/history/PendingHistoryJournal.h"
#include "platform/Paths.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/ItemExists.h"
#include "platform/files/SetAside.h"
#include "platform/trash/TrashNames.h"

namespace PurgeHistoryStore {
namespace {

constexpr int kMaxRestoreNames = 99;
// Far above any history this program writes (a record is well under 4 KiB).
constexpr qint64 kMaxHistoryBytes = qint64(256) << 20;
constexpr qsizetype kMaxNameBytes = 255;

// What the history file holds: nothing (no file, or an empty one), its records, or something that could
// not be read as a history.
struct StoredFile {
    enum class State { absent, read, unreadable };
    State state = State::absent;
    QList<PurgeHistoryRecord> records;
};

StoredFile readStoredFile(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
        // Nothing there to lose; any other failure leaves something we may not destroy.
        if (errno == ENOENT || errno == ENOTDIR) return {};
        return {StoredFile::State::unreadable, {}};
    }
    if (S_ISREG(st.st_mode) && st.st_size == 0) return {};
    // Opened without blocking and only as a regular file: a pipe swapped in after the look above is not
    // waited on. Something that is not a regular file or holds more than any history is unreadable.
    const std::optional<QByteArray> content =
        S_ISREG(st.st_mode) ? RegularFileRead::readAll(path, kMaxHistoryBytes) : std::nullopt;
    if (!content) return {StoredFile::State::unreadable, {}};
    // What can be read is kept; the file still counts as unreadable, so the next save sets it aside whole.
    DecodedHistory decoded = decodeReadableRecords(*content);
    return {decoded.whole ? StoredFile::State::read : StoredFile::State::unreadable, std::move(decoded.records)};
}

// Holds an exclusive flock on the lock file for as long as it lives: advisory, so every writer of the history
// (this program in any version that locks) waits for the one writing.
class HistoryLock {
public:
    explicit HistoryLock(const QString& path) {
        fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
        if (fd_ < 0) {
            error_ = errno;
            return;
        }
        while (::flock(fd_, LOCK_EX) != 0) {
            if (errno == EINTR) continue;
            error_ = errno;
            break;
        }
    }
    ~HistoryLock() {
        if (fd_ >= 0) ::close(fd_);  // closing releases the lock
    }
    HistoryLock(const HistoryLock&) = delete;
    HistoryLock& operator=(const HistoryLock&) = delete;

    int error() const { return error_; }

private:
    int fd_ = -1;
    int error_ = 0;
};

// Our records with the other writer's ones among them: whole batches, newest batch first, a batch's records
// in their own order. Without foreign records ours stand as they are.
QList<PurgeHistoryRecord> mergedByDate(const QList<PurgeHistoryRecord>& ours, const QList<PurgeHistoryRecord>& foreign) {
    if (foreign.isEmpty()) return ours;
    QList<QUuid> order;
    QHash<QUuid, QList<PurgeHistoryRecord>> byBatch;
    QHash<QUuid, double> newest;
    for (const QList<PurgeHistoryRecord>* list : {&ours, &foreign}) {
        for (const PurgeHistoryRecord& record : *list) {
            if (!byBatch.contains(record.batchID)) {
                order.append(record.batchID);
                newest.insert(record.batchID, record.cleanedAt.secondsSince2001);
            }
            byBatch[record.batchID].append(record);
            newest[record.batchID] = std::max(newest.value(record.batchID), record.cleanedAt.secondsSince2001);
        }
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](const QUuid& a, const QUuid& b) { return newest.value(a) > newest.value(b); });
    QList<PurgeHistoryRecord> merged;
    for (const QUuid& batch : order) merged += byBatch.value(batch);
    return merged;
}

}  // namespace

std::optional<QString> historyFilePath(const QString& root) {
    if (root.isEmpty()) return std::nullopt;
    const QString folder = Paths::appending(root, QStringLiteral("Kestrale"));
    QDir().mkpath(folder);
    return Paths::appending(folder, QStringLiteral("purge-history.json"));
}

QList<PurgeHistoryRecord> loadRecords(const QString& root) { return loadHistory(root).records; }

LoadedHistory loadHistory(const QString& root) {
    const auto path = historyFilePath(root);
    if (!path) return {};
    const StoredFile file = readStoredFile(*path);
    const QList<PurgeHistoryRecord>& stored = file.records;
    QList<PurgeHistoryRecord> records;
    QSet<QString> storedIds;
    for (const PurgeHistoryRecord& record : stored) storedIds.insert(record.id);
    // A journal left behind is newer than the file; a record already written into the file counts once,
    // and one whose item a killed restore had put back is gone.
    const LeftBehindJournals journals(root);
    for (const PurgeHistoryRecord& record : journals.records()) {
        if (!storedIds.contains(record.id)) records.append(record);
    }
    for (const PurgeHistoryRecord& record : stored) {
        if (!journals.restoredIds().contains(record.id)) records.append(record);
    }
    LoadedHistory loaded;
    loaded.records = retainCompleteBatches(records, kRetainedBatches);
    loaded.partlyUnreadable = file.state == StoredFile::State::unreadable;
    loaded.journalsLeftBehind = !journals.isEmpty();
    loaded.journalError = journals.error();
    // Each loaded record was in the file or a journal: from now on, whether it stays is theirs to say.
    for (const PurgeHistoryRecord& record : loaded.records) loaded.base.held.insert(record.id);
    loaded.base.stored = loaded.base.held;
    return loaded;
}

std::optional<QString> historyLockPath(const QString& root) {
    if (root.isEmpty()) return std::nullopt;
    return Paths::appending(Paths::appending(root, QStringLiteral("Kestrale")), QStringLiteral("purge-history.lock"));
}

int saveRecords(const QList<PurgeHistoryRecord>& records, const QString& root, HistoryBase* base) {
    const auto path = historyFilePath(root);
    if (!path) return 0;
    const HistoryLock lock(*historyLockPath(root));
    if (lock.error() != 0) return lock.error();
    const StoredFile stored = readStoredFile(*path);
    if (stored.state == StoredFile::State::unreadable) {
        int error = 0;
        if (!SetAside::moveAside(*path, QDateTime::currentDateTime(), &error)) return error;
    }
    // The journals of purges and restores whose writers are gone are taken in with this write, and
    // removed only once the file holds what they say. A journal still held by its writer is not touched.
    LeftBehindJournals journals(root);
    QSet<QString> ours;
    for (const PurgeHistoryRecord& record : records) ours.insert(record.id);
    if (base) base->held.unite(ours);
    const QSet<QString>& held = base ? base->held : ours;

    // What the history holds now: the file and the journals nobody holds. Only when all of it could be read
    // does a record missing there mean that another writer removed it.
    QSet<QString> now;
    for (const PurgeHistoryRecord& record : stored.records) now.insert(record.id);
    for (const PurgeHistoryRecord& record : journals.records()) now.insert(record.id);
    const bool readWhole = stored.state == StoredFile::State::read && journals.error() == 0;
    QList<PurgeHistoryRecord> kept;
    for (const PurgeHistoryRecord& record : records) {
        if (base && readWhole && base->stored.contains(record.id) && !now.contains(record.id)) continue;
        kept.append(record);
    }

    QList<PurgeHistoryRecord> foreign;
    QSet<QString> taken;
    for (const PurgeHistoryRecord& record : journals.records()) {
        if (!held.contains(record.id)) foreign.append(record), taken.insert(record.id);
    }
    if (base) {
        for (const PurgeHistoryRecord& record : stored.records) {
            if (!held.contains(record.id) && !taken.contains(record.id)) foreign.append(record);
        }
    }
    QList<PurgeHistoryRecord> merged = mergedByDate(kept, foreign);
    // Whoever's a record is, and wherever it was read from, one whose item has left the Trash (emptied,
    // put back, removed by hand) can bring nothing back: it is not written, so that no process brings back
    // what another one emptied. An item whose Trash folder cannot be seen (a volume not mounted) keeps it.
    // The journals' records were looked at as they were read, a moment ago.
    ItemExists::GoneFromFolders gone;
    merged.removeIf([&](const PurgeHistoryRecord& record) {
        if (journals.restoredIds().contains(record.id)) return true;
        return !taken.contains(record.id) && gone(record.trashedURL.path());
    });
    const QList<PurgeHistoryRecord> written = retainCompleteBatches(merged, kRetainedBatches);
    const QByteArray json = encodeHistory(written);
    if (const int error = AtomicFile::write(*path, json)) return error;  // the previous file stays as it was
    journals.discard();  // a journal that stays is taken in again by the next write
    if (base) {
        // The file now says whether each of our records is there, but for those the batch limit left out:
        // they are ours to write again should the list shrink, as a single writer would.
        base->stored = ours;
        if (written.size() != merged.size()) {
            QSet<QString> inFile;
            for (const PurgeHistoryRecord& record : written) inFile.insert(record.id);
            for (const PurgeHistoryRecord& record : merged) {
                if (!inFile.contains(record.id)) base->stored.remove(record.id);
            }
        }
    }
    // The history is written: a journal that could not be looked at stays as it is, for the next save to
    // take in, and is no failure of this one (loadHistory says it is there).
    return 0;
}

QList<PurgeHistoryRecord> retainCompleteBatches(const QList<PurgeHistoryRecord>& records, int maxBatches) {
    QList<PurgeHistoryRecord> kept;
    QSet<QUuid> admitted;
    for (const PurgeHistoryRecord& record : records) {
        if (!admitted.contains(record.batchID)) {
            if (admitted.size() >= maxBatches) continue;
            admitted.insert(record.batchID);
        }
        kept.append(record);
    }
    return kept;
}

TrashFileDisposition trashFileDisposition(const QUrl& url) {
    struct stat st {};
    if (::lstat(QFile::encodeName(url.toLocalFile()).constData(), &st) == 0) return TrashFileDisposition::present;
    return errno == ENOENT ? TrashFileDisposition::deleted : TrashFileDisposition::permissionRestricted;
}

SafeRestoreOutcome classifyMoveError(int errorNumber, const QUrl& trashedURL) {
    if (errorNumber == EPERM || errorNumber == EACCES) return SafeRestoreOutcome::permissionRestricted();
    switch (trashFileDisposition(trashedURL)) {
        case TrashFileDisposition::deleted:
            return SafeRestoreOutcome::missingFromTrash();
        case TrashFileDisposition::permissionRestricted:
            return SafeRestoreOutcome::permissionRestricted();
        case TrashFileDisposition::present:
            break;
    }
    return SafeRestoreOutcome::failed();
}

QString restoreCandidateName(const QString& name, int n) {
    const auto [stem, extension] = TrashNames::splitForNumbering(name);
    const QString marker = n <= 1 ? QStringLiteral(" (Restored)") : QStringLiteral(" (Restored ") + Decimal::text(n) + u')';
    // A name near the file system's limit still gets its marker: the stem gives way.
    return TrashNames::shortenedToFit(stem, extension.isEmpty() ? marker : marker + u'.' + extension, kMaxNameBytes);
}

SafeRestoreOutcome safeRestoreItem(const QUrl& from, const QUrl& to, FileOps& fm) {
    if (trashFileDisposition(from) == TrashFileDisposition::deleted) return SafeRestoreOutcome::missingFromTrash();

    const QString source = from.toLocalFile();
    const QString target = to.toLocalFile();
    const QString folder = Paths::parentPath(target);
    fm.createDirectories(folder);  // a failure shows as the move's error

    if (!fm.itemExists(target)) {
        const int error = fm.moveItem(source, target);
        if (error == 0) return SafeRestoreOutcome::restored(to, false);
        return classifyMoveError(error, from);
    }

    const QString name = Paths::lastPathComponent(target);
    for (int n = 1; n <= kMaxRestoreNames; ++n) {
        const QString candidate = Paths::appending(folder, restoreCandidateName(name, n));
        if (fm.itemExists(candidate)) continue;
        const int error = fm.moveItem(source, candidate);
        if (error == 0) return SafeRestoreOutcome::restored(QUrl::fromLocalFile(candidate), true);
        return classifyMoveError(error, from);
    }
    return SafeRestoreOutcome::failed();
}

}  // namespace PurgeHistoryStore
