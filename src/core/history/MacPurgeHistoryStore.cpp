#include "core/history/MacPurgeHistoryStore.h"

#include "platform/text/Decimal.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QUuid>
#include <cerrno>

#include "platform/Paths.h"
#include "platform/files/AtomicFile.h"
#include "platform/trash/PlatformTrash.h"
#include "platform/trash/TrashNames.h"

namespace MacPurgeHistoryStore {
namespace {

constexpr int kMaxRestoreNames = 99;
constexpr qsizetype kMaxNameBytes = 255;

}  // namespace

QString defaultApplicationSupportRoot() { return PlatformTrash::defaultDataHome(); }

std::optional<QString> historyFilePath(const QString& root) {
    if (root.isEmpty()) return std::nullopt;
    const QString folder = Paths::appending(root, QStringLiteral("Kestrale"));
    QDir().mkpath(folder);
    return Paths::appending(folder, QStringLiteral("purge-history.json"));
}

QList<PurgeHistoryRecord> loadRecords(const QString& root) {
    const auto path = historyFilePath(root);
    if (!path) return {};
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const auto records = decodeHistory(file.readAll());
    if (!records) return {};
    return retainCompleteBatches(*records, kRetainedBatches);
}

void saveRecords(const QList<PurgeHistoryRecord>& records, const QString& root) {
    const auto path = historyFilePath(root);
    if (!path) return;
    const QByteArray json = encodeHistory(retainCompleteBatches(records, kRetainedBatches));
    AtomicFile::write(*path, json);  // a failure leaves the previous file as it was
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
    QString extension = Paths::pathExtension(name);
    // A name whose only dot leads it (".env") is a hidden name without an extension.
    if (extension.size() + 1 >= name.size()) extension.clear();
    const QString stem = extension.isEmpty() ? name : name.left(name.size() - extension.size() - 1);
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

}  // namespace MacPurgeHistoryStore
