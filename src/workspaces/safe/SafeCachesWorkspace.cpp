#include "workspaces/safe/SafeCachesWorkspace.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "appearance/WrappingRowLayout.h"
#include "language/WindowTexts.h"
#include "workspaces/safe/SafeCardRows.h"
#include "workspaces/safe/SafeCardRowModel.h"
#include "workspaces/shared/CategoryChip.h"
#include "workspaces/shared/ContextMenus.h"
#include "workspaces/shared/EmptyStateRelayCard.h"
#include "workspaces/shared/WorkspaceRowList.h"
#include "workspaces/shared/ScanProgressCard.h"
#include "workspaces/shared/SelectAllButton.h"
#include "workspaces/shared/TransparentScrollArea.h"
#include "workspaces/shared/WorkspaceHeader.h"
#include "workspaces/shared/WorkspaceHost.h"
#include "workspaces/shared/RefreshWhileShown.h"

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

    model_ = new SafeCardRowsModel;
    list_ = new WorkspaceRowList(area_, model_, new SafeCardRowDelegate, content);
    list_->setObjectName(QStringLiteral("ruleCardList"));
    column->addWidget(list_);
    connect(list_, &WorkspaceRowList::rowTapped, this,
            [this](int row) { host_.setInspectedItem(InspectedItem{model_->item(row)}); });
    connect(list_, &WorkspaceRowList::checkBoxClicked, this, [this](int row) {
        const QString id = model_->item(row).id;
        host_.toggleCard(id);
        host_.syncInspectedItemWithLatestModel();
    });
    connect(list_, &WorkspaceRowList::menuRequested, this, [this](int row, const QPoint& at) {
        const SafeCacheRuleCard card = model_->item(row);
        const QString title = WindowTexts{host_.language()}.localizeCardTitle(card.title);
        ContextMenus::popup(ContextMenus::batchMenu(host_, ContextMenus::cardBatchMenuPlan(card, title), this), at);
    });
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
    for (auto signal : {&WorkspaceHost::scannerReady, &WorkspaceHost::scanStatusChanged,
                        &WorkspaceHost::languageChanged, &WorkspaceHost::appearanceChanged}) {
        connect(&host_, signal, shownRefresh, &RefreshWhileShown::request);
    }
    // The chip and which card is inspected; a new copy of the inspected card shows in the inspector only.
    host_.followState(StateChanges(StateChange::safeCategory) | StateChange::inspectedItem, shownRefresh,
                      [shownRefresh] { shownRefresh->request(); });
    host_.followResultLists(ResultList::ruleCards, shownRefresh, [shownRefresh] { shownRefresh->request(); });
    // Built out of sight (a workspace built when first asked for), it fills its rows when shown.
    shownRefresh->request();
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
    // The same cards with new ticks repaint only the rows that changed.
    list_->setLook(language, palette);
    model_->setItems(cards);
    model_->setInspectedId(inspectedId);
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
