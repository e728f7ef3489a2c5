#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>
#include <QString>
#include <functional>

#include "clean/purge/PurgeItem.h"
#include "core/models/DuplicateFileGroup.h"
#include "core/models/InstalledAppItem.h"
#include "core/models/LargeFileItem.h"
#include "core/models/ProjectBloatItem.h"
#include "core/models/SafeCacheRuleCard.h"

// Turns the current selection of the result lists into one purge batch, in list order. Read-only: no
// selection and no list changes, no disk access (the intact test of a duplicate group is handed in).
//
// A batch never holds the same place twice, nor a place inside another place of the same batch
// (standardized paths, "/" boundary): the first of equal places and the outer of nested places stay, the
// others are left out, so nothing is removed or credited twice. Their paths are kept in `coveredBy`, so
// that a purge that removed the outer place can take them out of the lists as well.
namespace PurgeBatches {

struct Batch {
    QList<PurgeItem> items;
    // Path (as stored) of every candidate left out for lying at or inside a batch item -> that item's path.
    QHash<QString, QString> coveredBy;

    bool isEmpty() const { return items.isEmpty(); }
};

// Whether a duplicate group's kept original is still there unchanged (the real test reads the disk).
using IsIntact = std::function<bool(const DuplicateFileGroup&)>;

// Selected actionable sub-items of every card: (url, size, name).
Batch buildSafeCacheBatch(const QList<SafeCacheRuleCard>& cards);
// Selected build folders, named "project/artifact".
Batch buildBloatBatch(const QList<ProjectBloatItem>& bloats);
// Copies marked for delete of intact groups, never a kept original or a locked path.
Batch buildDuplicateBatch(const QList<DuplicateFileGroup>& groups, const IsIntact& isIntact,
                          const QSet<QString>& locked);
// Selected large files, never a locked path.
Batch buildLargeFileBatch(const QList<LargeFileItem>& files, const QSet<QString>& locked);
// For each selected entry: its bundle first (unless `cleanOrphansOnly` or a leftovers-only entry), then
// each of its caches, then, without `cleanOrphansOnly`, each of its data folders, every one with the
// figure the scan measured for it and what the scan saw at its path (InstalledAppItem::placeBytes and
// scannedPlaces), named by appPartName. Without `cleanOrphansOnly` an entry that offers no removal
// (InstalledAppItem::offersRemoval) gives nothing. The figures of an entry count disjoint bytes, so an
// item that covers others (a data folder holding a cache) carries their figures too: the batch adds up to
// what the entries' figures say it takes.
Batch buildAppBatch(const QList<InstalledAppItem>& apps, bool cleanOrphansOnly);
// How a clean names one of an application's caches or data folders, in the progress and the history:
// "<application> — <the folder's own name>" ("Chromium — Media Cache").
QString appPartName(const InstalledAppItem& app, const QUrl& url);
// A program that removes an application after its files went to the Trash; run as an argument list.
struct RemovalCommand {
    QString appId;  // the entry it removes
    QString program;
    QStringList arguments;

    bool operator==(const RemovalCommand&) const = default;
};
// The command that removes `app`, a Flatpak of this user's (InstalledAppItem::isRemovedByCommand):
// `/usr/bin/flatpak uninstall --user --noninteractive -- <id>`.
RemovalCommand removalCommandFor(const InstalledAppItem& app);
// The command as a person would type it: the program's name (not its folder), then its arguments.
QString commandText(const RemovalCommand& command);
// For each selected Flatpak of this user's, its removalCommandFor. The full removal's batch holds its
// data but not its exported entry, which Flatpak removes.
QList<RemovalCommand> buildAppRemovalCommands(const QList<InstalledAppItem>& apps);

// Cache sub-items, build folders, duplicate copies of intact groups, then large files; locked paths and
// places already taken are left out. Applications are never part of it.
Batch buildMasterBatch(const QList<SafeCacheRuleCard>& cards, const QList<ProjectBloatItem>& bloats,
                       const QList<DuplicateFileGroup>& groups, const QList<LargeFileItem>& files,
                       const IsIntact& isIntact, const QSet<QString>& locked);

// The cleaned paths a purge reported, plus every left-out path whose covering item was cleaned
// (`coveredBy` as a batch holds it).
QSet<QString> withCoveredPaths(const QSet<QString>& cleaned, const QHash<QString, QString>& coveredBy);

}  // namespace PurgeBatches
