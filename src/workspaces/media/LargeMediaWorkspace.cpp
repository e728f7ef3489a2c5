#include "workspaces/media/LargeMediaWorkspace.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "appearance/WrappingRowLayout.h"
#include "language/WindowTexts.h"
#include "workspaces/media/LargeFileRows.h"
#include "workspaces/media/LargeMediaModel.h"
#include "workspaces/shared/CategoryChip.h"
#include "workspaces/shared/ContextMenus.h"
#include "workspaces/shared/EmptyStateRelayCard.h"
#include "workspaces/shared/WorkspaceRowList.h"
#include "workspaces/shared/SearchCapsule.h"
#include "workspaces/shared/SelectAllButton.h"
#include "workspaces/shared/TransparentScrollArea.h"
#include "workspaces/shared/WorkspaceHost.h"
#include "workspaces/shared/RefreshWhileShown.h"

LargeMediaWorkspace::LargeMediaWorkspace(WorkspaceHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(18, 14, 18, 8);
    bar->setSpacing(7);
    // Chips, search and select-all flow as one row that takes more lines in a narrow column, so no
    // chip ever passes under the search.
    auto* chipRow = new QWidget(this);
    auto* chipLayout = new WrappingRowLayout(chipRow, 7, 7);
    for (LargeFileCategory category : allLargeFileCategories()) {
        auto* chip = new CategoryChip(chipRow);
        chipLayout->addWidget(chip);
        chips_ << chip;
        connect(chip, &QAbstractButton::clicked, this, [this, category] {
            // The search text stays.
            host_.setSelectedLargeCategory(category);
            host_.setInspectedItem(largeChipTap(host_.filteredLargeFiles(), host_.inspectedItem()));
        });
    }
    bar->addWidget(chipRow, 1);
    search_ = new SearchCapsule(chipRow);
    chipLayout->addWidget(search_);
    selectAll_ = new SelectAllButton(chipRow);
    chipLayout->addWidget(selectAll_);
    outer->addLayout(bar);

    const ScrollColumn rows = workspaceScrollColumn(this, Qt::ScrollBarAlwaysOn);
    area_ = rows.area;
    QWidget* content = rows.content;
    QVBoxLayout* column = rows.column;
    outer->addWidget(area_, 1);
    model_ = new LargeFileRowModel;
    list_ = new WorkspaceRowList(area_, model_, new LargeFileRowDelegate, content);
    list_->setObjectName(QStringLiteral("largeFileList"));
    column->addWidget(list_);
    relay_ = new EmptyStateRelayCard(content);
    column->addWidget(relay_);
    column->addStretch(1);

    connect(search_, &SearchCapsule::queryEdited, this,
            [this](const QString& query) { host_.setLargeFileSearchQuery(query); });
    connect(selectAll_, &QAbstractButton::clicked, this, [this] {
        // The state reads the listed files; the action covers the whole category, hidden files too.
        host_.setAllLargeFiles(!selectAll_->allChecked(), host_.selectedLargeCategory());
    });
    connect(relay_, &EmptyStateRelayCard::relayRequested, this,
            [this] { host_.relayToWorkspace(Workspace::appSlimming); });
    connect(relay_, &EmptyStateRelayCard::rescanRequested, this, [this] {
        host_.startScan();
    });
    connect(list_, &WorkspaceRowList::rowTapped, this,
            [this](int row) { host_.setInspectedItem(InspectedItem{model_->item(row)}); });
    connect(list_, &WorkspaceRowList::checkBoxClicked, this, [this](int row) {
        host_.toggleLargeFile(model_->item(row).id);
    });
    connect(list_, &WorkspaceRowList::menuRequested, this, [this](int row, const QPoint& at) {
        ContextMenus::popup(ContextMenus::rowMenu(host_, ContextMenus::rowMenuURL(model_->item(row)), this), at);
    });
    // Not the page in view: the next showing catches up.
    auto* shownRefresh = new RefreshWhileShown(this, [this] { refresh(); });
    for (auto signal : {&WorkspaceHost::languageChanged, &WorkspaceHost::appearanceChanged}) {
        connect(&host_, signal, shownRefresh, &RefreshWhileShown::request);
    }
    host_.followState(StateChanges(StateChange::largeFilter) | StateChange::inspectedItem, shownRefresh,
                      [shownRefresh] { shownRefresh->request(); });
    // What changed decides how much of the list is built again: new contents filter the files anew, new
    // ticks only copy the flags into the listed rows.
    connect(&host_, &WorkspaceHost::scannerReady, shownRefresh, [this, shownRefresh] {
        listStale_ = true;
        shownRefresh->request();
    });
    connect(&host_, &WorkspaceHost::resultsChanged, shownRefresh, [this, shownRefresh](ResultLists lists) {
        if (!(lists & ResultList::largeFiles)) return;
        listStale_ = true;
        shownRefresh->request();
    });
    connect(&host_, &WorkspaceHost::selectionChanged, shownRefresh, [this, shownRefresh](ResultLists lists) {
        if (!(lists & ResultList::largeFiles)) return;
        ticksStale_ = true;
        shownRefresh->request();
    });
    // Built out of sight (a workspace built when first asked for), it fills its rows when shown.
    shownRefresh->request();
}

