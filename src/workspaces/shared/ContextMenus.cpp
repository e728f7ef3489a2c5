#include "workspaces/shared/ContextMenus.h"

#include <QMenu>

#include "appearance/SymbolIcon.h"
#include "platform/Paths.h"
#include "workspaces/shared/WorkspaceHost.h"
#include "workspaces/shared/WorkspaceTexts.h"

namespace ContextMenus {

namespace {

Entry quickLookEntry(AppLanguage language) {
    return {Entry::Action::quickLook, WorkspaceTexts::quickLook(language), QStringLiteral("eye")};
}
Entry revealEntry(AppLanguage language) {
    return {Entry::Action::reveal, WorkspaceTexts::revealInFinder(language), QStringLiteral("folder")};
}
Entry divider() { return {Entry::Action::divider, {}, {}}; }

// Adds the entries to `menu`; the location actions act on `url`.
void fill(QMenu& menu, WorkspaceHost& host, const QList<Entry>& entries, const std::optional<QUrl>& url,
          const QList<QUrl>& ignoreURLs, const QString& label) {
    const QColor ink = menu.palette().color(QPalette::Text);
    for (const Entry& entry : entries) {
        if (entry.action == Entry::Action::divider) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(SymbolIcon::icon(entry.symbol, ink, 12), entry.text);
        QObject::connect(action, &QAction::triggered, &host, [&host, entry, url, ignoreURLs, label] {
            switch (entry.action) {
            case Entry::Action::quickLook:
                if (url) host.toggleQuickLook(*url);
                break;
            case Entry::Action::reveal:
                if (url) host.reveal(*url);
                break;
            case Entry::Action::ignorePath:
                if (url) host.ignorePath(*url);
                break;
            case Entry::Action::ignoreGroup:
                host.ignore(ignoreURLs, label);
                break;
            case Entry::Action::divider:
                break;
            }
        });
    }
}

}  // namespace

QList<Entry> rowMenuEntries(AppLanguage language) {
    return {quickLookEntry(language), revealEntry(language), divider(),
            {Entry::Action::ignorePath, WorkspaceTexts::alwaysIgnorePath(language), QStringLiteral("hand.raised.shield")}};
}

QList<Entry> batchMenuEntries(AppLanguage language, bool hasPreview) {
    QList<Entry> entries;
    if (hasPreview) entries << quickLookEntry(language) << revealEntry(language) << divider();
    entries << Entry{Entry::Action::ignoreGroup, WorkspaceTexts::alwaysIgnoreGroup(language),
                     QStringLiteral("hand.raised.shield")};
    return entries;
}

BatchMenuPlan cardBatchMenuPlan(const SafeCacheRuleCard& card, const QString& localizedTitle) {
    BatchMenuPlan plan;
    plan.label = localizedTitle;
    for (const CacheSubItem& item : card.subItems) {
        plan.ignoreURLs << item.url;
        if (!plan.preview && !item.isReadOnlyGuidance) plan.preview = item.url;
    }
    if (!plan.preview && !card.subItems.isEmpty()) plan.preview = card.subItems.first().url;
    return plan;
}

BatchMenuPlan dupGroupBatchMenuPlan(const DuplicateFileGroup& group) {
    BatchMenuPlan plan;
    plan.label = group.title;
    for (const DuplicateFileMember& member : group.members) plan.ignoreURLs << member.url;
    if (!group.members.isEmpty()) plan.preview = group.members.first().url;
    return plan;
}

QUrl rowMenuURL(const ProjectBloatItem& folder) { return folder.url; }
QUrl rowMenuURL(const LargeFileItem& file) { return file.url; }
QUrl rowMenuURL(const InstalledAppItem& app) { return app.appURL; }
QUrl rowMenuURL(const CacheSubItem& subItem) { return subItem.url; }

QMenu* rowMenu(WorkspaceHost& host, const QUrl& url, QWidget* parent) {
    auto* menu = new QMenu(parent);
    fill(*menu, host, rowMenuEntries(host.language()), url, {url}, Paths::lastPathComponent(url.toLocalFile()));
    return menu;
}

QMenu* batchMenu(WorkspaceHost& host, const BatchMenuPlan& plan, QWidget* parent) {
    auto* menu = new QMenu(parent);
    fill(*menu, host, batchMenuEntries(host.language(), plan.preview.has_value()), plan.preview, plan.ignoreURLs,
         plan.label);
    return menu;
}

void popup(QMenu* menu, const QPoint& globalPosition) {
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPosition);
}

}  // namespace ContextMenus
