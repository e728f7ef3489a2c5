#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "core/models/DupKeepPolicy.h"
#include "core/models/DuplicateFileGroup.h"
#include "core/models/ProjectBloatItem.h"
#include "language/AppLanguage.h"
#include "workspaces/values/InspectedItem.h"

// What the developer workspace decides, apart from its widgets: which rows show, which buttons are
// there, what the sub-tab switches inspect, and every text of the workspace and its two kinds of row.

// A build folder untouched for 14 days or more is idle; 13 days is still active.
bool isIdle(const ProjectBloatItem& folder);

// How much of the duplicate list shows: the first `limit` groups, and "Show More" while groups remain.
struct DuplicatePage {
    int shownRows = 0;
    bool showMore = false;
    int remaining = 0;  // groups beyond the limit; 0 without the button

    bool operator==(const DuplicatePage&) const = default;
};
DuplicatePage duplicatePage(int groupCount, int visibleLimit);
// The limit after one press of "Show More".
int raisedDuplicateLimit(int visibleLimit);

// The select-all state of each sub-tab: every folder ticked; every group with a copy marked for removal.
bool bloatsAllChecked(const QList<ProjectBloatItem>& folders);
bool duplicatesAllChecked(const QList<DuplicateFileGroup>& groups);

// The inspected item after a sub-tab switch to `subTab` (0 build folders, else clones): the first item
// of the target list, or `current` when that list is empty.
std::optional<InspectedItem> subTabSwitchInspected(int subTab, const QList<ProjectBloatItem>& folders,
                                                      const QList<DuplicateFileGroup>& groups,
                                                      const std::optional<InspectedItem>& current);

namespace DevTexts {

QString localizeKeepPolicy(DupKeepPolicy policy, AppLanguage language);

QString buildTab(AppLanguage language);
QString clonesTab(AppLanguage language);
// "Build Artifacts (1.2 GB)": the word and the compact size of what the scan found.
QString pillTitle(const QString& word, qint64 foundBytes);
// "Show More (12 groups remaining)".
QString showMore(AppLanguage language, int remaining);

QString buildEmptyTitle(AppLanguage language);
QString buildEmptySubtitle(AppLanguage language);
QString buildEmptyButton(AppLanguage language);
QString clonesEmptyTitle(AppLanguage language);
QString clonesEmptySubtitle(AppLanguage language);
QString clonesEmptyButton(AppLanguage language);

// Build-folder row: why the scan left it unticked (a release folder, no manifest, recent work), else
// "Idle 21d"; its symbol; and the path with the rebuild command, or that nothing can rebuild it.
QString stateBadge(const ProjectBloatItem& folder, AppLanguage language);
QString stateBadgeSymbol(const ProjectBloatItem& folder);
QString detailLine(const ProjectBloatItem& folder, AppLanguage language);
// Said of a folder nothing can rebuild, in place of a command.
QString noRebuildText(AppLanguage language);

// Group row: "SHA-256 · 3 clones" (the kept original counted), the fixed line, "Up to +1.2 MB", "Each 600 KB".
QString groupBadge(const DuplicateFileGroup& group, AppLanguage language);
QString groupFixedLine(AppLanguage language);
QString reclaimLine(const DuplicateFileGroup& group, AppLanguage language);
QString eachLine(const DuplicateFileGroup& group, AppLanguage language);

}  // namespace DevTexts
