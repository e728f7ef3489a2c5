#include "window/sidebar/TrustSidebar.h"

#include <algorithm>

#include <QResizeEvent>
#include <QTimer>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "appearance/AppFonts.h"
#include "appearance/SymbolIcon.h"
#include "core/ignore/IgnoreListManager.h"
#include "window/WindowModel.h"
#include "window/sidebar/SafetyWhiteListPopover.h"
#include "window/sidebar/SidebarPieces.h"
#include "window/sidebar/SidebarStatusBlock.h"
#include "window/sidebar/SidebarTab.h"
#include "window/sidebar/SidebarTexts.h"

namespace {

const QList<Workspace> kTabOrder = {Workspace::oneClickSafe, Workspace::devAndDuplicates,
                                              Workspace::largeMedia, Workspace::appSlimming,
                                              Workspace::explorer};

WorkspaceBadgeFigures badgeFigures(const WindowModel& model) {
    const ScannedTotals scanned = model.scannedTotals();
    WorkspaceBadgeFigures figures;
    figures.selectedSafeBytes = model.selectedSafeBytes();
    figures.scannedSafeBytes = scanned.safe;
    figures.scannedBloatBytes = scanned.bloat;
    figures.scannedDuplicateBytes = scanned.duplicate;
    figures.scannedLargeFileBytes = scanned.largeFile;
    figures.installedAppsCount = model.installedAppsCount();
    figures.volume = model.overview();
    figures.explorerTotalBytes = model.explorerTotalBytes();
    figures.explorerTotalIsLowerBound = model.explorerTotalIsLowerBound();
    return figures;
}

}  // namespace

TrustSidebar::TrustSidebar(WindowModel& model, IgnoreListManager& ignoreList, QWidget* parent)
    : QWidget(parent), model_(model), ignoreList_(ignoreList) {
    setObjectName(QStringLiteral("trustSidebar"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* brand = new QHBoxLayout;
    brand->setContentsMargins(16, 18, 16, 16);
    brand->setSpacing(12);
    appIcon_ = new QLabel(this);
    appIcon_->setFixedSize(40, 40);
    auto* brandTexts = new QVBoxLayout;
    brandTexts->setSpacing(2);
    name_ = plainLabel(this);
    tagline_ = plainLabel(this);
    brandTexts->addWidget(name_);
    brandTexts->addWidget(tagline_);
    brand->addWidget(appIcon_);
    brand->addLayout(brandTexts, 1);
    column->addLayout(brand);

    caption_ = plainLabel(this);
    caption_->setContentsMargins(18, 0, 18, 8);
    column->addWidget(caption_);

    // The glass cards keep room for their shadows; the tabs' own margins take it into account.
    const QMargins shadow = GlassCard::shadowMargins();
    auto* tabs = new QVBoxLayout;
    tabs->setContentsMargins(12 - shadow.left(), 0, 12 - shadow.right(), 0);
    tabs->setSpacing(std::max(0, 7 - shadow.top() - shadow.bottom()));
    for (Workspace workspace : kTabOrder) {
        auto* tab = new SidebarTab(workspace, this);
        tabs_ << tab;
        tabs->addWidget(tab);
        connect(tab, &SidebarTab::clicked, this, [this](Workspace chosen) { model_.showWorkspace(chosen); });
        connect(tab, &SidebarTab::textsRefitted, this, &TrustSidebar::fitTabTextsSoon);
    }
    column->addLayout(tabs);
    column->addStretch(1);

    safety_ = new RoundedPanel(this);
    safety_->setClickable(true);
    safety_->setObjectName(QStringLiteral("safetyWhiteListButton"));
    auto* safety = new QVBoxLayout(safety_);
    safety->setContentsMargins(11, 11, 11, 11);
    safety->setSpacing(6);
    auto* safetyTitleRow = new QHBoxLayout;
    safetyTitleRow->setSpacing(6);
    safetyIcon_ = new QLabel(safety_);
    safetyTitle_ = plainLabel(safety_);
    safetySlider_ = new QLabel(safety_);
    safetyTitleRow->addWidget(safetyIcon_);
    safetyTitleRow->addWidget(safetyTitle_, 1);
    safetyTitleRow->addWidget(safetySlider_);
    safety->addLayout(safetyTitleRow);
    auto* promises = new QVBoxLayout;
    promises->setSpacing(3);
    for (int i = 0; i < 3; ++i) {
        auto* row = new QHBoxLayout;
        row->setSpacing(4);
        auto* icon = new QLabel(safety_);
        auto* label = plainLabel(safety_);
        safetyPromiseIcons_ << icon;
        safetyPromises_ << label;
        row->addWidget(icon);
        row->addWidget(label, 1);
        promises->addLayout(row);
    }
    safety->addLayout(promises);
    auto* safetyWrap = new QVBoxLayout;
    safetyWrap->setContentsMargins(12, 0, 12, 10);
    safetyWrap->addWidget(safety_);
    column->addLayout(safetyWrap);
    connect(safety_, &RoundedPanel::clicked, this, [this] {
        model_.setPopoverShown(WindowPopover::safety, !model_.isPopoverShown(WindowPopover::safety));
    });

    status_ = new SidebarStatusBlock(model_, this);
    column->addWidget(status_);

    // The volume, the tabs' totals (scanned and selected), the session's freed bytes, the explorer's
    // total and the grants, besides the window's own fields and look.
    model_.follow(WindowConcern::state | WindowConcern::look | WindowConcern::overview | WindowConcern::results |
                      WindowConcern::selection | WindowConcern::cleaning | WindowConcern::explorer |
                      WindowConcern::access,
                  this, [this] { refresh(); });
    connect(&ignoreList_, &IgnoreListManager::changed, this, &TrustSidebar::refresh);
    refresh();
}

void TrustSidebar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitTabTextsSoon();
}

// After the layout has given the tabs their widths.
void TrustSidebar::fitTabTextsSoon() {
    if (tabTextsFitPending_) return;
    tabTextsFitPending_ = true;
    QTimer::singleShot(0, this, &TrustSidebar::fitTabTexts);
}

void TrustSidebar::fitTabTexts() {
    tabTextsFitPending_ = false;
    // Whole words first; once the column has laid the tabs out with them, event() takes them back to one
    // line each if the column is then short of height.
    for (SidebarTab* tab : tabs_) tab->setTextsWrap(true);
}

bool TrustSidebar::tabTextsSettled() const {
    if (tabTextsFitPending_) return false;
    if (!layout() || layout()->minimumSize().height() <= height()) return true;
    return std::none_of(tabs_.cbegin(), tabs_.cend(), [](const SidebarTab* tab) { return tab->textsWrap(); });
}

bool TrustSidebar::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // The column's layout has just taken in its tabs' new heights.
    if (event->type() == QEvent::LayoutRequest && layout() && layout()->minimumSize().height() > height()) {
        for (SidebarTab* tab : tabs_) tab->setTextsWrap(false);
    }
    return handled;
}

