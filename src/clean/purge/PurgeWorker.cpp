#include "clean/purge/PurgeWorker.h"

#include <algorithm>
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
};

// The regular Trash move; on failure the plain rename under the fallback name. Only a place the item has
// really reached is returned.
std::optional<QString> moveIntoTrash(const QString& path, const QString& fallback, const Job& job,
                                     PurgeFileOps& ops) {
    const TrashMoveResult moved = ops.moveToTrash(path);
    if (moved.landedPath) return moved.landedPath;
    ops.createFolder(job.trashFilesDir);  // a failure shows in the move below
    if (ops.moveItem(path, fallback) == 0) return fallback;
    return std::nullopt;
}

ItemResult processItem(const PurgeItem& item, qsizetype index, const Job& job, PurgeFileOps& ops, Date now) {
    const QString path = item.url.path();
    // Already gone: nothing left to free, but the results should no longer offer it.
    if (!ops.itemExists(path)) return {true, false, std::nullopt};
    if (deletesForGood(path, job)) {
        const PurgeFileOps::Removal removal = ops.removeItem(path);
        return {removal.error == 0, true, std::nullopt, removal.error == 0 ? 0 : removal.freedBytes};
    }
    const auto seconds = static_cast<qint64>(std::floor(now.unixSeconds()));
    const QString fallback =
        Paths::appending(job.trashFilesDir, fallbackName(seconds, index, Paths::lastPathComponent(path)));
    const auto landed = moveIntoTrash(path, fallback, job, ops);
    return {landed.has_value(), true, landed};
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

    for (qsizetype i = 0; i < count; ++i) {
        const PurgeItem& item = job.items[i];
        QString owner;
        if (const auto reason = PurgeSkipRules::skipReason(item.url, job.rules, &owner)) {
            if (*reason == PurgeSkipRules::Reason::busyApplication) busy.insert(owner);
            ++outcome.skippedCount;
            continue;  // no progress and no pause for an item never touched
        }

        const qint64 size = std::max<qint64>(item.sizeBytes, 0);
        const Date when = now();
        const ItemResult result = processItem(item, i, job, ops, when);
        if (result.cleaned) {
            const qint64 freed = result.wasThere ? size : 0;
            outcome.cleanedPaths.insert(item.url.path());
            ++outcome.cleanedCount;
            outcome.freedBytes += freed;
            if (result.trashedPath) {
                const QString id = hooks.newRecordId ? hooks.newRecordId()
                                                     : QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
                outcome.records.append(PurgeHistoryRecord{id, job.batchID, item.name, item.url,
                                                          QUrl::fromLocalFile(*result.trashedPath), size, when,
                                                          job.label});
                if (hooks.recorded) hooks.recorded(outcome.records.last());
            }
        } else {
            ++outcome.skippedCount;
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
