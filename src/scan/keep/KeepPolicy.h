#pragma once

#include "core/models/DupKeepPolicy.h"
#include "core/models/DuplicateFileGroup.h"
#include "core/models/DuplicateFileMember.h"

#include <QList>
#include <QString>

// Which copy of a duplicate group stays, and whether it is still there before the others go.
namespace KeepPolicy {

// Orders the copies by `policy` (stable: copies the policy cannot tell apart keep their order), makes
// the first one the locked original (not selected), selects every other copy for deletion whatever was
// selected before, and rewrites each folder name with a leading `realHomePath` shown as "~".
// No file-system access. An empty list is left untouched.
//   preferNonDownloads: a copy outside ".../Downloads/..." first, then as `oldest`;
//   oldest / newest:    by modification date, equal dates by the shorter path;
//   shortestPath:       by path length in user-perceived characters, equal lengths by the older date.
void sortAndLockMembers(QList<DuplicateFileMember>& members, DupKeepPolicy policy, const QString& realHomePath);

// True only when the group's first locked original still exists with its recorded (non-zero) size and,
// when the file reports a date, a modification date within 2 seconds of the recorded one. Every doubt
// answers false, and the caller then leaves the whole group alone. Reads the file system.
bool hasIntactLockedOriginal(const DuplicateFileGroup& group);

// Number of user-perceived characters (extended grapheme clusters) of a text.
qsizetype perceivedLength(const QString& text);

}  // namespace KeepPolicy