void LargeMediaWorkspace::refreshRows() {
    const LargeFileCategory category = host_.selectedLargeCategory();
    const QString query = host_.largeFileSearchQuery();
    const QList<LargeFileItem> source = host_.largeFiles();
    // A host that does not hand out the whole list gets its filtered list read every time.
    const bool sameFilter =
        !source.isEmpty() && filtered_ && filtered_->first == category && filtered_->second == query;
    if (!listStale_ && sameFilter) {
        if (!ticksStale_) return;
        ticksStale_ = false;
        const bool taken = model_->takeSelection(source, [](LargeFileItem& row, const LargeFileItem& entry) {
            if (row.isSelected == entry.isSelected) return false;
            row.isSelected = entry.isSelected;
            return true;
        });
        if (taken) return;
    }
    listStale_ = false;
    ticksStale_ = false;
    filtered_ = {category, query};
    // The same files with new ticks repaint only the rows that changed.
    model_->setItems(host_.filteredLargeFiles(), source);
}

void LargeMediaWorkspace::refresh() {
    const AppLanguage language = host_.language();
    const Palette palette = host_.palette();
    const WindowTexts words{language};
    const LargeFileCategory selected = host_.selectedLargeCategory();
    const QList<LargeFileCategory> categories = allLargeFileCategories();
    for (int i = 0; i < chips_.size(); ++i) {
        chips_[i]->setState(symbolName(categories[i]), words.localizeCategory(categories[i]), categories[i] == selected,
                            selectedBlueFill(), CategoryChip::mediaMetrics(), language, palette);
    }
    search_->showQuery(host_.largeFileSearchQuery());
    search_->setLook(palette.isDark(), palette.inkMuted(), language, LargeMediaTexts::searchPlaceholder(language));

    refreshRows();
    const QList<LargeFileItem>& files = model_->items();
    selectAll_->setState(largeSelectAllState(files), language, palette);
    selectAll_->setVisible(!files.isEmpty());

    const std::optional<InspectedItem> inspected = host_.inspectedItem();
    const QString inspectedId =
        inspected && inspected->kind() == InspectedItem::Kind::largeFile ? inspected->id() : QString();
    list_->setLook(language, palette);
    model_->setInspectedId(inspectedId);
    list_->setVisible(!files.isEmpty());
    // No scanning card here: the relay card shows also while a scan runs.
    relay_->setVisible(files.isEmpty());
    if (files.isEmpty()) {
        relay_->setCard(QStringLiteral("film.stack"), LargeMediaTexts::emptyTitle(language),
                           LargeMediaTexts::emptySubtitle(language), LargeMediaTexts::relay(language), language,
                           palette);
    }
}
