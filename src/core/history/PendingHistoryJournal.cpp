#include "core/history/PendingHistoryJournal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QUuid>
#include <algorithm>
#include <cerrno>

#include "platform/Paths.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/BackgroundDataSync.h"
#include "platform/files/ChildListing.h"
#include "platform/files/ItemExists.h"
#include "platform/files/OwnedFd.h"
#include "platform/files/RegularFileRead.h"
#include "platform/files/SetAside.h"

namespace {

constexpr auto kSyncInterval = std::chrono::seconds(1);

const QLatin1String kPendingKey("pending");
const QLatin1String kRestoringKey("restoring");

enum class LineKind {
    moved,      // the item reached the Trash
    pending,    // an intent written before the item moved
    restoring,  // the item was about to be put back
};

struct Line {
    PurgeHistoryRecord record;
    LineKind kind = LineKind::moved;
};

std::optional<Line> decodeLine(const QByteArray& line) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    auto record = PurgeHistoryRecord::fromJson(document.object());
    if (!record) return std::nullopt;
    const QJsonObject object = document.object();
    const LineKind kind = object.value(kRestoringKey).toBool(false) ? LineKind::restoring
                          : object.value(kPendingKey).toBool(false) ? LineKind::pending
                                                                     : LineKind::moved;
    return Line{std::move(*record), kind};
}

QByteArray encodeLine(const PurgeHistoryRecord& record, LineKind kind) {
    QJsonObject object = record.toJson();
    if (kind == LineKind::pending) object.insert(kPendingKey, true);
    if (kind == LineKind::restoring) object.insert(kRestoringKey, true);
    // Compact JSON never holds a raw newline, so one record is one line.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

// Whether the item of an unconfirmed intent reached the Trash: something is at the place it was to get
// (its URL's path, the one form every look at the Trash uses).
bool landed(const PurgeHistoryRecord& record) { return ItemExists::at(record.trashedURL.path()); }

// Every non-empty line ended by a newline; text after the last newline is a write cut short.
QList<QByteArray> completeLines(const QByteArray& content) {
    QList<QByteArray> lines;
    QList<QByteArray> parts = content.split('\n');
    // After the last newline split() leaves an empty part; anything else there was never finished.
    if (!parts.isEmpty()) parts.removeLast();
    for (QByteArray& part : parts) {
        if (!part.isEmpty()) lines.append(std::move(part));
    }
    return lines;
}

// Far more than 25 batches of records; anything larger is no journal of ours.
constexpr qint64 kMaxJournalBytes = qint64(256) << 20;

const QLatin1String kFolder("Kestrale");
const QLatin1String kSharedName("purge-history.pending");
const QLatin1String kNamePrefix("purge-history.");
const QLatin1String kNameSuffix(".pending");
constexpr qsizetype kUuidLength = 36;

QString folderOf(const QString& root) { return Paths::appending(root, kFolder); }

// A writer's own journal ("purge-history.<uuid>.pending") or the shared one of older versions.
bool isJournalName(const QString& name) {
    if (name == kSharedName) return true;
    if (name.size() != kNamePrefix.size() + kUuidLength + kNameSuffix.size()) return false;
    if (!name.startsWith(kNamePrefix) || !name.endsWith(kNameSuffix)) return false;
    return !QUuid::fromString(QStringView(name).mid(kNamePrefix.size(), kUuidLength)).isNull();
}

// What looking at one journal found: locked by us (and open on `fd`), nothing to take in, held by its
// writer, or a failure that may hide records (`error`).
struct JournalLook {
    enum class Kind { locked, nothing, held, failed };
    Kind kind = Kind::nothing;
    OwnedFd fd;
    struct stat st {};
    int error = 0;
};

JournalLook failedLook(int error) {
    JournalLook look;
    look.kind = JournalLook::Kind::failed;
    look.error = error;
    return look;
}

// Locks the journal at `path` when nobody else holds it. Opened never through a link and without blocking,
// so a pipe or a device put in its place cannot hang the start; read-only, so a data home that cannot be
// written still shows its records.
JournalLook lockIfLeftBehind(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    JournalLook look;
    look.fd = OwnedFd(::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!look.fd.valid()) {
        // Removed by its writer since the listing, or nothing any writer makes (a link, a folder, a socket):
        // nothing to take in. Any other failure (too many open files, no permission) may hide records.
        const int error = errno;
        if (error == ENOENT || error == ELOOP || error == EISDIR || error == ENXIO || error == ENODEV) return look;
        return failedLook(error);
    }
    if (::fstat(look.fd.get(), &look.st) != 0) return failedLook(errno);
    if (!S_ISREG(look.st.st_mode)) return {};
    while (::flock(look.fd.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno == EWOULDBLOCK) {
            look.kind = JournalLook::Kind::held;
            look.fd.reset();
            return look;
        }
        return failedLook(errno);
    }
    // Removed by its writer between our open and our lock: nothing there to take in.
    struct stat now {};
    if (::lstat(native.constData(), &now) != 0 || now.st_dev != look.st.st_dev || now.st_ino != look.st.st_ino) return {};
    look.kind = JournalLook::Kind::locked;
    return look;
}

// The journal names in the folder, in a fixed order.
QStringList journalNames(const QString& folder) {
    QStringList names = listChildNames(folder);
    names.removeIf([](const QString& name) { return !isJournalName(name); });
    names.sort();
    return names;
}

void syncFolder(const QString& folder) {
    const OwnedFd fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid()) ::fsync(fd.get());
}

}  // namespace

