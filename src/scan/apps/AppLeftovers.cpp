#include "scan/apps/AppLeftovers.h"

#include <QSet>

#include "core/measure/DirectoryMeasure.h"
#include "platform/Paths.h"
#include "scan/apps/AppThresholds.h"
#include "scan/apps/LeftoverPath.h"

namespace AppLeftovers {
namespace {

constexpr int measureDepth = 6;

enum class From { id, name };

// One leftover location: a folder under Library, then the id or name (plus `suffix`), then `below`.
struct Location {
    const char* libraryFolder;
    From from;
    const char* suffix;
    QStringList below;
};

const QList<Location>& table() {
    static const QList<Location> rows{
        {"Caches", From::id, "", {}},
        {"Caches", From::name, "", {}},
        {"Logs", From::name, "", {}},
        {"Logs", From::id, "", {}},
        {"Saved Application State", From::id, ".savedState", {}},
        {"Containers", From::id, "", {QStringLiteral("Data"), QStringLiteral("Library"), QStringLiteral("Caches")}},
        {"Containers", From::id, "", {QStringLiteral("Data"), QStringLiteral("tmp")}},
        {"Application Support", From::name, "", {QStringLiteral("Cache")}},
        {"Application Support", From::name, "", {QStringLiteral("Code Cache")}},
        {"Application Support", From::name, "", {QStringLiteral("GPUCache")}},
        {"Application Support", From::id, "", {QStringLiteral("Cache")}},
        {"Application Support", From::id, "", {QStringLiteral("Code Cache")}},
        {"Application Support", From::id, "", {QStringLiteral("GPUCache")}},
    };
    return rows;
}

}  // namespace

QStringList existingLocations(const QString& homePath, const QString& id, const QString& name) {
    const QString library = Paths::appending(homePath, QStringLiteral("Library"));
    QStringList locations;
    QSet<QString> seen;
    for (const Location& row : table()) {
        const QString& source = row.from == From::id ? id : name;
        // Checked before the suffix is added: "..", followed by ".savedState", would pass on its own.
        if (!LeftoverPath::isSafeComponent(source)) continue;
        const QStringList relative = QStringList{source + QLatin1String(row.suffix)} + row.below;
        const QString base = Paths::appending(library, QLatin1String(row.libraryFolder));
        const auto location = LeftoverPath::existingInside(base, relative);
        if (!location) continue;
        const QString key = Paths::standardizedPath(*location);
        if (seen.contains(key)) continue;
        seen.insert(key);
        locations.append(*location);
    }
    return locations;
}

Found measuredLeftovers(const QString& homePath, const QString& id, const QString& name) {
    Found found;
    for (const QString& location : existingLocations(homePath, id, name)) {
        const QUrl url = QUrl::fromLocalFile(location);
        const qint64 size = DirectoryMeasure::directorySize(url, measureDepth);
        if (size > AppThresholds::kFolderKeptAbove) {
            found.urls.append(url);
            found.sizes.append(size);
            found.totalBytes += size;
        }
    }
    return found;
}

}  // namespace AppLeftovers
