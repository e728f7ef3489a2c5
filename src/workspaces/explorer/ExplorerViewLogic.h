#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <QUrl>
#include <functional>
#include <optional>

#include "explorer/values/LaunchAgentEntry.h"

#include "explorer/values/ExplorerNode.h"
#include "language/AppLanguage.h"

struct XdgHomes;

// What the folder explorer shows, worked out from the model's values and a few file-system facts handed
// in, so the widgets only draw it.
namespace ExplorerViewLogic {

// One starting-folder chip: its label (a path, the same in every language; the view names the home's chip
// in the window's language) and its folder.
struct Chip {
    QString label;
    QString path;
    bool operator==(const Chip&) const = default;
};

// The project chip: the first of ~/Developer, ~/Projects, ~/projects, ~/Desktop for which something
// exists (a file counts), else ~/Desktop anyway.
Chip projectChip(const QString& home, const std::function<bool(const QString& path)>& exists);
// "~ Home", "~/Library", "~/Downloads" and the project chip.
QList<Chip> chips(const QString& home, const std::function<bool(const QString& path)>& exists);
QList<Chip> chips(const QString& home, const Chip& projectChip);
// Which of `chips` are offered: the home's always, every other only where its folder exists (a chip
// for a place the home does not have would list nothing).
QList<bool> chipsShown(const QList<Chip>& chips, const std::function<bool(const QString& path)>& isFolder);
// A chip is active when the folder shown is its folder (standardised paths).
bool isChipActive(const QString& currentPath, const QString& chipPath);

// Up is offered everywhere except at "/" and at the home folder (exact text).
bool showUpButton(const QString& currentPath, const QString& homePath);
// The folder Up leads to: the current one without its last component.
QString upTarget(const QString& currentPath);

// Where a listing of rows `stride` high scrolls to in a view `viewHeight` high, from `value`, so that its
// top row shows whole under the place chips: the row boundary at or above `value`, or the next one below
// when the row the keyboard stands on (`currentRow`; -1 for none) would then leave the view at the bottom;
// never beyond `maximum`.
int wholeRowScrollValue(int value, int stride, int viewHeight, int currentRow, int maximum);

// The row the keyboard lands on when a listing of `root` arrives in place of the rows of `previousRoot`,
// on which `previousEntry` (a path; empty for none) at `previousRow` was the current row: the entry that is
// or holds the previous entry, else the one that holds the previous folder (going up, the folder it came
// from); else, the same folder listed again keeps the row's place (the last row when the list got
// shorter); else the first row. -1 when there are no rows.
int landingRow(const QList<ExplorerNode>& nodes, const QString& root, const QString& previousRoot,
               const QString& previousEntry, int previousRow);

// "<last component of the folder> · <bytes>"; at "/" the component is "/". A total short of the
// folder's whole says "at least" in the language (a whole figure says no words, in any language).
QString totalsText(const QString& currentPath, qint64 totalBytes, bool lowerBound = false,
                   AppLanguage language = AppLanguage::en);
// An entry's size as its row shows it: "at least" when its figure is short of the whole.
QString sizeText(const ExplorerNode& node, AppLanguage language);

// The share in whole per cent, halves away from zero, followed by "%".
QString sharePercentText(double fraction);
// Shares above 0.35 draw their bar in amber, others in emerald.
bool shareBarIsAmber(double fraction);
// The bar's width on a track: its share of the track, at least 6.
qreal barWidth(double fraction, qreal trackWidth);

// The names never offered for removal, wherever they are found (exact, case-sensitive).
bool isProtectedName(const QString& name);
// Places never offered for removal: "/", the home folder and every folder above it, and the Trash
// folder with everything inside it and every folder above it.
bool isProtectedPath(const QString& path, const QString& homePath, const QString& trashRoot);
// Whether an entry's row shows the Trash button: not for a protected name or place, nor for one of
// `userFolders` (the desktop's user folders under whatever names the user gave them).
bool offersTrash(const ExplorerNode& node, const QString& homePath, const QString& trashRoot,
                 const QStringList& userFolders = {});
// The user folders of `homePath` as the XDG resolver has them: the real home's from its (possibly moved)
// config home, any other folder's from its own .config; localised ones included; then its four XDG folders
// (cache, config, data, state), which no row offers to the Trash either.
QStringList userFolderPaths(const QString& homePath);
// The same, from folders already resolved for the home (each read of user-dirs.dirs costs a file).
QStringList userFolderPaths(const XdgHomes& homes);

// What the explorer shows of a home that only the disk can tell: its user folders, its project chip, the
// folders the startup list reads (the autostart and user units folders of the config home, shown with
// "~") and which chips have a folder. Reads files: call it on a worker.
struct ExplorerPlaces {
    QString home;
    QStringList userFolders;
    Chip projectChip;
    QStringList startupFolders;
    QList<bool> chipShown;  // for each of chips(home, projectChip)
};
// The startup list's folders for a home whose config home is `configHome`, shown with "~".
QStringList startupFolderTexts(const QString& home, const QString& configHome);
// The folders the startup list's heading names: `configFolders`, then ~/Library/LaunchAgents when the
// list holds a launch agent read from there.
QStringList startupHeadingFolders(const QStringList& configFolders, const QList<LaunchAgentEntry>& agents);
ExplorerPlaces readExplorerPlaces(const QString& home);

// What the row of a launch agent shows for its state: the symbol, and whether it is the running tint.
QString agentSymbol(bool isRunning);
// The symbol of a startup entry: running, not running, or a question when that cannot be read.
QString startupSymbol(const LaunchAgentEntry& entry);
// The entry's second line: its program, then whether it is switched off or its state unknown.
QString startupDetail(const LaunchAgentEntry& entry, AppLanguage language);
// The user unit at `url` among `entries`; none for any other entry.
std::optional<LaunchAgentEntry> userUnitAt(const QList<LaunchAgentEntry>& entries, const QUrl& url);

}  // namespace ExplorerViewLogic
