#include "clean/purge/PurgeWorker.h"

#include <algorithm>
#include <cerrno>
#include <cmath>

#include "clean/purge/PurgePacing.h"
#include "platform/Paths.h"
#include "platform/text/Decimal.h"

namespace PurgeWorker {
namespace {

// Where one item went.
struct ItemResult {
    bool cleaned = false;
    bool wasThere = true;                // false: it was gone before the purge reached it
    std::optional<QString> trashedPath;  // set when the item now lies in the Trash
    qint64 partlyFreed = 0;              // not cleaned: what a removal that stopped halfway did free
    bool unrecorded = false;             // not cleaned: its way back could not be written, so it never moved
    bool deleted = false;                // cleaned by a removal for good
    bool changed = false;                // not cleaned: the place no longer holds what the scan saw
    int error = 0;                       // not cleaned: the errno of the move or removal that failed
};

// A refusal of the file system to let this user change the item's folder, rather than a fault.
bool isPermissionError(int error) { return error == EACCES || error == EPERM || error == EROFS; }

// Whether the path still holds what the scan saw: the same kind, the same file or folder (device and
// inode), and for a file the same size. A folder's contents are not measured again; a folder put in the
// place of a file, or another folder at the path, differ in kind, inode or birth time.
bool stillAsSeen(const SeenIdentity& seen, const std::optional<SeenIdentity>& now) {
    return now && SeenIdentity::sameItem(seen, *now);
}

// The regular Trash move, which writes the item's .trashinfo before the item leaves; when it fails, the
// plain rename under the fallback name, but only once the item's record is on the disk: an item in the
// Trash with neither could never be brought back.
ItemResult moveIntoTrash(const QString& path, const QString& fallback, PurgeHistoryRecord& record, const Job& job,
                         PurgeFileOps& ops, const Hooks& hooks) {
    // The intent goes to the journal before the move, so a kill right after the move loses nothing. Its
    // failure does not hold the move back: the .trashinfo already written is a way back of its own.
    const TrashMoveResult moved = ops.moveToTrash(path, record.cleanedAt, [&](const QString& landing) {
        record.trashedURL = QUrl::fromLocalFile(landing);
        if (hooks.intendBesideTrashInfo) {
            hooks.intendBesideTrashInfo(record);
        } else if (hooks.intend) {
            hooks.intend(record);
        }
    });
    if (moved.landedPath) return {true, true, moved.landedPath};
    record.trashedURL = QUrl::fromLocalFile(fallback);
    if (hooks.intend && hooks.intend(record) != 0) return {false, true, std::nullopt, 0, true};
    ops.createFolder(job.trashFilesDir);  // a failure shows in the move below
    const int fallbackError = ops.moveItem(path, fallback);
    if (fallbackError == 0) return {true, true, fallback};
    ItemResult failed{false, true, std::nullopt};
    // A folder the user may not change refuses both moves; say so whichever of them said it.
    failed.error = isPermissionError(moved.errorNumber) ? moved.errorNumber : fallbackError;
    return failed;
}

ItemResult processItem(const PurgeItem& item, qsizetype index, const Job& job, PurgeFileOps& ops,
                       PurgeHistoryRecord& record, const Hooks& hooks) {
    const QString path = item.url.path();
    // Already gone: nothing left to free, but the results should no longer offer it.
    if (!ops.itemExists(path)) return {true, false, std::nullopt};
    if (deletesForGood(path, job)) {
        // Nothing deleted for good can come back: what changed since the scan stays where it is.
        // Nor does a cache folder that has received a profile's data since the scan found it had none.
        if ((item.seen && !stillAsSeen(*item.seen, ops.examine(path))) ||
            (item.looksInsideFirst && ops.holdsWhatIsNeverOffered(path, item.looksForProfileDataOnly))) {
            ItemResult changed{false, true, std::nullopt};
            changed.changed = true;
            return changed;
        }
        const PurgeFileOps::Removal removal = ops.removeItem(path);
        ItemResult removed{removal.error == 0, true, std::nullopt, removal.error == 0 ? 0 : removal.freedBytes, false,
                           removal.error == 0};
        removed.error = removal.error;
        return removed;
    }
    const auto seconds = static_cast<qint64>(std::floor(record.cleanedAt.unixSeconds()));
    const QString fallback =
        Paths::appending(job.trashFilesDir, fallbackName(seconds, index, Paths::lastPathComponent(path)));
    return moveIntoTrash(path, fallback, record, job, ops, hooks);
}

}  // namespace

QString fallbackName(qint64 unixSeconds, qsizetype index, const QString& lastComponent) {
    return QStringLiteral("KR-") + Decimal::text(unixSeconds) + u'-' + Decimal::text(index) + u'-' + lastComponent;
}

bool deletesForGood(const QString& path, const Job& job) {
    if (!job.moveToTrash) return true;
    return std::any_of(job.temporaryPrefixes.begin(), job.temporaryPrefixes.end(),
                       [&](const QString& prefix) { return !prefix.isEmpty() && path.startsWith(prefix); });
}

Outcome run(const Job& job, PurgeFileOps& ops, const Hooks& hooks) {
    Outcome outcome;
    QSet<QString> busy;
    const qsizetype count = job.items.size();
    const qint64 pauseNs = PurgePacing::itemPauseNs(count);
    auto now = [&] { return hooks.now ? hooks.now() : Date::now(); };

    // An application is left whole: when any of its places is busy, none of its parts is taken, and the
    // banner names the application (its own name when what runs is the application itself, else that of
    // what holds one of its folders). Each application is looked at once.
    QHash<QString, QString> busyApplicationIds;
    QSet<QString> lookedAt;
    for (const PurgeItem& item : job.items) {
        if (item.applicationId.isEmpty() || lookedAt.contains(item.applicationId)) continue;
        lookedAt.insert(item.applicationId);
        for (const QUrl& place : QList<QUrl>{item.url} + item.applicationPlaces) {
            QString owner;
            if (PurgeSkipRules::skipReason(place, job.rules, &owner) != PurgeSkipRules::Reason::busyApplication) continue;
            // Its own program runs (the first of its places), or something holds one of its folders.
            const bool itself = !item.applicationPlaces.isEmpty() && place == item.applicationPlaces.first();
            busyApplicationIds.insert(item.applicationId, itself ? item.applicationName : owner);
            break;
        }
    }

    for (qsizetype i = 0; i < count; ++i) {
        const PurgeItem& item = job.items[i];
        if (const auto held = busyApplicationIds.constFind(item.applicationId);
            !item.applicationId.isEmpty() && held != busyApplicationIds.cend()) {
            busy.insert(*held);
            ++outcome.skippedCount;
            continue;
        }
        QString owner;
        if (const auto reason = PurgeSkipRules::skipReason(item.url, job.rules, &owner)) {
            if (*reason == PurgeSkipRules::Reason::busyApplication) {
                busy.insert(owner);
                outcome.busyPlaces.append(item.url);
            }
            ++outcome.skippedCount;
            continue;  // no progress and no pause for an item never touched
        }

        const qint64 size = std::max<qint64>(item.sizeBytes, 0);
        const QString id =
            hooks.newRecordId ? hooks.newRecordId() : QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        PurgeHistoryRecord record{id, job.batchID, item.name, item.url, QUrl(), size, now(), job.label};
        const ItemResult result = processItem(item, i, job, ops, record, hooks);
        if (result.cleaned) {
            const qint64 freed = result.wasThere ? size : 0;
            outcome.cleanedPaths.insert(item.url.path());
            ++outcome.cleanedCount;
            if (result.deleted) ++outcome.deletedCount;
            outcome.freedBytes += freed;
            if (result.trashedPath) {
                record.trashedURL = QUrl::fromLocalFile(*result.trashedPath);
                outcome.records.append(record);
                if (hooks.recorded) hooks.recorded(outcome.records.last());
            }
        } else {
            ++outcome.skippedCount;
            if (result.unrecorded) ++outcome.unrecordedCount;
            if (result.changed) ++outcome.changedCount;
            if (!result.unrecorded && !result.changed) {
                ++(isPermissionError(result.error) ? outcome.deniedCount : outcome.moveFailedCount);
            }
            outcome.freedBytes += result.partlyFreed;
        }

        if (hooks.publish) {
            hooks.publish(Progress{item.name, static_cast<int>(i + 1),
                                   static_cast<double>(i + 1) / static_cast<double>(count), outcome.freedBytes});
        }
        if (hooks.pause) hooks.pause(pauseNs);
    }

    outcome.busyApplications = QStringList(busy.begin(), busy.end());
    std::sort(outcome.busyApplications.begin(), outcome.busyApplications.end());
    return outcome;
}

}  // namespace PurgeWorker
