#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "language/AppLanguage.h"
#include "window/InspectedItemSync.h"
#include "workspaces/values/Workspace.h"

// What the primary clean of the workspace in view covers, and whether a clean runs at once or asks
// first. Pure: the window reads these and sets the pending confirmation.
namespace CleanTriggerLogic {

// The workspace in view together with its sub-mode, the unit every clean decision is made on.
enum class CleanTab { safeCaches, buildFolders, duplicates, largeMedia, appLeftovers, appUninstall, explorer };

CleanTab cleanTab(Workspace workspace, int devSubTab, bool appSlimmingOnlyCache);

// Selected bytes of each kind, as the scanner totals them.
struct SelectedTotals {
    qint64 safe = 0;
    qint64 bloat = 0;
    qint64 duplicate = 0;
    qint64 largeFile = 0;
    qint64 appOrphan = 0;
    qint64 uninstall = 0;
};

qint64 selectedBytes(CleanTab tab, const SelectedTotals& totals);
// Selected actionable cache locations, build folders, marked copies that are not kept originals,
// large files, or applications (in both app modes); 0 in the explorer.
int selectedCount(CleanTab tab, const InspectedItemSync::ScannerLists& lists);
// The count "Smart Clean All" announces: the four cleaning counts added as they stand (an item picked
// in two workspaces counts twice), at least 1.
int masterCount(const InspectedItemSync::ScannerLists& lists);

// One item a clean would take, as the question before it names it.
struct NamedSize {
    QString name;
    qint64 bytes = 0;
    bool operator==(const NamedSize&) const = default;
};
// The selected items of `tab`, largest first (equal sizes in list order).
QList<NamedSize> selectedItems(CleanTab tab, const InspectedItemSync::ScannerLists& lists);
// The items "Smart Clean All" takes: those of the four cleaning workspaces, largest first.
QList<NamedSize> masterItems(const InspectedItemSync::ScannerLists& lists);

// The primary button's title for `bytes` selected in the tab.
QString primaryTitle(CleanTab tab, bool trashOn, qint64 bytes, AppLanguage language);

// A selection that deserves a question even with the Trash on: one that holds an item the scan did not
// tick: a selected cache location that is not safe by default, or a selected build folder touched within
// the last two weeks, without its manifest (nothing could rebuild it) or named "dist".
bool isRisky(CleanTab tab, const InspectedItemSync::ScannerLists& lists);
// Days a build folder must have rested before it is cleaned without a question.
inline constexpr qint64 kRecentBuildFolderDays = 14;

// Whether a clean runs without asking: never for large media; for apps only leftovers with the Trash
// on; elsewhere with the Trash on and a selection that is not risky. `force` always asks.
bool runsAtOnce(CleanTab tab, bool trashOn, bool force, bool risky);

// What the clean of `tab` (every cleaning workspace when `master`) would do with its items, by the
// purge's own rule (everything with the Trash off, items on temporary storage always): how many, and
// how many bytes, it deletes for good and how many it moves to the Trash. Counted over the items the
// purge is handed, so an application counts its bundle and each of its leftover folders. A clean that
// deletes anything for good always asks first, and asks the destructive question.
struct CleanSplit {
    int forGoodCount = 0;
    qint64 forGoodBytes = 0;
    int trashCount = 0;
    qint64 trashBytes = 0;
    bool operator==(const CleanSplit&) const = default;
};
CleanSplit cleanSplit(CleanTab tab, bool master, const InspectedItemSync::ScannerLists& lists, bool trashOn,
                      const QStringList& temporaryPrefixes);

}  // namespace CleanTriggerLogic