PendingHistoryJournal::PendingHistoryJournal(QString root) : root_(std::move(root)) {}

PendingHistoryJournal::~PendingHistoryJournal() {
    if (fd_ < 0) return;
    syncer_.reset();
    ::fdatasync(fd_);
    ::close(fd_);  // closing releases the lock: from now on a save may take the journal in
}

int PendingHistoryJournal::discard() {
    if (fd_ < 0) return 0;
    syncer_.reset();
    // Removed while still locked, so no save reads it half-way.
    const int error = ::unlink(QFile::encodeName(path_).constData()) == 0 || errno == ENOENT ? 0 : errno;
    ::close(fd_);
    fd_ = -1;
    return error;
}

std::optional<QString> PendingHistoryJournal::path() const {
    if (path_.isEmpty()) return std::nullopt;
    return path_;
}

std::optional<QString> PendingHistoryJournal::sharedPath(const QString& root) {
    if (root.isEmpty()) return std::nullopt;
    return Paths::appending(folderOf(root), kSharedName);
}

bool PendingHistoryJournal::leftBehind(const QString& root) {
    if (root.isEmpty()) return false;
    return !LeftBehindJournals(root).isEmpty();
}

QList<PurgeHistoryRecord> PendingHistoryJournal::read(const QString& root) { return LeftBehindJournals(root).records(); }

int PendingHistoryJournal::open() {
    if (root_.isEmpty()) return 0;
    const QString folder = folderOf(root_);
    QDir().mkpath(folder);  // a failure shows in the open below
    const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString finalPath = Paths::appending(folder, kNamePrefix + uuid + kNameSuffix);
    // Made under a name no save looks at, and locked before it takes its own: a save never sees it unheld.
    const QByteArray making = QFile::encodeName(Paths::appending(folder, QStringLiteral(".") + kNamePrefix + uuid + QStringLiteral(".new")));
    const int fd = ::open(making.constData(), O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return errno;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::rename(making.constData(), QFile::encodeName(finalPath).constData()) != 0) {
        const int error = errno;
        ::unlink(making.constData());
        ::close(fd);
        return error;
    }
    // Its name on the disk too, so that a power cut does not take the whole journal with the folder entry.
    syncFolder(folder);
    fd_ = fd;
    path_ = finalPath;
    syncer_ = std::make_unique<BackgroundDataSync>(fd_);
    return 0;
}

int PendingHistoryJournal::append(const PurgeHistoryRecord& record) {
    return writeLine(encodeLine(record, LineKind::moved), false);
}

int PendingHistoryJournal::intend(const PurgeHistoryRecord& record, Flush flush) {
    // The item moves right after this returns: written now, so a kill after the move keeps it.
    return writeLine(encodeLine(record, LineKind::pending), flush == Flush::now);
}

int PendingHistoryJournal::intendRestore(const PurgeHistoryRecord& record) {
    return writeLine(encodeLine(record, LineKind::restoring), false);
}

int PendingHistoryJournal::writeLine(const QByteArray& line, bool syncNow) {
    if (root_.isEmpty()) return 0;
    if (fd_ < 0) {
        if (const int error = open()) return error;
    }
    // One write puts the line whole.
    if (const int error = AtomicFile::writeAll(fd_, line)) return error;
    const auto now = std::chrono::steady_clock::now();
    if (syncNow) {
        lastSync_ = now;
        return ::fdatasync(fd_) == 0 ? 0 : errno;
    }
    // A flush that failed since the last line may have left that line off the disk: say so now.
    if (const int error = syncer_->takeError()) return error;
    if (!lastSync_ || now - *lastSync_ >= kSyncInterval) {
        lastSync_ = now;
        syncer_->request();
    }
    return 0;
}

