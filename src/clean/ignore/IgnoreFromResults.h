#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <functional>

#include "core/models/Models.h"

// Taking ignored locations out of the current results at once, without a rescan.
namespace IgnoreFromResults {

// The result lists an ignore edits.
struct Lists {
    QList<SafeCacheRuleCard> ruleCards;
    QList<ProjectBloatItem> projectBloats;
    QList<LargeFileItem> largeFiles;
    QList<DuplicateFileGroup> duplicateGroups;
    QList<InstalledAppItem> installedApps;

    bool operator==(const Lists&) const = default;
};

// Orders a group's members by the keep policy and locks the first one as the kept copy.
using Relock = std::function<void(QList<DuplicateFileMember>& members)>;

// Removes everything at, under or holding the locations, on a "/" boundary ("/h/proj2" is neither under
// nor holding "/h/proj"): taking a folder takes what it holds. An empty location names nothing and removes
// nothing. Taken out are card sub-items (emptied cards go), build folders, large files, duplicate copies
// (a group left with fewer than two goes; every group then without a kept copy is relocked, the others
// keep their marks), applications by their bundle location, and applications' data folders (with the
// figures measured for them). An application's caches stay until the next scan. The order of what
// remains is kept.
void apply(Lists& lists, const QList<QUrl>& urls, const Relock& relock);

}  // namespace IgnoreFromResults
