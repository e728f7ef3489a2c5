#include "workspaces/dev/DevAndDuplicatesWorkspace.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "appearance/WrappingRowLayout.h"
#include "appearance/AppFonts.h"
#include "appearance/SymbolIcon.h"
#include "clean/totals/ByteTotals.h"
#include "workspaces/dev/DevDuplicatesModel.h"
#include "workspaces/dev/DuplicateGroupRows.h"
#include "workspaces/dev/ProjectBloatRows.h"
#include "workspaces/shared/ContextMenus.h"
#include "workspaces/shared/EmptyStateRelayCard.h"
#include "workspaces/shared/WorkspaceRowList.h"
#include "workspaces/shared/SelectAllButton.h"
#include "workspaces/shared/TransparentScrollArea.h"
#include "workspaces/shared/WorkspaceHost.h"
#include "workspaces/shared/RefreshWhileShown.h"

namespace {
QString colourName(const QColor& colour) { return colour.name(QColor::HexArgb); }

// Each list highlights the inspected item when it is of its own kind.
QString inspectedIdOf(const std::optional<InspectedItem>& inspected, InspectedItem::Kind kind) {
    return inspected && inspected->kind() == kind ? inspected->id() : QString();
}
}  // namespace

ShowMoreCard::ShowMoreCard(QWidget* parent)
    : WorkspaceRow(Palette{}, false, Palette::cobaltGlow(), 12, parent) {
    auto* body = new QWidget;
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(6);
    row->addStretch(1);
    symbol_ = new QLabel(body);
    row->addWidget(symbol_);
    text_ = plainRowLabel(QString(), QFont(), QColor(), body);
    row->addWidget(text_);
    row->addStretch(1);
    setContent(body);
    setCursor(Qt::PointingHandCursor);
}

void ShowMoreCard::setLook(const QString& text, AppLanguage language, const Palette& palette) {
    setAppearancePalette(palette);
    symbol_->setPixmap(SymbolIcon::icon(QStringLiteral("chevron.down.circle.fill"), palette.cobalt(), 12)
                           .pixmap(int(SymbolIcon::extent(12))));
    text_->setText(text);
    text_->setFont(AppFonts::font(12, QFont::Bold, language));
    setLabelInk(text_, palette.cobalt());
    setAccessibleName(text);
}

QString ShowMoreCard::text() const { return text_->text(); }

