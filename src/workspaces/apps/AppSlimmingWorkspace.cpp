#include "workspaces/apps/AppSlimmingWorkspace.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include "appearance/AppFonts.h"
#include "appearance/GlassCard.h"
#include "workspaces/apps/AppSlimmingModel.h"
#include "workspaces/apps/InstalledAppRows.h"
#include "workspaces/shared/ContextMenus.h"
#include "workspaces/shared/WorkspaceRow.h"
#include "workspaces/shared/WorkspaceRowList.h"
#include "workspaces/shared/SearchCapsule.h"
#include "workspaces/shared/SelectAllButton.h"
#include "workspaces/shared/TransparentScrollArea.h"
#include "workspaces/shared/WorkspaceHost.h"
#include "workspaces/shared/RefreshWhileShown.h"

AppSlimmingWorkspace::AppSlimmingWorkspace(WorkspaceHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    const ScrollColumn rows = workspaceScrollColumn(this, Qt::ScrollBarAsNeeded);
    area_ = rows.area;
    QWidget* content = rows.content;
    QVBoxLayout* column = rows.column;
    outer->addWidget(area_);

    auto* modeRow = new QHBoxLayout;
    modeRow->setContentsMargins(0, 0, 0, 4);
    modeRow->setSpacing(6);
    cacheOnly_ = new SubTabPill(content);
    modeRow->addWidget(cacheOnly_);
    full_ = new SubTabPill(content);
    modeRow->addWidget(full_);
    modeRow->addStretch(1);
    selectAll_ = new SelectAllButton(content);
    modeRow->addWidget(selectAll_);
    column->addLayout(modeRow);

    auto* bannerBody = new QWidget;
    bannerSlot_ = new QHBoxLayout(bannerBody);
    bannerSlot_->setContentsMargins(12, 12, 12, 12);
    bannerSlot_->setSpacing(10);
    banner_ = vantorGlassCard(bannerBody, host_.palette(), true, Palette::violetGlow(), 14, content);
    column->addWidget(banner_);

    auto* searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(0, 0, 0, 2);
    searchRow->setSpacing(8);
    search_ = new SearchCapsule(content);
    search_->field()->setMinimumWidth(130);
    search_->field()->setMaximumWidth(QWIDGETSIZE_MAX);
    searchRow->addWidget(search_, 1);
    sort_ = new QComboBox(content);
    sort_->setFixedWidth(145);
    for (int mode = 0; mode < 3; ++mode) sort_->addItem(QString(), mode);
    searchRow->addWidget(sort_);
    column->addLayout(searchRow);

    model_ = new InstalledAppRowModel;
    list_ = new WorkspaceRowList(area_, model_, new InstalledAppRowDelegate, content);
    list_->setObjectName(QStringLiteral("installedAppList"));
    column->addWidget(list_);
    emptyNote_ = new QLabel(content);
    emptyNote_->setTextFormat(Qt::PlainText);
    emptyNote_->setAlignment(Qt::AlignCenter);
    emptyNote_->setWordWrap(true);
    emptyNote_->setContentsMargins(0, 24, 0, 0);
    column->addWidget(emptyNote_);
    column->addStretch(1);

    connect(cacheOnly_, &QAbstractButton::clicked, this, [this] { host_.setAppSlimmingOnlyCache(true); });
    connect(full_, &QAbstractButton::clicked, this, [this] { host_.setAppSlimmingOnlyCache(false); });
    connect(selectAll_, &QAbstractButton::clicked, this, [this] {
        // The whole list, whatever the search hides.
        const bool onlyCache = host_.appSlimmingOnlyCache();
        host_.setAllInstalledApps(!appSelectAllChecked(host_.installedApps(), onlyCache), onlyCache);
    });
    connect(search_, &SearchCapsule::queryEdited, this,
            [this](const QString& query) { host_.setAppSearchQuery(query); });
    connect(sort_, &QComboBox::activated, this,
            [this](int index) { host_.setAppSortMode(sort_->itemData(index).toInt()); });
    connect(list_, &WorkspaceRowList::rowTapped, this,
            [this](int row) { host_.setInspectedItem(InspectedItem{model_->item(row)}); });
    connect(list_, &WorkspaceRowList::checkBoxClicked, this, [this](int row) {
        host_.toggleInstalledApp(model_->item(row).id);
    });
    connect(list_, &WorkspaceRowList::menuRequested, this, [this](int row, const QPoint& at) {
        ContextMenus::popup(ContextMenus::rowMenu(host_, ContextMenus::rowMenuURL(model_->item(row)), this), at);
    });
    // Not the page in view: the next showing catches up.
    auto* shownRefresh = new RefreshWhileShown(this, [this] { refresh(); });
    for (auto signal : {&WorkspaceHost::scannerReady, &WorkspaceHost::scanStatusChanged,
                        &WorkspaceHost::languageChanged, &WorkspaceHost::appearanceChanged}) {
        connect(&host_, signal, shownRefresh, &RefreshWhileShown::request);
    }
    // The Applications-folder banner follows the grants.
    host_.followState(StateChanges(StateChange::appMode) | StateChange::appFilter | StateChange::inspectedItem |
                          StateChange::grants,
                      shownRefresh, [shownRefresh] { shownRefresh->request(); });
    host_.followResultLists(ResultList::installedApps, shownRefresh, [shownRefresh] { shownRefresh->request(); });
    // Built out of sight (a workspace built when first asked for), it fills its rows when shown.
    shownRefresh->request();
}