LeftBehindJournals::LeftBehindJournals(const QString& root) {
    if (root.isEmpty()) return;
    const QString folder = folderOf(root);
    // Each journal's lines in order, the journals one after another. One journal is open at a time.
    QList<Line> lines;
    QList<qsizetype> journalStarts;
    for (const QString& name : journalNames(folder)) {
        const QString path = Paths::appending(folder, name);
        const JournalLook look = lockIfLeftBehind(path);
        if (look.kind == JournalLook::Kind::failed) {
            if (error_ == 0) error_ = look.error;
            continue;
        }
        if (look.kind != JournalLook::Kind::locked) continue;
        const auto content = RegularFileRead::readOpened(look.fd.get(), kMaxJournalBytes);
        Taken taken{path, quint64(look.st.st_dev), quint64(look.st.st_ino), content ? content->size() : look.st.st_size,
                    content.has_value()};
        journalStarts.append(lines.size());
        if (content) {
            for (const QByteArray& text : completeLines(*content)) {
                auto line = decodeLine(text);
                if (!line) {
                    taken.allRead = false;
                    continue;
                }
                lines.append(std::move(*line));
            }
        }
        journals_.push_back(std::move(taken));
    }  // each journal's lock goes with its descriptor, before the next is opened
    journalStarts.append(lines.size());

    QSet<QString> confirmed;
    for (const Line& line : lines) {
        if (line.kind == LineKind::moved) confirmed.insert(line.record.id);
    }
    // Batches of each journal, the one appended last first; then the journals' batches, newest first.
    struct Batch {
        QUuid id;
        QList<PurgeHistoryRecord> records;
        double newest = 0;
    };
    QList<Batch> batches;
    QSet<QString> taken;
    ItemExists::GoneFromFolders gone;
    for (qsizetype j = 0; j + 1 < journalStarts.size(); ++j) {
        QList<Batch> ofJournal;
        for (qsizetype i = journalStarts[j]; i < journalStarts[j + 1]; ++i) {
            Line& line = lines[i];
            PurgeHistoryRecord& record = line.record;
            if (line.kind == LineKind::restoring) {
                // Put back before the kill, or emptied from the Trash since: either way nothing to restore.
                if (!landed(record)) restoredIds_.insert(record.id);
                continue;
            }
            // Each record once, at the place of its first line; an intent only when its item did move.
            if (taken.contains(record.id)) continue;
            if (line.kind == LineKind::pending && !confirmed.contains(record.id) && !landed(record)) continue;
            // Emptied from the Trash or put back since it was moved (by whatever process): it can bring
            // nothing back. Looked for by the URL's path, as the save, the restore and the emptying look for
            // it: a record whose address has a host part is then kept or dropped alike by load and save.
            if (gone(record.trashedURL.path())) continue;
            taken.insert(record.id);
            auto batch = std::find_if(ofJournal.begin(), ofJournal.end(),
                                      [&](const Batch& b) { return b.id == record.batchID; });
            if (batch == ofJournal.end()) {
                ofJournal.append(Batch{record.batchID, {}, record.cleanedAt.secondsSince2001});
                batch = ofJournal.end() - 1;
            }
            batch->newest = std::max(batch->newest, record.cleanedAt.secondsSince2001);
            batch->records.append(std::move(record));
        }
        for (auto it = ofJournal.rbegin(); it != ofJournal.rend(); ++it) batches.append(std::move(*it));
    }
    std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) { return a.newest > b.newest; });
    for (const Batch& batch : batches) {
        for (const PurgeHistoryRecord& record : batch.records) {
            if (!restoredIds_.contains(record.id)) records_.append(record);
        }
    }
}

int LeftBehindJournals::discard() {
    int firstError = 0;
    for (const Taken& taken : journals_) {
        const JournalLook look = lockIfLeftBehind(taken.path);
        int error = 0;
        if (look.kind == JournalLook::Kind::failed) {
            error = look.error;
        } else if (look.kind == JournalLook::Kind::locked && quint64(look.st.st_dev) == taken.device &&
                   quint64(look.st.st_ino) == taken.inode) {
            // Removed while locked, so no one reads it half-way.
            if (!taken.allRead) {
                int asideError = 0;
                // On failure it stays where it is, and the next save reads it again.
                if (!SetAside::moveAside(taken.path, QDateTime::currentDateTime(), &asideError)) error = asideError;
            } else if (look.st.st_size == taken.size) {
                if (::unlink(QFile::encodeName(taken.path).constData()) != 0 && errno != ENOENT) error = errno;
            }
        }
        // Otherwise it is gone already, someone holds it now, or it is not the file that was read: it stays.
        if (firstError == 0) firstError = error;
    }
    return firstError;
}