DevAndDuplicatesWorkspace::DevAndDuplicatesWorkspace(WorkspaceHost& host, QWidget* parent)
    : QWidget(parent), host_(host) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // The pills keep their found sizes whole: in a narrow column the row takes a second line.
    auto* header = new WrappingRowLayout(nullptr, 10, 8);
    header->setContentsMargins(18, 14, 18, 8);
    buildPill_ = new SubTabPill(this);
    header->addWidget(buildPill_);
    clonesPill_ = new SubTabPill(this);
    header->addWidget(clonesPill_);
    policy_ = new QToolButton(this);
    policy_->setPopupMode(QToolButton::InstantPopup);
    policy_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    policy_->setCursor(Qt::PointingHandCursor);
    auto* menu = new QMenu(policy_);
    for (DupKeepPolicy policy : allDupKeepPolicies()) {
        QAction* action = menu->addAction(QString());
        action->setCheckable(true);
        action->setData(rawValue(policy));
        // Choosing the current policy too re-sorts the groups and marks every copy again.
        connect(action, &QAction::triggered, this, [this, policy] {
            host_.applyDuplicateKeepPolicy(policy);
            host_.syncInspectedItemWithLatestModel();
        });
    }
    policy_->setMenu(menu);
    header->addWidget(policy_);
    selectAll_ = new SelectAllButton(this);
    header->addWidget(selectAll_);
    outer->addLayout(header);

    const ScrollColumn rows = workspaceScrollColumn(this, Qt::ScrollBarAsNeeded);
    area_ = rows.area;
    QWidget* content = rows.content;
    QVBoxLayout* column = rows.column;
    outer->addWidget(area_, 1);
    bloatModel_ = new ProjectBloatRowModel;
    bloatList_ = new WorkspaceRowList(area_, bloatModel_, new ProjectBloatRowDelegate, content);
    bloatList_->setObjectName(QStringLiteral("buildFolderList"));
    column->addWidget(bloatList_);
    groupModel_ = new DuplicateGroupRowModel;
    groupList_ = new WorkspaceRowList(area_, groupModel_, new DuplicateGroupRowDelegate, content);
    groupList_->setObjectName(QStringLiteral("duplicateGroupList"));
    column->addWidget(groupList_);
    connect(bloatList_, &WorkspaceRowList::rowTapped, this,
            [this](int row) { host_.setInspectedItem(InspectedItem{bloatModel_->item(row)}); });
    connect(bloatList_, &WorkspaceRowList::checkBoxClicked, this, [this](int row) {
        host_.toggleProjectBloat(bloatModel_->item(row).id);
    });
    connect(bloatList_, &WorkspaceRowList::menuRequested, this, [this](int row, const QPoint& at) {
        ContextMenus::popup(ContextMenus::rowMenu(host_, ContextMenus::rowMenuURL(bloatModel_->item(row)), this), at);
    });
    connect(groupList_, &WorkspaceRowList::rowTapped, this,
            [this](int row) { host_.setInspectedItem(InspectedItem{groupModel_->item(row)}); });
    connect(groupList_, &WorkspaceRowList::checkBoxClicked, this, [this](int row) {
        host_.toggleDuplicateGroup(groupModel_->item(row).id);
    });
    connect(groupList_, &WorkspaceRowList::menuRequested, this, [this](int row, const QPoint& at) {
        ContextMenus::popup(
            ContextMenus::batchMenu(host_, ContextMenus::dupGroupBatchMenuPlan(groupModel_->item(row)), this), at);
    });
    showMore_ = new ShowMoreCard(content);
    column->addWidget(showMore_);
    relay_ = new EmptyStateRelayCard(content);
    column->addWidget(relay_);
    column->addStretch(1);

    connect(buildPill_, &QAbstractButton::clicked, this, [this] { switchSubTab(0); });
    connect(clonesPill_, &QAbstractButton::clicked, this, [this] { switchSubTab(1); });
    connect(selectAll_, &QAbstractButton::clicked, this, [this] {
        // The inspector follows the lists through the window; the button does not touch it.
        if (host_.devSubTab() == 0) {
            host_.setAllProjectBloats(!bloatsAllChecked(host_.projectBloats()));
        } else {
            host_.setAllDuplicates(!duplicatesAllChecked(host_.duplicateGroups()));
        }
    });
    connect(showMore_, &WorkspaceRow::tapped, this,
            [this] { host_.setVisibleDuplicateLimit(raisedDuplicateLimit(host_.visibleDuplicateLimit())); });
    connect(relay_, &EmptyStateRelayCard::relayRequested, this, [this] {
        if (host_.devSubTab() == 0) {
            switchSubTab(1);
        } else {
            host_.relayToWorkspace(Workspace::largeMedia);
        }
    });
    connect(relay_, &EmptyStateRelayCard::rescanRequested, this, [this] {
        host_.startScan();
    });
    // Not the page in view: the next showing catches up.
    auto* shownRefresh = new RefreshWhileShown(this, [this] { refresh(); });
    // The keep policy is a setting.
    for (auto signal : {&WorkspaceHost::scannerReady, &WorkspaceHost::settingsChanged,
                        &WorkspaceHost::languageChanged, &WorkspaceHost::appearanceChanged}) {
        connect(&host_, signal, shownRefresh, &RefreshWhileShown::request);
    }
    host_.followState(StateChanges(StateChange::devSubTab) | StateChange::duplicateLimit | StateChange::inspectedItem,
                      shownRefresh, [shownRefresh] { shownRefresh->request(); });
    host_.followResultLists(ResultLists(ResultList::projectBloats) | ResultList::duplicateGroups, shownRefresh,
                            [shownRefresh] { shownRefresh->request(); });
    // Built out of sight (a workspace built when first asked for), it fills its rows when shown.
    shownRefresh->request();
}

void DevAndDuplicatesWorkspace::switchSubTab(int subTab) {
    host_.setDevSubTab(subTab);
    host_.setInspectedItem(
        subTabSwitchInspected(subTab, host_.projectBloats(), host_.duplicateGroups(), host_.inspectedItem()));
}