void AppSlimmingWorkspace::styleSortPicker(AppLanguage language, const Palette& palette) {
    const std::pair<AppLanguage, Palette> look{language, palette};
    if (sortLook_ == look) return;
    sortLook_ = look;
    sort_->setFont(AppFonts::font(11.5, QFont::Normal, language));
    const QString fill = palette.isDark() ? QStringLiteral("rgba(255,255,255,15)") : QStringLiteral("rgba(0,0,0,10)");
    sort_->setStyleSheet(
        QStringLiteral("QComboBox { color: %1; background: %2; border: none; border-radius: 9px; padding: 5px 10px; }"
                       "QComboBox QAbstractItemView { color: %1; background: %3; selection-background-color: %4;"
                       " selection-color: white; }")
            .arg(palette.inkPrimary().name(), fill, palette.canvasBase().name(), palette.cobalt().name()));
}

void AppSlimmingWorkspace::refresh() {
    const AppLanguage language = host_.language();
    const Palette palette = host_.palette();
    const bool onlyCache = host_.appSlimmingOnlyCache();
    const QList<InstalledAppItem> all = host_.installedApps();

    cacheOnly_->setState(AppTexts::modeCacheOnly(language), QString(), onlyCache, language, palette);
    full_->setState(AppTexts::modeFull(language), QString(), !onlyCache, language, palette);
    selectAll_->setVisible(!all.isEmpty());
    selectAll_->setState(appSelectAllChecked(all, onlyCache), language, palette);

    banner_->setAppearancePalette(palette);
    banner_->setVisible(
        showApplicationsGrantBanner(host_.isSandboxed(), host_.applicationsGranted(), !onlyCache, all.isEmpty()));

    search_->showQuery(host_.appSearchQuery());
    search_->setLook(palette.isDark(), palette.inkMuted(), language, AppTexts::searchPlaceholder(language));
    styleSortPicker(language, palette);
    for (int i = 0; i < sort_->count(); ++i) sort_->setItemText(i, AppTexts::sortItem(sort_->itemData(i).toInt(), language));
    const int mode = host_.appSortMode();
    const int modeIndex = sort_->findData(mode >= 0 && mode <= 2 ? mode : 0);
    if (sort_->currentIndex() != modeIndex) sort_->setCurrentIndex(modeIndex);

    const QList<InstalledAppItem> apps = host_.filteredInstalledApps();
    const std::optional<InspectedItem> inspected = host_.inspectedItem();
    const QString inspectedId =
        inspected && inspected->kind() == InspectedItem::Kind::installedApp ? inspected->id() : QString();
    // The same entries with new ticks repaint only the rows that changed.
    list_->setLook(language, palette);
    model_->setItems(apps);
    model_->setOnlyCache(onlyCache);
    model_->setInspectedId(inspectedId);
    list_->setVisible(!apps.isEmpty());
    // The list is often empty where applications are not bundles in an Applications folder: say so
    // plainly instead of leaving a blank column.
    const AppEmptyNote note = appEmptyNote(host_.isScanning(), int(all.size()), int(apps.size()));
    emptyNote_->setVisible(note != AppEmptyNote::none);
    emptyNote_->setText(AppTexts::emptyNote(note, language));
    emptyNote_->setFont(AppFonts::font(12, QFont::Medium, language));
    setLabelInk(emptyNote_, palette.inkMuted());
}
