#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

#include "core/models/Models.h"
#include "language/AppLanguage.h"

class QMenu;
class QWidget;
class WorkspaceHost;

// The right-click menus of the workspace rows: the row menu of one location and the batch menu of a
// group of locations. Ignoring from them acts at once, without a confirmation.
namespace ContextMenus {

// One entry of a menu as it is listed.
struct Entry {
    enum class Action { quickLook, reveal, divider, ignorePath, ignoreGroup };
    Action action;
    QString text;    // empty for the divider
    QString symbol;  // empty for the divider

    bool operator==(const Entry&) const = default;
};

// The locations of a batch menu: the preview (preview and reveal) and the ignore list with its label.
struct BatchMenuPlan {
    std::optional<QUrl> preview;
    QList<QUrl> ignoreURLs;
    QString label;

    bool operator==(const BatchMenuPlan&) const = default;
};

// Preview, Reveal, a divider, Always Ignore Path.
QList<Entry> rowMenuEntries(AppLanguage language);
// Preview, Reveal and a divider only when there is a preview; then Always Ignore All in Group.
QList<Entry> batchMenuEntries(AppLanguage language, bool hasPreview);

// A rule card: the first sub-item that is not read-only guidance, else the first sub-item, previews;
// every sub-item, guidance included, is ignored; the label is the card's title as shown.
BatchMenuPlan cardBatchMenuPlan(const SafeCacheRuleCard& card, const QString& localizedTitle);
// A duplicate group: the first member previews; every member, the kept original included, is ignored.
BatchMenuPlan dupGroupBatchMenuPlan(const DuplicateFileGroup& group);

// The location of the row menu of each kind of row.
QUrl rowMenuURL(const ProjectBloatItem& folder);
QUrl rowMenuURL(const LargeFileItem& file);
QUrl rowMenuURL(const InstalledAppItem& app);
QUrl rowMenuURL(const CacheSubItem& subItem);

// The menus, wired to the host's preview toggle and the scanner's reveal and ignore operations.
// The caller owns the menu (usually shown with exec() or popup() and deleted on close).
QMenu* rowMenu(WorkspaceHost& host, const QUrl& url, QWidget* parent);
QMenu* batchMenu(WorkspaceHost& host, const BatchMenuPlan& plan, QWidget* parent);
// Shows a menu at a global position and deletes it when it closes.
void popup(QMenu* menu, const QPoint& globalPosition);

}  // namespace ContextMenus
