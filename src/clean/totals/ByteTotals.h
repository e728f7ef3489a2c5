#pragma once

#include <QList>
#include <QtGlobal>

#include "core/models/DuplicateFileGroup.h"
#include "core/models/InstalledAppItem.h"
#include "core/models/LargeFileItem.h"
#include "core/models/ProjectBloatItem.h"
#include "core/models/SafeCacheRuleCard.h"

// Byte counts of what the workspaces found and what is selected, computed from the lists on every call.
// Read-only guidance never counts, and a kept duplicate original never counts (even when it carries
// a delete mark).
namespace ByteTotals {

qint64 scannedSafeBytes(const QList<SafeCacheRuleCard>& cards);
qint64 scannedBloatBytes(const QList<ProjectBloatItem>& bloats);
qint64 scannedDuplicateBytes(const QList<DuplicateFileGroup>& groups);
qint64 scannedLargeFileBytes(const QList<LargeFileItem>& files);
qint64 scannedAppOrphanBytes(const QList<InstalledAppItem>& apps);

qint64 selectedSafeBytes(const QList<SafeCacheRuleCard>& cards);
qint64 selectedBloatBytes(const QList<ProjectBloatItem>& bloats);
qint64 selectedDuplicateBytes(const QList<DuplicateFileGroup>& groups);
qint64 selectedLargeFileBytes(const QList<LargeFileItem>& files);
// What a clean of the application rows takes of one entry when it is selected: its leftover bytes in the
// leftovers-only clean (`cleanOrphansOnly`); all its bytes in the full uninstall, or nothing when it
// offers no removal. The totals below, and every figure a question names for one entry, are this.
qint64 appBytesTaken(const InstalledAppItem& app, bool cleanOrphansOnly);
// The leftovers-only clean: leftover bytes of the selected entries.
qint64 selectedAppOrphanBytes(const QList<InstalledAppItem>& apps);
// The full uninstall: all bytes of the selected entries that offer removal.
qint64 selectedUninstallBytes(const QList<InstalledAppItem>& apps);

// What cleaning every selection at once frees: the selected cache, build-folder and duplicate bytes,
// plus each selected large file that lies neither at nor under one of their selected places (standardized
// paths, "/" boundary). Applications are not part of it. The first three are added as they stand, so a
// place selected both as a cache sub-item and as a build folder counts twice (rare; the purge takes it
// once).
qint64 masterSmartCleanBytes(const QList<SafeCacheRuleCard>& cards, const QList<ProjectBloatItem>& bloats,
                             const QList<DuplicateFileGroup>& groups, const QList<LargeFileItem>& files);

// What the scan found in all: every listed cache, build-folder and duplicate byte, plus each large file
// that lies neither at nor under one of their listed places (guidance and kept originals included).
qint64 discoverableBytes(const QList<SafeCacheRuleCard>& cards, const QList<ProjectBloatItem>& bloats,
                         const QList<DuplicateFileGroup>& groups, const QList<LargeFileItem>& files);

}  // namespace ByteTotals
