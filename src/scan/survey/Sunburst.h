#pragma once

#include "core/models/DuplicateFileGroup.h"
#include "core/models/LargeFileItem.h"
#include "core/models/ProjectBloatItem.h"
#include "core/models/SafeCacheRuleCard.h"
#include "core/models/SunburstSlice.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

// The composition chart of a scan: where the found space went.
namespace Sunburst {

// One candidate slice before the small ones are folded together.
struct Entry {
    QString id;
    QString label;
    qint64 bytes = 0;
    QString colorHex;
    std::optional<QUrl> url;
    bool operator==(const Entry&) const = default;
};

// Entries in chart order: one per card (its display bytes, accent colour and first sub-item), then
// idle project artefacts, exact duplicates and large files, each only when it has bytes.
QList<Entry> entries(const QList<SafeCacheRuleCard>& cards, const QList<ProjectBloatItem>& bloats,
                     const QList<DuplicateFileGroup>& groups, const QList<LargeFileItem>& largeFiles);

// Slices in entry order (not sorted). Empty entries are skipped; when there are three or more entries
// (empty ones included), those under 3% of the total are folded into one last "other" slice.
QList<SunburstSlice> slices(const QList<Entry>& entries);

inline QList<SunburstSlice> buildSunburst(const QList<SafeCacheRuleCard>& cards, const QList<ProjectBloatItem>& bloats,
                                          const QList<DuplicateFileGroup>& groups,
                                          const QList<LargeFileItem>& largeFiles) {
    return slices(entries(cards, bloats, groups, largeFiles));
}

}  // namespace Sunburst
