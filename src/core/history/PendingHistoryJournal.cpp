#include "core/history/PendingHistoryJournal.h"

#include <fcntl.h>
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
#include <cerrno>

#include "platform/Paths.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/RegularFileRead.h"
#include "platform/files/SetAside.h"

namespace {

constexpr auto kSyncInterval = std::chrono::seconds(1);

const QLatin1String kPendingKey("pending");

struct Line {
    PurgeHistoryRecord record;
    bool pending = false;  // an intent written before the item moved
};

std::optional<Line> decodeLine(const QByteArray& line) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    auto record = PurgeHistoryRecord::fromJson(document.object());
    if (!record) return std::nullopt;
    return Line{std::move(*record), document.object().value(kPendingKey).toBool(false)};
}

QByteArray encodeLine(const PurgeHistoryRecord& record, bool pending) {
    QJsonObject object = record.toJson();
    if (pending) object.insert(kPendingKey, true);
    // Compact JSON never holds a raw newline, so one record is one line.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

// Whether the item of an unconfirmed intent reached the Trash: something is at the place it was to get.
bool landed(const PurgeHistoryRecord& record) {
    struct stat st {};
    return ::lstat(QFile::encodeName(record.trashedURL.toLocalFile()).constData(), &st) == 0;
}

struct Lines {
    QList<QByteArray> complete;  // every line ended by a newline
    bool tornTail = false;       // text after the last newline: a write cut short
};

Lines splitLines(const QByteArray& content) {
    Lines lines;
    QList<QByteArray> parts = content.split('\n');
    // After the last newline split() leaves an empty part; anything else there was never finished.
    lines.tornTail = !parts.isEmpty() && !parts.last().isEmpty();
    if (!parts.isEmpty()) parts.removeLast();
    for (QByteArray& part : parts) {
        if (!part.isEmpty()) lines.complete.append(std::move(part));
    }
    return lines;
}

// Far more than 25 batches of records; anything larger is no journal of ours.
constexpr qint64 kMaxJournalBytes = qint64(256) << 20;

// Opened as the history file is: never through a link, and only a regular file, so a pipe or a device put
// in its place cannot hang the start.
std::optional<QByteArray> readAll(const QString& path) {
    return RegularFileRead::readAll(path, kMaxJournalBytes, RegularFileRead::Links::notFollowed);
}

}  // namespace

PendingHistoryJournal::PendingHistoryJournal(QString root) : root_(std::move(root)) {}

PendingHistoryJournal::~PendingHistoryJournal() {
    if (fd_ < 0) return;
    ::fdatasync(fd_);
    ::close(fd_);
}

void PendingHistoryJournal::closeUnflushed() {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
}

std::optional<QString> PendingHistoryJournal::path(const QString& root) {
    if (root.isEmpty()) return std::nullopt;
    return Paths::appending(Paths::appending(root, QStringLiteral("Kestrale")), QStringLiteral("purge-history.pending"));
}

bool PendingHistoryJournal::exists(const QString& root) {
    const auto file = path(root);
    struct stat st {};
    return file && ::lstat(QFile::encodeName(*file).constData(), &st) == 0;
}

int PendingHistoryJournal::open() {
    const auto file = path(root_);
    if (!file) return 0;
    const QString folder = Paths::parentPath(*file);
    QDir().mkpath(folder);  // a failure shows in the open below
    fd_ = ::open(QFile::encodeName(*file).constData(),
                 O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd_ < 0) return errno;
    // A pipe or a device at the journal's place would take the records nowhere (or block the purge).
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd_);
        fd_ = -1;
        return EINVAL;
    }
    // A line left unfinished by an earlier kill must not swallow the first record written now.
    if (st.st_size > 0) {
        char last = '\n';
        if (::pread(fd_, &last, 1, st.st_size - 1) == 1 && last != '\n') return AtomicFile::writeAll(fd_, "\n");
    }
    return 0;
}

int PendingHistoryJournal::append(const PurgeHistoryRecord& record) {
    return writeLine(encodeLine(record, false), false);
}

int PendingHistoryJournal::intend(const PurgeHistoryRecord& record, Flush flush) {
    // The item moves right after this returns: written now, so a kill after the move keeps it.
    return writeLine(encodeLine(record, true), flush == Flush::now);
}

int PendingHistoryJournal::writeLine(const QByteArray& line, bool syncNow) {
    if (root_.isEmpty()) return 0;
    if (fd_ < 0) {
        if (const int error = open()) return error;
    }
    // One write puts the line whole.
    if (const int error = AtomicFile::writeAll(fd_, line)) return error;
    const auto now = std::chrono::steady_clock::now();
    if (syncNow || !lastSync_ || now - *lastSync_ >= kSyncInterval) {
        lastSync_ = now;
        if (::fdatasync(fd_) != 0) return errno;
    }
    return 0;
}

QList<PurgeHistoryRecord> PendingHistoryJournal::read(const QString& root) {
    const auto file = path(root);
    if (!file) return {};
    const auto content = readAll(*file);
    if (!content) return {};
    QList<Line> lines;
    QSet<QString> confirmed;
    for (const QByteArray& text : splitLines(*content).complete) {
        auto line = decodeLine(text);
        if (!line) continue;
        if (!line->pending) confirmed.insert(line->record.id);
        lines.append(std::move(*line));
    }
    QList<QUuid> batchOrder;
    QHash<QUuid, QList<PurgeHistoryRecord>> byBatch;
    QSet<QString> taken;
    for (Line& line : lines) {
        PurgeHistoryRecord& record = line.record;
        // Each record once, at the place of its first line; an intent only when its item did move.
        if (taken.contains(record.id)) continue;
        if (line.pending && !confirmed.contains(record.id) && !landed(record)) continue;
        taken.insert(record.id);
        if (!byBatch.contains(record.batchID)) batchOrder.append(record.batchID);
        byBatch[record.batchID].append(std::move(record));
    }
    QList<PurgeHistoryRecord> records;
    for (auto it = batchOrder.crbegin(); it != batchOrder.crend(); ++it) records += byBatch.value(*it);
    return records;
}

int PendingHistoryJournal::discard(const QString& root) {
    const auto file = path(root);
    if (!file || !exists(root)) return 0;
    const auto content = readAll(*file);
    bool allRead = content.has_value();
    if (content) {
        for (const QByteArray& line : splitLines(*content).complete) {
            if (!decodeLine(line)) {
                allRead = false;
                break;
            }
        }
    }
    if (allRead) return ::unlink(QFile::encodeName(*file).constData()) == 0 || errno == ENOENT ? 0 : errno;
    int error = 0;
    return SetAside::moveAside(*file, QDateTime::currentDateTime(), &error) ? 0 : error;
}
