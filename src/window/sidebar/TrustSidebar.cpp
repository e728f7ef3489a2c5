#include "window/sidebar/TrustSidebar.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "appearance/AppFonts.h"
#include "appearance/SymbolIcon.h"
#include "core/access/SandboxAccessManager.h"
#include "core/ignore/IgnoreListManager.h"
#include "explorer/model/ExplorerModel.h"
#include "scanner/FollowScanner.h"
#include "scanner/StorageScanner.h"
#include "window/MainView.h"
#include "window/sidebar/SafetyWhiteListPopover.h"
#include "window/sidebar/SidebarPieces.h"
#include "window/sidebar/SidebarStatusBlock.h"
#include "window/sidebar/SidebarTab.h"
#include "window/sidebar/SidebarTexts.h"

namespace {

const QList<Workspace> kTabOrder = {Workspace::oneClickSafe, Workspace::devAndDuplicates,
                                              Workspace::largeMedia, Workspace::appSlimming,
                                              Workspace::explorer};

WorkspaceBadgeFigures badgeFigures(const MainView& window) {
    WorkspaceBadgeFigures figures;
    if (const StorageScanner* scanner = window.scanner()) {
        figures.selectedSafeBytes = scanner->totalSelectedSafeBytes();
        figures.scannedSafeBytes = scanner->totalScannedSafeBytes();
        figures.scannedBloatBytes = scanner->totalScannedBloatBytes();
        figures.scannedDuplicateBytes = scanner->totalScannedDuplicateBytes();
        figures.scannedLargeFileBytes = scanner->totalScannedLargeFileBytes();
        figures.installedAppsCount = scanner->installedApps().size();
        figures.volume = scanner->overview();
    }
    if (const ExplorerModel* explorer = window.explorer()) figures.explorerTotalBytes = explorer->currentTotalBytes();
    return figures;
}

}  // namespace

TrustSidebar::TrustSidebar(MainView& window, IgnoreListManager& ignoreList, QWidget* parent)
    : QWidget(parent), window_(window), ignoreList_(ignoreList) {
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
        connect(tab, &SidebarTab::clicked, this, [this](Workspace chosen) {
            window_.setState(&MainViewState::selectedWorkspace, chosen);
            window_.selectDefaultInspectedItem(chosen);
        });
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
        window_.setState(&MainViewState::showSafetyPopover, !window_.state().showSafetyPopover);
    });

    status_ = new SidebarStatusBlock(window_, this);
    column->addWidget(status_);

    connectSources();
    refresh();
}

void TrustSidebar::connectSources() {
    connect(&window_, &MainView::stateChanged, this, &TrustSidebar::refresh);
    connect(&window_, &MainView::languageChanged, this, &TrustSidebar::refresh);
    connect(&window_, &MainView::appearanceChanged, this, &TrustSidebar::refresh);
    connect(&ignoreList_, &IgnoreListManager::changed, this, &TrustSidebar::refresh);
    connect(&window_, &MainView::ownedObjectsReady, this, [this] {
        // The volume, the tabs' totals (scanned and selected) and the session's freed bytes.
        if (StorageScanner* scanner = window_.scanner()) {
            followScanner(*scanner,
                          ScannerConcern::overview | ScannerConcern::results | ScannerConcern::selection |
                              ScannerConcern::cleaning,
                          this, [this] { refresh(); });
        }
        if (window_.explorer()) {
            connect(window_.explorer(), &ExplorerModel::nodesChanged, this, &TrustSidebar::refresh);
        }
        if (window_.access()) connect(window_.access(), &SandboxAccessManager::changed, this, &TrustSidebar::refresh);
        refresh();
    });
}

SidebarTab* TrustSidebar::tab(Workspace workspace) const {
    for (SidebarTab* tab : tabs_) {
        if (tab->workspace() == workspace) return tab;
    }
    return nullptr;
}

QString TrustSidebar::safetyTitleText() const { return safetyTitle_->text(); }

void TrustSidebar::refresh() {
    const AppLanguage language = window_.language();
    const Palette palette = windowPalette(window_);

    appIcon_->setPixmap(appIconPixmap(40, 10, devicePixelRatioF()));
    QFont nameFont = AppFonts::font(15, QFont::Bold, language);
    styleLabel(name_, nameFont, palette.inkPrimary());
    name_->setText(brandName(language));
    styleLabel(tagline_, AppFonts::font(10.5, QFont::Medium, language), palette.emerald());
    tagline_->setText(brandTagline(language));
    styleLabel(caption_, AppFonts::font(10, QFont::Bold, language), palette.inkMuted());
    caption_->setText(workspacesCaption(language));

    const WorkspaceBadgeFigures figures = badgeFigures(window_);
    for (SidebarTab* tab : tabs_) {
        tab->refresh(palette, language, window_.state().selectedWorkspace == tab->workspace(),
                     workspaceBadge(tab->workspace(), figures));
    }

    safety_->setLook(withAlpha(Palette::emeraldGlow(), palette.isDark() ? 0.10 : 0.08),
                     withAlpha(palette.emerald(), 0.28), 0.9, 14);
    setSymbol(safetyIcon_, QStringLiteral("lock.shield.fill"), palette.emerald(), 12.5);
    setSymbol(safetySlider_, QStringLiteral("slider.horizontal.3"), palette.emerald(), 11);
    styleLabel(safetyTitle_, AppFonts::font(11.5, QFont::Bold, language), palette.emerald());
    safetyTitle_->setText(safetyButtonTitle(language, ignoreList_.ignoredPaths().size()));
    const QStringList promises = safetyButtonPromises(language);
    for (int i = 0; i < safetyPromises_.size(); ++i) {
        setSymbol(safetyPromiseIcons_[i], QStringLiteral("checkmark.shield"), palette.inkSecondary(), 10);
        styleLabel(safetyPromises_[i], AppFonts::font(10, QFont::Normal, language), palette.inkSecondary());
        safetyPromises_[i]->setText(promises.value(i));
    }

    status_->refresh();
    followSafetyPopover();
}

void TrustSidebar::followSafetyPopover() {
    const bool wanted = window_.state().showSafetyPopover;
    if (!wanted) {
        if (popover_ && popover_->isVisible()) popover_->hide();
        return;
    }
    const QString home = window_.access() ? window_.access()->realHomeURL().toLocalFile() : QString();
    if (!popover_) {
        popover_ = new SafetyWhiteListPopover(
            ignoreList_, home,
            [this] {
                if (window_.scanner()) window_.scanner()->startInstantScan();
            },
            this);
        // Closing it, also by a click outside, tells the window it is gone.
        popover_->onHidden = [this] { window_.setState(&MainViewState::showSafetyPopover, false); };
    }
    popover_->setLook(windowPalette(window_), window_.language());
    if (!popover_->isVisible()) popover_->showBeside(safety_);
}
