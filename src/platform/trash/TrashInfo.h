#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "platform/Date.h"

// The ".trashinfo" file that sits next to every item of a freedesktop Trash: it names the item's original
// path and when it was deleted. File managers read it to show and restore the item, so the format must be
// exactly what they expect.
struct TrashInfo {
    QString originalPath;
    std::optional<Date> deletionDate;

    bool operator==(const TrashInfo&) const = default;
};

namespace TrashInfoFormat {

// The file's text: "[Trash Info]", "Path=" with the path's bytes percent-encoded except for "/" and the
// unreserved characters, and "DeletionDate=" as local time "YYYY-MM-DDThh:mm:ss".
QByteArray encode(const QString& originalPath, Date deletionDate);

// Reads a file's text; none when it has no "[Trash Info]" group or no "Path" key. A date that cannot be
// read leaves deletionDate empty.
std::optional<TrashInfo> decode(const QByteArray& text);

// Local wall-clock text of a date, and back (local time, daylight saving decided by the system).
QByteArray localDateText(Date date);
std::optional<Date> parseLocalDateText(const QByteArray& text);

}  // namespace TrashInfoFormat
