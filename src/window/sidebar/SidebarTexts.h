#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

#include "appearance/Palette.h"
#include "core/models/DiskOverview.h"
#include "language/AppLanguage.h"
#include "workspaces/values/Workspace.h"

// What the sidebar shows, decided without widgets: the brand block, the tab badges, the safety button
// and the volume gauge with its Trash line.

// The figures the five tab badges are made of, read from the scanner and the explorer.
struct WorkspaceBadgeFigures {
    qint64 selectedSafeBytes = 0;
    qint64 scannedSafeBytes = 0;
    qint64 scannedBloatBytes = 0;
    qint64 scannedDuplicateBytes = 0;
    qint64 scannedLargeFileBytes = 0;
    qsizetype installedAppsCount = 0;
    // None until the explorer has finished its first listing.
    std::optional<qint64> explorerTotalBytes;
    bool explorerTotalIsLowerBound = false;  // that total is short of the folder's real size
    DiskOverview volume;
    bool operator==(const WorkspaceBadgeFigures&) const = default;
};

// A tab's badge: a size for every workspace but the apps, which count their entries; the explorer's is
// empty until it has measured a folder (no other figure stands in for its own), and marked "≥" when the
// folder could not be measured whole, as its listing says "at least".
QString workspaceBadge(Workspace workspace, const WorkspaceBadgeFigures& figures);

// A tab's symbol, glow colour (fixed) and tint (of the palette).
struct SidebarTabLook {
    QString symbol;
    QColor glow;
    QColor tint;
};
SidebarTabLook sidebarTabLook(Workspace workspace, const Palette& palette);

QString brandName(AppLanguage language);
QString brandTagline(AppLanguage language);
QString workspacesCaption(AppLanguage language);

// "Safety & Ignore List" with an empty ignore list, else "Ignore List (n)".
QString safetyButtonTitle(AppLanguage language, qsizetype ignoredCount);
// The three short promises under the safety button's title.
QStringList safetyButtonPromises(AppLanguage language);

// ---- Volume gauge ------------------------------------------------------------------------------------

// "Free 12.3 GB", or an em dash before the volume has been measured.
QString freeSpaceText(AppLanguage language, qint64 totalBytes, qint64 availableBytes);
// The volume's name over the gauge: its label, or for a volume without one the measurement's fallback
// name in the window language.
QString volumeTitle(const QString& volumeName, AppLanguage language);
// The fill of the usage bar: nothing before the volume is measured, else the used share of
// `barWidth`, never under 8 so a nearly empty volume still shows, never over the bar.
qreal usageFillWidth(const DiskOverview& volume, qreal barWidth);

// The figure under the bar: the bytes freed this session once there are any, else the volume's total
// (or the reading text before it is measured).
struct GaugeFigure {
    QString text;
    bool isFreed = false;
};
GaugeFigure gaugeFigure(AppLanguage language, qint64 sessionFreedBytes, qint64 totalBytes);

// "Trash: 1.2 GB"; the Trash line shows only while the Trash holds something.
bool showsTrashLine(qint64 trashBytes);
QString trashLineText(AppLanguage language, qint64 trashBytes);
QString emptyTrashButtonTitle(AppLanguage language);
QString deepRescanTitle(AppLanguage language);

// ---- Access rows -------------------------------------------------------------------------------------

// The invitation to grant Full Disk Access: only outside the sandbox, and only while it is missing.
bool showsFullDiskAccessRow(bool isSandboxed, bool hasFullDiskAccess);
// The grants row: only in the sandbox once the home folder is granted.
bool showsAccessStatusRow(bool isSandboxed, bool homeGranted);
QString fullDiskAccessTitle(AppLanguage language);
QString fullDiskAccessSubtitle(AppLanguage language);
