#include "clean/restore/TrashCopy.h"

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

}  // namespace

bool isForeign(const PurgeHistoryRecord& record, const PlatformTrash& trash) {
    const QString trashed = record.trashedURL.path();
    if (!trash.trashDirOfEntry(trashed) || !ItemExists::at(trashed)) return false;
    const QString original = Paths::standardizedPath(record.originalURL.path());
    if (const auto named = trash.originalPathOf(trashed)) return *named != original;
    return !isFallbackNameFor(Paths::lastPathComponent(trashed), Paths::lastPathComponent(original));
}

bool hasCopy(const PurgeHistoryRecord& record, const PlatformTrash& trash) {
    return ItemExists::at(record.trashedURL.path()) && !isForeign(record, trash);
}

}  // namespace TrashCopy
