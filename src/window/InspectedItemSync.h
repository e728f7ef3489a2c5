#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "core/models/Models.h"
#include "workspaces/values/InspectedItem.h"
#include "workspaces/values/Workspace.h"

// Which item the inspector shows after the scanner's lists change or the workspace changes, and which
// file its inline player plays. Pure: the window writes what these return.
namespace InspectedItemSync {

// The scanner's five result lists, in full (not filtered).
struct ScannerLists {
    QList<SafeCacheRuleCard> ruleCards;
    QList<ProjectBloatItem> projectBloats;
    QList<DuplicateFileGroup> duplicateGroups;
    QList<LargeFileItem> largeFiles;
    QList<InstalledAppItem> installedApps;
};

// The item a workspace shows first: the first card, the first build folder (sub-tab 0) or else the first
// duplicate group, the first large file as filtered, the first application in scanner order; none for
// the explorer or an empty list.
std::optional<InspectedItem> defaultInspectedItem(Workspace workspace, const ScannerLists& lists,
                                                     int devSubTab, const QList<LargeFileItem>& filteredLargeFiles);

// The current copy of the inspected item (same kind, same id, first match in the full list); none when
// it is gone or nothing is inspected.
std::optional<InspectedItem> refoundInspectedItem(const std::optional<InspectedItem>& inspected,
                                                  const ScannerLists& lists);

// The current copy of the inspected item (same kind, same id, first match in the full list), or the
// default item of the selected workspace when it is gone or nothing is inspected.
std::optional<InspectedItem> resyncedInspectedItem(const std::optional<InspectedItem>& inspected,
                                                      const ScannerLists& lists, Workspace workspace,
                                                      int devSubTab, const QList<LargeFileItem>& filteredLargeFiles);

// The file the inline player should load: a large file, or a duplicate group's first member, when its
// extension is playable; none otherwise. Whether the file still exists is the caller's question.
std::optional<QString> mediaCandidate(const std::optional<InspectedItem>& inspected);

}  // namespace InspectedItemSync