void DevAndDuplicatesWorkspace::updatePolicyMenu(DupKeepPolicy current, AppLanguage language) {
    // The actions stay for the life of the view (one may be the sender of the change that led here);
    // only their texts and ticks follow.
    for (QAction* action : policy_->menu()->actions()) {
        const DupKeepPolicy policy = dupKeepPolicyFromRawValue(action->data().toString()).value();
        action->setText(DevTexts::localizeKeepPolicy(policy, language));
        action->setChecked(policy == current);
    }
}

void DevAndDuplicatesWorkspace::stylePolicyButton(AppLanguage language, const Palette& palette) {
    const std::pair<AppLanguage, Palette> look{language, palette};
    if (policyLook_ == look) return;
    policyLook_ = look;
    policy_->setIcon(SymbolIcon::icon(QStringLiteral("lock.rotation"), palette.cobalt(), 10.5));
    policy_->setFont(AppFonts::font(11, QFont::DemiBold, language));
    QColor capsule = Palette::cobaltGlow();
    capsule.setAlphaF(0.12f);
    policy_->setStyleSheet(QStringLiteral("QToolButton { color: %1; background: %2; border: none; border-radius: 12px;"
                                          " padding: 5px 10px; }"
                                          "QToolButton::menu-indicator { image: none; width: 0; }")
                               .arg(colourName(palette.cobalt()), colourName(capsule)));
}

void DevAndDuplicatesWorkspace::refresh() {
    const AppLanguage language = host_.language();
    const Palette palette = host_.palette();
    const QList<ProjectBloatItem> bloats = host_.projectBloats();
    const QList<DuplicateFileGroup> groups = host_.duplicateGroups();
    const int subTab = host_.devSubTab();
    const bool buildTab = subTab == 0;

    buildPill_->setState(DevTexts::pillTitle(DevTexts::buildTab(language), ByteTotals::scannedBloatBytes(bloats)),
                         QStringLiteral("shippingbox.fill"), buildTab, language, palette);
    clonesPill_->setState(
        DevTexts::pillTitle(DevTexts::clonesTab(language), ByteTotals::scannedDuplicateBytes(groups)),
        QStringLiteral("square.on.square.dashed"), !buildTab, language, palette);

    const DupKeepPolicy policy = host_.dupKeepPolicy();
    policy_->setVisible(!buildTab && !groups.isEmpty());
    policy_->setText(DevTexts::localizeKeepPolicy(policy, language));
    stylePolicyButton(language, palette);
    updatePolicyMenu(policy, language);

    const bool tabHasRows = buildTab ? !bloats.isEmpty() : !groups.isEmpty();
    selectAll_->setVisible(tabHasRows);
    selectAll_->setState(buildTab ? bloatsAllChecked(bloats) : duplicatesAllChecked(groups), language, palette);

    const std::optional<InspectedItem> inspected = host_.inspectedItem();
    const DuplicatePage page = duplicatePage(int(groups.size()), host_.visibleDuplicateLimit());
    // The same entries with new ticks repaint only the rows that changed.
    bloatList_->setLook(language, palette);
    bloatModel_->setItems(bloats);
    bloatModel_->setInspectedId(inspectedIdOf(inspected, InspectedItem::Kind::projectBloat));
    groupList_->setLook(language, palette);
    groupModel_->setItems(groups.mid(0, page.shownRows));
    groupModel_->setInspectedId(inspectedIdOf(inspected, InspectedItem::Kind::duplicateGroup));

    bloatList_->setVisible(buildTab && !bloats.isEmpty());
    groupList_->setVisible(!buildTab && !groups.isEmpty());
    showMore_->setVisible(!buildTab && page.showMore);
    if (page.showMore) showMore_->setLook(DevTexts::showMore(language, page.remaining), language, palette);
    // No scanning card here: an empty tab shows its relay card also while a scan runs.
    relay_->setVisible(!tabHasRows);
    if (!tabHasRows) {
        if (buildTab) {
            relay_->setCard(QStringLiteral("shippingbox"), DevTexts::buildEmptyTitle(language),
                            DevTexts::buildEmptySubtitle(language), DevTexts::buildEmptyButton(language), language,
                            palette);
        } else {
            relay_->setCard(QStringLiteral("checkmark.seal.fill"), DevTexts::clonesEmptyTitle(language),
                            DevTexts::clonesEmptySubtitle(language), DevTexts::clonesEmptyButton(language), language,
                            palette);
        }
    }
}
