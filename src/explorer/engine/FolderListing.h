#pragma once

#include <QList>
#include <QUrl>
#include <QtGlobal>

#include "explorer/values/ExplorerNode.h"

namespace ExplorerEngine {

// Entries smaller than this (512 KiB) are neither listed nor counted.
inline constexpr qint64 kMinimumEntryBytes = 524288;
// How deep a sub-folder is measured below itself: whole, for any tree people keep (a virtual
// environment or node_modules lies a dozen levels down), with a bound against a runaway nesting.
inline constexpr int kFolderMeasureDepth = 64;

// One folder's listing: the total of every kept entry and the largest of them.
struct DirectoryInspection {
    qint64 totalBytes = 0;
    QList<ExplorerNode> children;
    // Folders that could not be read, the listed folder itself included: their contents are missing
    // from the sizes (and an entry left with less than 512 KiB by one is not listed at all).
    qint64 unreadableFolders = 0;
    // Folders deeper than kFolderMeasureDepth below an entry, not entered: their contents are missing too.
    qint64 foldersBeyondDepth = 0;
    // Whether this process's user may take entries out of the folder (it may write to and search it): an
    // entry of a folder it may not change cannot be moved to the Trash, so no row offers that.
    bool entriesMovable = true;

    // The total is a lower bound: something in the folder was not counted.
    bool totalIsLowerBound() const;

    bool operator==(const DirectoryInspection&) const = default;
};

// Lists the direct entries of the folder at `dir` (hidden ones included) and measures each: a file
// by its allocated size, a sub-folder by its whole tree down to kFolderMeasureDepth levels (hard links
// once, symbolic links skipped); a folder whose tree was cut short by that bound or by an unreadable
// folder is marked sizeIsLowerBound. Skips entries named exactly ".Trash" or ".DS_Store", symbolic links, entries that
// cannot be read, and entries below 512 KiB. Returns the total of all kept entries and the first
// `maxEntries` of them by size, largest first (equal sizes keep listing order), each with its share
// of that total. A folder that cannot be listed gives (0, nothing, 1 unreadable folder), a missing one
// (0, nothing, 0). Whether the entries may be moved is asked of the folder with the process's effective
// user (faccessat with AT_EACCESS), once per listing. Every folder met below that could not be read is counted, also inside entries that
// end up too small to list. An entry whose path does not
// survive the trip to text (Paths::pathSurvivesAsText) counts in the total but is never listed.
//
// Sub-folders are measured in parallel on the thread pool; the result equals a one-by-one run.
// Polls isTaskCancelled() before each entry and hands the job's stop token to every measurement;
// a cancelled listing returns what it kept so far, still sorted. Blocking.
DirectoryInspection inspectDirectory(const QUrl& dir, int maxEntries);

}  // namespace ExplorerEngine
