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

// One ignored location: its standardized path.
struct Entry {
    QString path;
};

// Empty locations are dropped: they name nothing.
QList<Entry> entriesFor(const QList<QUrl>& urls);

// The location is one of the entries or lies below one, on a "/" boundary ("/h/proj2" is not under "/h/proj").
bool matches(const QUrl& location, const QList<Entry>& entries);

// Orders a group's members by the keep policy and locks the first one as the kept copy.
using Relock = std::function<void(QList<DuplicateFileMember>& members)>;

// Removes everything at or under the locations: card sub-items (emptied cards go), build folders, large
// files, duplicate copies (a group left with fewer than two goes; every group then without a kept copy is
// relocked, the others keep their marks) and applications by their bundle location only. The order of what
// remains is kept.
void apply(Lists& lists, const QList<QUrl>& urls, const Relock& relock);

}  // namespace IgnoreFromResults