SidebarTab* TrustSidebar::tab(Workspace workspace) const {
    for (SidebarTab* tab : tabs_) {
        if (tab->workspace() == workspace) return tab;
    }
    return nullptr;
}

QString TrustSidebar::safetyTitleText() const { return safetyTitle_->text(); }

void TrustSidebar::refresh() {
    // The volume card below follows its own figures.
    status_->refresh();
    const Shown next{model_.language(),
                     model_.isDawn(),
                     devicePixelRatioF(),
                     badgeFigures(model_),
                     model_.selectedWorkspace(),
                     ignoreList_.ignoredPaths().size(),
                     model_.isPopoverShown(WindowPopover::safety)};
    // A tick that moves no badge (the media badge counts what was found) leaves the column as it is.
    if (shown_ == next) return;
    shown_ = next;
    const AppLanguage language = next.language;
    const Palette palette = model_.palette();

    appIcon_->setPixmap(appIconPixmap(40, 10, devicePixelRatioF()));
    QFont nameFont = AppFonts::font(15, QFont::Bold, language);
    styleLabel(name_, nameFont, palette.inkPrimary());
    name_->setText(brandName(language));
    styleLabel(tagline_, AppFonts::font(10.5, QFont::Medium, language), palette.emerald());
    tagline_->setText(brandTagline(language));
    styleLabel(caption_, AppFonts::font(10, QFont::Bold, language), palette.inkMuted());
    caption_->setText(workspacesCaption(language));

    for (SidebarTab* tab : tabs_) {
        tab->refresh(palette, language, next.workspace == tab->workspace(),
                     workspaceBadge(tab->workspace(), next.figures));
    }
    // Words of another language need another height.
    fitTabTextsSoon();

    safety_->setLook(withAlpha(Palette::emeraldGlow(), palette.isDark() ? 0.10 : 0.08),
                     withAlpha(palette.emerald(), 0.28), 0.9, 14);
    setSymbol(safetyIcon_, QStringLiteral("lock.shield.fill"), palette.emerald(), 12.5);
    setSymbol(safetySlider_, QStringLiteral("slider.horizontal.3"), palette.emerald(), 11);
    styleLabel(safetyTitle_, AppFonts::font(11.5, QFont::Bold, language), palette.emerald());
    safetyTitle_->setText(safetyButtonTitle(language, next.ignored));
    const QStringList promises = safetyButtonPromises(language);
    for (int i = 0; i < safetyPromises_.size(); ++i) {
        setSymbol(safetyPromiseIcons_[i], QStringLiteral("checkmark.shield"), palette.inkSecondary(), 10);
        styleLabel(safetyPromises_[i], AppFonts::font(10, QFont::Normal, language), palette.inkSecondary());
        safetyPromises_[i]->setText(promises.value(i));
    }
    followSafetyPopover();
}

void TrustSidebar::followSafetyPopover() {
    const bool wanted = model_.isPopoverShown(WindowPopover::safety);
    if (!wanted) {
        if (popover_ && popover_->isVisible()) popover_->hide();
        return;
    }
    const QString home = model_.access().realHomePath;
    if (!popover_) {
        popover_ = new SafetyWhiteListPopover(ignoreList_, home, [this] { model_.startScan(); }, this);
        // Closing it, also by a click outside, tells the window it is gone.
        popover_->onHidden = [this] { model_.setPopoverShown(WindowPopover::safety, false); };
    }
    popover_->setLook(model_.palette(), model_.language());
    if (!popover_->isVisible()) popover_->showBeside(safety_);
}
