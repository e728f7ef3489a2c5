#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

#include "core/models/Models.h"
#include "language/AppLanguage.h"
#include "workspaces/values/InspectedItem.h"

// What the inspectors show, decided without widgets.

// The first element of `list` with the id of `stored`, else `stored` itself: an inspector shows the
// scanner's current value of its item and keeps the stored copy once the item has left the list.
template <typename T>
T liveLookup(const QList<T>& list, const T& stored) {
    for (const T& element : list) {
        if (element.id == stored.id) return element;
    }
    return stored;
}

struct InspectorLists {
    QList<SafeCacheRuleCard> ruleCards;
    QList<ProjectBloatItem> projectBloats;
    QList<DuplicateFileGroup> duplicateGroups;
    QList<InstalledAppItem> installedApps;
};

// The value the inspector shows for the stored item: a large file as stored, every other kind looked up
// by id in its list.
InspectedItem shownInspectedItem(const InspectedItem& stored, const InspectorLists& lists);

// Large file
struct LargeFileVerification {
    QString badge;
    QString reason;
    bool badgeIsEmerald = false;  // amber when the file is not ticked
    std::optional<QString> cloneNote;
    bool operator==(const LargeFileVerification&) const = default;
};
LargeFileVerification largeFileVerificationTexts(AppLanguage language, const LargeFileItem& file);

// Build folder: "Rebuild Command: npm install"; for a folder nothing can rebuild, that it cannot be.
QString rebuildLine(AppLanguage language, const ProjectBloatItem& folder);

// App: "App 1.20 GB · Cache 30 MB", or for leftovers without a bundle "com.x.y · 30 MB".
QString appSizeLine(AppLanguage language, const InstalledAppItem& app);
bool showsBundleRow(const InstalledAppItem& app);
// Where the application comes from ("Debian package firefox-esr", "Snap"...); empty for a bundle, a
// stand-in cache folder and leftovers of an uninstalled application.
QString appOriginLine(AppLanguage language, const InstalledAppItem& app);
// The command that would remove an application this user may not remove here, shown, never run:
// "sudo apt remove <package>", "flatpak uninstall <id>", "sudo snap remove <name>"; for a Flatpak of
// this user's, the command a full removal runs after its data went to the Trash
// ("flatpak uninstall --user --noninteractive <id>"); empty when there is none.
QString appRemovalCommand(const InstalledAppItem& app);
// Why an entry offers no removal, or that its removal runs a command (then the command follows, when
// there is one); empty for an entry the Trash alone removes.
QString appNoRemovalNote(AppLanguage language, const InstalledAppItem& app);

// Rule card
struct SubItemBlock {
    bool showsCheckbox = true;   // guidance shows the terminal symbol instead
    bool isChecked = false;
    QString name;
    QString size;
    bool sizeIsEmerald = false;  // selected
    QString note;
    bool noteIsAmber = false;    // not safe by default
    std::optional<QString> copyLabel;  // "Copy Safe Command: <command>", guidance with a command only
    bool operator==(const SubItemBlock&) const = default;
};
SubItemBlock subItemBlock(AppLanguage language, const CacheSubItem& subItem);
// The two cards are equal but for which of their locations are selected (the same locations in the
// same order): the inspector re-colours its blocks instead of building them again.
bool differsOnlyInSelection(const SafeCacheRuleCard& shown, const SafeCacheRuleCard& next);
// The banner that confirms a copied command.
QString copiedCommandBanner(AppLanguage language, const QString& command);

// Duplicate group
// "SHA-256 · Up to 12.4 MB".
QString duplicateBadgeText(AppLanguage language, const DuplicateFileGroup& group);
struct DuplicateMemberBlock {
    bool isKept = false;
    QString symbol;
    QString role;
    QString size;
    QString path;  // the home folder shown as "~"
    bool showsKeepButton = false;
    bool operator==(const DuplicateMemberBlock&) const = default;
};
DuplicateMemberBlock duplicateMemberBlock(AppLanguage language, const DuplicateFileMember& member,
                                          const QString& homePath);

// Preview frame: the inline player for a playable audio or video file when the window has prepared a
// player, else the thumbnail (or the file's icon and name).
enum class PreviewFrameBranch { player, thumbnail };
PreviewFrameBranch previewFrameBranch(const QUrl& url, bool hasPlayer);
