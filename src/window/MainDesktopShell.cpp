#include "window/MainDesktopShell.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <utility>

#include "appearance/Fader.h"
#include "appearance/GlassCard.h"
#include "workspaces/shared/FeedbackBanner.h"
#include "window/FilledPanel.h"

namespace {

FilledPanel* rule(QWidget* parent, bool vertical) {
    auto* line = new FilledPanel(parent);
    if (vertical) {
        line->setFixedWidth(1);
    } else {
        line->setFixedHeight(1);
    }
    return line;
}

// Pages in sidebar order.
// A workspace change eases out over 0.18 s.
constexpr int kWorkspaceChangeMs = 180;

constexpr Workspace kPages[] = {Workspace::oneClickSafe, Workspace::devAndDuplicates,
                                        Workspace::largeMedia, Workspace::appSlimming,
                                        Workspace::explorer};

int pageIndex(Workspace workspace) { return int(std::find(std::begin(kPages), std::end(kPages), workspace) - std::begin(kPages)); }

}  // namespace

MainDesktopShell::MainDesktopShell(QWidget* parent) : QWidget(parent) {
    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);

    sidebar_ = new FilledPanel(this);
    sidebar_->setFixedWidth(kSidebarWidth);
    sidebarColumn_ = new QVBoxLayout(sidebar_);
    sidebarColumn_->setContentsMargins(0, 0, 0, 0);
    sidebarColumn_->setSpacing(0);
    columns->addWidget(sidebar_);
    rules_.append(rule(this, true));
    columns->addWidget(rules_.last());

    auto* main = new QWidget(this);
    auto* mainColumn = new QVBoxLayout(main);
    mainColumn->setContentsMargins(0, 0, 0, 0);
    mainColumn->setSpacing(0);
    columns->addWidget(main, 1);

    headerRow_ = new QHBoxLayout;
    headerRow_->setSpacing(10);
    headerRow_->setContentsMargins(20, 12, 20, 10);
    mainColumn->addLayout(headerRow_);

    heroRow_ = new QVBoxLayout;
    heroRow_->setSpacing(0);
    heroRow_->setContentsMargins(20, 0, 20, 12);
    mainColumn->addLayout(heroRow_);

    // The banner itself is built when it first shows.
    bannerRow_ = new QWidget(main);
    auto* bannerPadding = new QVBoxLayout(bannerRow_);
    bannerPadding->setContentsMargins(20, 0, 20, 10);
    bannerRow_->hide();
    mainColumn->addWidget(bannerRow_);
    bannerFader_ = new Fader(bannerRow_, 200);

    rules_.append(rule(main, false));
    mainColumn->addWidget(rules_.last());

    auto* workRow = new QHBoxLayout;
    workRow->setContentsMargins(0, 0, 0, 0);
    workRow->setSpacing(0);
    workspaces_ = new QStackedWidget(main);
    for (size_t i = 0; i < std::size(kPages); ++i) workspaces_->addWidget(new QWidget(workspaces_));
    workRow->addWidget(workspaces_, 1);
    workspaceFader_ = new Fader(workspaces_, kWorkspaceChangeMs);
    inspectorRule_ = rule(main, true);
    rules_.append(static_cast<FilledPanel*>(inspectorRule_));
    workRow->addWidget(inspectorRule_);
    inspectorPanel_ = new FilledPanel(main);
    inspectorPanel_->setFixedWidth(kInspectorWidth);
    inspectorColumn_ = new QVBoxLayout(inspectorPanel_);
    inspectorColumn_->setContentsMargins(0, 0, 0, 0);
    inspectorColumn_->setSpacing(14);
    inspectorColumn_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    workRow->addWidget(inspectorPanel_);
    mainColumn->addLayout(workRow, 1);
}

int MainDesktopShell::sidebarWidthFor(int windowWidth) {
    constexpr int narrow = 1140;
    constexpr int wide = 1400;
    const int grown = (windowWidth - narrow) * (kWideSidebarWidth - kSidebarWidth) / (wide - narrow);
    return kSidebarWidth + std::clamp(grown, 0, kWideSidebarWidth - kSidebarWidth);
}

