#include "clean/restore/TrashCopy.h"

#include <QFile>
#include <cmath>

#include "core/history/PurgeHistoryStore.h"
#include "platform/Paths.h"
#include "platform/files/ItemExists.h"

namespace TrashCopy {
namespace {

bool isDigits(QStringView text) {
    if (text.isEmpty()) return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') return false;
    }
    return true;
}

// "KR-<seconds>-<index>-<name>": the name a purge gives an item it moved without the Trash's info file.
bool isFallbackNameFor(const QString& entryName, const QString& originalName) {
    if (!entryName.startsWith(QLatin1String("KR-")) || !entryName.endsWith(u'-' + originalName)) return false;
    const QStringView middle = QStringView(entryName).mid(3, entryName.size() - 3 - originalName.size() - 1);
    const qsizetype dash = middle.indexOf(u'-');
    return dash > 0 && isDigits(middle.left(dash)) && isDigits(middle.mid(dash + 1));
}

// Whether the .trashinfo's date can be the one the purge wrote for the record. The file keeps local wall
// time to the second and no zone, and it is read back in the zone of today, which may not be the zone it
// was written in: the two differ by the gap between two zone offsets (from -12 h to +14 h, always whole
// quarter hours), up to 26 h either way. Allow, besides, the second it was cut to and the moment between
// taking the record's date and writing the file (records of older versions). The Trash entry's name and
// the original path named in the file have matched already; the date only tells two deletions from the
// same place under the same name apart.
bool sameDeletion(Date recorded, Date written) {
    constexpr double kSlack = 2.0;
    constexpr double kQuarterHour = 900.0;
    constexpr double kWidestZoneGap = 26.0 * 3600.0;
    const double apart = std::abs(written.secondsSince2001 - recorded.secondsSince2001);
    if (apart > kWidestZoneGap + kSlack) return false;
    const double fromQuarter = std::abs(apart - std::round(apart / kQuarterHour) * kQuarterHour);
    return fromQuarter <= kSlack;
}

}  // namespace

bool isForeign(const PurgeHistoryRecord& record, const PlatformTrash& trash) {
    const QString trashed = record.trashedURL.path();
    if (!trash.trashDirOfEntry(trashed) || !ItemExists::at(trashed)) return false;
    const QString original = Paths::standardizedPath(record.originalURL.path());
    if (const auto named = trash.originalPathOf(trashed)) {
        if (*named != original) return true;
        // Another program may have trashed another file from the same place under this name since.
        const QString name = Paths::lastPathComponent(trashed);
        const auto info = trash.info(TrashEntry{QFile::encodeName(name), name, trashed});
        return info && info->deletionDate && !sameDeletion(record.cleanedAt, *info->deletionDate);
    }
    return !isFallbackNameFor(Paths::lastPathComponent(trashed), Paths::lastPathComponent(original));
}

bool hasCopy(const PurgeHistoryRecord& record) { return ItemExists::at(record.trashedURL.path()); }

SafeRestoreOutcome restore(const PurgeHistoryRecord& record, const PlatformTrash& trash) {
    // Only a direct entry of a Trash's files/ folder: a record that points anywhere else (the Trash itself,
    // its info/ folder, a file of the user's disk) must not move anything.
    if (!record.trashedURL.isLocalFile() || !record.originalURL.isLocalFile() ||
        !trash.trashDirOfEntry(record.trashedURL.path())) {
        return SafeRestoreOutcome::failed();
    }
    // Something else lies under the record's name: it is not ours to move, and the record stays, since
    // what the Trash holds there may still be what the user looks for.
    if (isForeign(record, trash)) return SafeRestoreOutcome::notRecordedItem();
    PurgeHistoryStore::TrashFileOps ops(trash);
    return PurgeHistoryStore::safeRestoreItem(record.trashedURL, record.originalURL, ops);
}

}  // namespace TrashCopy
