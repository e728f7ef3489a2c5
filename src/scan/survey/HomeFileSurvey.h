#pragma once

#include "core/models/DupKeepPolicy.h"
#include "core/models/DuplicateFileGroup.h"
#include "core/models/LargeFileItem.h"
#include "core/models/ProjectBloatItem.h"
#include "core/models/SafeCacheRuleCard.h"
#include "core/models/SunburstSlice.h"
#include "platform/dirs/XdgHomes.h"
#include "scan/duplicates/HashThreads.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QUrl>
#include <optional>

// One walk of the personal folders (Desktop, Downloads, Movies, Documents) that yields the large files,
// the exact-duplicate groups and the composition chart of a scan.
namespace HomeFileSurvey {

struct SurveyResult {
    QList<SunburstSlice> slices;
    QList<LargeFileItem> largeFiles;         // at most 60, largest first
    QList<DuplicateFileGroup> duplicateGroups;  // largest reclaimable first, each ordered and locked
    // Folders of the walk that could not be read: their files are in none of the lists above.
    qint64 unreadableFolders = 0;
};

// Blocks for the whole walk and all hashing: call it on a worker. Polls the current job's cancellation
// and then returns what it has (the caller discards it). Never fails: what cannot be read is left out,
// and the folders that could not be read are counted.
//   home:              the scan root;
//   realHomePath:      shown as "~" in duplicate folder names;
//   cards, bloats:     this scan's rule cards and build folders (their places are not listed as large
//                      files, and they make up the chart);
//   installedAppNames: lower-cased names of the installed applications (installer matches);
//   ignoredSet:        the ignore list's paths;
//   keepPolicy:        which copy of a duplicate group stays;
//   desktopFolders:    the resolved desktop folders of `home`, whose user folders are walked (none:
//                      XdgHomes::unmovedFor(home)).
SurveyResult scanSunburstLargeFilesAndDuplicates(const QUrl& home, const QString& realHomePath,
                                                 const QList<SafeCacheRuleCard>& cards,
                                                 const QList<ProjectBloatItem>& bloats,
                                                 const QSet<QString>& installedAppNames,
                                                 const QSet<QString>& ignoredSet, DupKeepPolicy keepPolicy,
                                                 unsigned hashThreads = HashThreads::defaultCount(),
                                                 const std::optional<XdgHomes>& desktopFolders = std::nullopt);

}  // namespace HomeFileSurvey