int MainDesktopShell::inspectorWidthFor(int windowWidth) {
    constexpr int opening = 1400;
    return std::clamp(kInspectorWidth + (windowWidth - opening), kInspectorWidth, kWidestInspectorWidth);
}

void MainDesktopShell::resizeEvent(QResizeEvent* event) {
    const int sidebar = sidebarWidthFor(event->size().width());
    if (sidebar_->width() != sidebar) sidebar_->setFixedWidth(sidebar);
    const int inspector = inspectorWidthFor(event->size().width());
    if (inspectorPanel_->minimumWidth() != inspector) inspectorPanel_->setFixedWidth(inspector);
    QWidget::resizeEvent(event);
}

void MainDesktopShell::setWorkspaceView(Workspace workspace, QWidget* view) {
    const int index = pageIndex(workspace);
    QWidget* old = workspaces_->widget(index);
    const bool wasCurrent = workspaces_->currentIndex() == index;
    workspaces_->insertWidget(index, view);
    workspaces_->removeWidget(old);
    old->deleteLater();
    if (wasCurrent) workspaces_->setCurrentIndex(index);
}

void MainDesktopShell::setWorkspaceFactory(Workspace workspace, WorkspaceFactory make) {
    factories_[size_t(pageIndex(workspace))] = std::move(make);
}

QWidget* MainDesktopShell::workspaceView(Workspace workspace) {
    const int index = pageIndex(workspace);
    if (auto& make = factories_[size_t(index)]) {
        // Built under the stack, so that a view built out of sight knows it is not shown and leaves its
        // rows for when it is.
        const WorkspaceFactory building = std::exchange(make, nullptr);
        setWorkspaceView(workspace, building(workspaces_));
    }
    return workspaces_->widget(index);
}

void MainDesktopShell::showWorkspace(Workspace workspace) {
    workspaceView(workspace);
    const int index = pageIndex(workspace);
    // A change of workspace eases the new page in; showing the page already in view does not flicker.
    if (workspaces_->currentIndex() != index && workspaces_->isVisible()) workspaceFader_->fadeInAgain();
    workspaces_->setCurrentIndex(index);
    const bool withInspector = workspace != Workspace::explorer;
    inspectorRule_->setVisible(withInspector);
    inspectorPanel_->setVisible(withInspector);
}

FeedbackBanner* MainDesktopShell::feedbackBanner() {
    if (banner_) return banner_;
    banner_ = new FeedbackBanner(bannerRow_);
    bannerRow_->layout()->addWidget(banner_);
    if (palette_) banner_->setBannerPalette(*palette_);
    if (wireBanner_) wireBanner_(banner_);
    return banner_;
}

void MainDesktopShell::setBannerWiring(std::function<void(FeedbackBanner*)> wire) {
    wireBanner_ = std::move(wire);
    if (banner_ && wireBanner_) wireBanner_(banner_);
}

void MainDesktopShell::setBanner(const std::optional<QString>& text, bool failure) {
    // A dismissed banner fades out with its words still on it.
    if (text) {
        feedbackBanner()->setText(*text);
        feedbackBanner()->setFailure(failure);
    }
    bannerFader_->setShown(text.has_value());
}

QString MainDesktopShell::bannerText() const { return isBannerShown() && banner_ ? banner_->text() : QString(); }

bool MainDesktopShell::isWorkspaceChangeEasing() const { return workspaceFader_->isFading(); }

bool MainDesktopShell::isBannerShown() const { return bannerFader_->isShown(); }

void MainDesktopShell::setAppearance(const Palette& palette) {
    sidebar_->setFill(palette.sidebarTint());
    inspectorPanel_->setFill(palette.inspectorTint());
    for (FilledPanel* line : rules_) line->setFill(palette.hairlineBorder());
    palette_ = palette;
    if (banner_) banner_->setBannerPalette(palette);
}
