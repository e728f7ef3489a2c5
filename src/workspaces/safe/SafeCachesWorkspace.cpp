#include "workspaces/safe/SafeCachesWorkspace.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "appearance/WrappingRowLayout.h"
#include "language/WindowTexts.h"
#include "workspaces/safe/SafeCardRow.h"
#include "workspaces/safe/SafeCardRowModel.h"
#include "workspaces/shared/CategoryChip.h"
#include "workspaces/shared/ContextMenus.h"
#include "workspaces/shared/EmptyStateRelayCard.h"
#include "workspaces/shared/LazyRowList.h"
#include "workspaces/shared/ScanProgressCard.h"
#include "workspaces/shared/SelectAllButton.h"
#include "workspaces/shared/TransparentScrollArea.h"
#include "workspaces/shared/WorkspaceHeader.h"
#include "workspaces/shared/WorkspaceHost.h"
#include "workspaces/shared/RefreshWhileShown.h"

namespace {
constexpr int kRowSpacing = 10;
}

SafeCachesWorkspace::SafeCachesWorkspace(WorkspaceHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    const ScrollColumn rows = workspaceScrollColumn(this, Qt::ScrollBarAsNeeded);
    area_ = rows.area;
    QWidget* content = rows.content;
    QVBoxLayout* column = rows.column;
    outer->addWidget(area_);

    header_ = new WorkspaceHeader(content);
    column->addWidget(header_);

    // The chips take a second line in a narrow column rather than hide the last ones off the edge.
    auto* chipRow = new QWidget(content);
    auto* chips = new WrappingRowLayout(chipRow, 6, 6);
    for (CleanCategoryFilter filter : allCleanCategoryFilters()) {
        auto* chip = new CategoryChip(chipRow);
        chips->addWidget(chip);
        chips_ << chip;
        connect(chip, &QAbstractButton::clicked, this, [this, filter] {
            host_.setSelectedSafeCategory(filter);
            host_.setInspectedItem(safeChipTap(host_.filteredSafeCards(), host_.inspectedItem()));
        });
    }
    chipRow->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    chipStrip_ = chipRow;
    column->addWidget(chipRow);

    list_ = new LazyRowList(area_, content);
    column->addWidget(list_);
    progress_ = new ScanProgressCard(content);
    column->addWidget(progress_);
    relay_ = new EmptyStateRelayCard(content);
    column->addWidget(relay_);
    column->addStretch(1);

    header_->setOnToggleAll([this](bool selected) {
        host_.setAllSafeCards(selected);
        host_.syncInspectedItemWithLatestModel();
    });
    connect(relay_, &EmptyStateRelayCard::relayRequested, this,
            [this] { host_.relayToWorkspace(Workspace::devAndDuplicates); });
    connect(relay_, &EmptyStateRelayCard::rescanRequested, this, [this] {
        host_.startScan();
    });
    // Not the page in view: the next showing catches up.
    auto* shownRefresh = new RefreshWhileShown(this, [this] { refresh(); });
    for (auto signal : {&WorkspaceHost::scannerReady, &WorkspaceHost::scanStatusChanged, &WorkspaceHost::stateChanged,
                        &WorkspaceHost::languageChanged, &WorkspaceHost::appearanceChanged}) {
        connect(&host_, signal, shownRefresh, &RefreshWhileShown::request);
    }
    host_.followResultLists(ResultList::ruleCards, shownRefresh, [shownRefresh] { shownRefresh->request(); });
    refresh();
}

void SafeCachesWorkspace::refresh() {
    const AppLanguage language = host_.language();
    const Palette palette = host_.palette();
    const bool hasCards = !host_.ruleCards().isEmpty();
    const bool allSelected = host_.areAllSafeItemsSelected();
    header_->setContent(SafeCachesTexts::headerTitle(language), SafeCachesTexts::headerSubtitle(language), allSelected,
                        hasCards, language, palette);

    const CleanCategoryFilter selected = host_.selectedSafeCategory();
    const QList<CleanCategoryFilter> filters = allCleanCategoryFilters();
    for (int i = 0; i < chips_.size(); ++i) {
        chips_[i]->setState(symbolName(filters[i]), localizeCleanFilter(language, filters[i]), filters[i] == selected,
                            selectedGreenFill(), CategoryChip::cacheMetrics(), language, palette);
    }
    chipStrip_->setVisible(hasCards);

    const QList<SafeCacheRuleCard> cards = host_.filteredSafeCards();
    const std::optional<InspectedItem> inspected = host_.inspectedItem();
    const QString inspectedId =
        inspected && inspected->kind() == InspectedItem::Kind::safeCard ? inspected->id() : QString();
    if (!built_ || cards != shownCards_ || inspectedId != shownInspectedId_ || language != shownLanguage_ ||
        palette.isDark() != shownDark_) {
        built_ = true;
        shownCards_ = cards;
        shownInspectedId_ = inspectedId;
        shownLanguage_ = language;
        shownDark_ = palette.isDark();
        list_->setRows(int(cards.size()), kRowSpacing, [this](int index) { return makeRow(index); });
    }
    list_->setVisible(!cards.isEmpty());

    const bool scanning = host_.isScanning();
    progress_->setVisible(cards.isEmpty() && scanning);
    if (progress_->isVisibleTo(this)) {
        progress_->setProgress(host_.scanProgress(), host_.currentScanningPath(), language, palette);
    }
    relay_->setVisible(cards.isEmpty() && !scanning);
    if (relay_->isVisibleTo(this)) {
        relay_->setCard(QStringLiteral("sparkles"), SafeCachesTexts::emptyTitle(language),
                           SafeCachesTexts::emptySubtitle(language), SafeCachesTexts::relay(language), language,
                           palette);
    }
}

QWidget* SafeCachesWorkspace::makeRow(int index) {
    const SafeCacheRuleCard& card = shownCards_.at(index);
    auto* row = new SafeCardRow(card, card.id == shownInspectedId_, shownLanguage_, host_.palette());
    const QString id = card.id;
    connect(row, &WorkspaceRow::tapped, this, [this, row] { host_.setInspectedItem(InspectedItem{row->card()}); });
    connect(row, &SafeCardRow::checkboxClicked, this, [this, id] {
        host_.toggleCard(id);
        host_.syncInspectedItemWithLatestModel();
    });
    connect(row, &WorkspaceRow::menuRequested, this, [this, row](const QPoint& at) {
        const QString title = WindowTexts{host_.language()}.localizeCardTitle(row->card().title);
        ContextMenus::popup(ContextMenus::batchMenu(host_, ContextMenus::cardBatchMenuPlan(row->card(), title), this),
                            at);
    });
    return row;
}
