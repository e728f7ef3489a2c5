#include "workspaces/media/LargeMediaWorkspace.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "appearance/WrappingRowLayout.h"
#include "language/WindowTexts.h"
#include "workspaces/media/LargeFileRow.h"
#include "workspaces/media/LargeMediaModel.h"
#include "workspaces/shared/CategoryChip.h"
#include "workspaces/shared/ContextMenus.h"
#include "workspaces/shared/EmptyStateRelayCard.h"
#include "workspaces/shared/LazyRowList.h"
#include "workspaces/shared/SearchCapsule.h"
#include "workspaces/shared/SelectAllButton.h"
#include "workspaces/shared/TransparentScrollArea.h"
#include "workspaces/shared/WorkspaceHost.h"
#include "workspaces/shared/RefreshWhileShown.h"

namespace {
constexpr int kRowSpacing = 10;
}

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
    list_ = new LazyRowList(area_, content);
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
    // Not the page in view: the next showing catches up.
    auto* shownRefresh = new RefreshWhileShown(this, [this] { refresh(); });
    for (auto signal : {&WorkspaceHost::scannerReady, &WorkspaceHost::stateChanged,
                        &WorkspaceHost::languageChanged, &WorkspaceHost::appearanceChanged}) {
        connect(&host_, signal, shownRefresh, &RefreshWhileShown::request);
    }
    host_.followResultLists(ResultList::largeFiles, shownRefresh, [shownRefresh] { shownRefresh->request(); });
    refresh();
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

    const QList<LargeFileItem> files = host_.filteredLargeFiles();
    selectAll_->setState(largeSelectAllState(files), language, palette);
    selectAll_->setVisible(!files.isEmpty());

    const std::optional<InspectedItem> inspected = host_.inspectedItem();
    const QString inspectedId =
        inspected && inspected->kind() == InspectedItem::Kind::largeFile ? inspected->id() : QString();
    if (!built_ || files != shownFiles_ || inspectedId != shownInspectedId_ || language != shownLanguage_ ||
        palette.isDark() != shownDark_) {
        built_ = true;
        shownFiles_ = files;
        shownInspectedId_ = inspectedId;
        shownLanguage_ = language;
        shownDark_ = palette.isDark();
        list_->setRows(int(files.size()), kRowSpacing, [this](int index) { return makeRow(index); });
    }
    list_->setVisible(!files.isEmpty());
    // No scanning card here: the relay card shows also while a scan runs.
    relay_->setVisible(files.isEmpty());
    if (files.isEmpty()) {
        relay_->setCard(QStringLiteral("film.stack"), LargeMediaTexts::emptyTitle(language),
                           LargeMediaTexts::emptySubtitle(language), LargeMediaTexts::relay(language), language,
                           palette);
    }
}

QWidget* LargeMediaWorkspace::makeRow(int index) {
    const LargeFileItem& file = shownFiles_.at(index);
    auto* row = new LargeFileRow(file, file.id == shownInspectedId_, shownLanguage_, host_.palette());
    const QString id = file.id;
    connect(row, &WorkspaceRow::tapped, this, [this, row] { host_.setInspectedItem(InspectedItem{row->file()}); });
    connect(row, &LargeFileRow::checkboxClicked, this, [this, id] { host_.toggleLargeFile(id); });
    connect(row, &WorkspaceRow::menuRequested, this, [this, row](const QPoint& at) {
        ContextMenus::popup(ContextMenus::rowMenu(host_, ContextMenus::rowMenuURL(row->file()), this), at);
    });
    return row;
}
