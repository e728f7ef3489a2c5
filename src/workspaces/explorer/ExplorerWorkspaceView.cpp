#include "workspaces/explorer/ExplorerWorkspaceView.h"

#include "appearance/Fader.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "appearance/AppFonts.h"
#include "appearance/FocusRing.h"
#include "appearance/Opacity.h"
#include "explorer/model/ExplorerModel.h"
#include "platform/Paths.h"
#include "workspaces/explorer/PowerToolboxBody.h"
#include "platform/WhenFinished.h"
#include "workspaces/explorer/ExplorerNodeList.h"
#include "workspaces/explorer/ExplorerTexts.h"
#include "workspaces/explorer/ExplorerViewLogic.h"
#include "workspaces/explorer/ListingProgressRow.h"
#include "workspaces/explorer/SegmentedTabs.h"
#include "workspaces/shared/ArcSpinner.h"
#include "workspaces/shared/CapsuleButton.h"
#include "workspaces/shared/TransparentScrollArea.h"
#include "workspaces/shared/UnreadableFoldersLine.h"
#include "workspaces/shared/WorkspaceRow.h"
#include "workspaces/shared/WorkspaceHost.h"

using namespace ExplorerViewLogic;

ExplorerWorkspaceView::ExplorerWorkspaceView(WorkspaceHost& host, QWidget* parent)
    : QWidget(parent), host_(host) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(18, 14, 18, 10);
    bar->setSpacing(10);
    tabs_ = new SegmentedTabs(this);
    tabs_->setFixedWidth(470);
    bar->addWidget(tabs_);
    bar->addStretch(1);
    picker_ = new CapsuleButton(this);
    bar->addWidget(picker_);
    outer->addLayout(bar);

    pages_ = new QStackedWidget(this);
    outer->addWidget(pages_, 1);

    // The folder tab: the chip row stays put over the listing, which scrolls by itself.
    auto* folderPage = new QWidget;
    auto* folderColumn = new QVBoxLayout(folderPage);
    folderColumn->setContentsMargins(0, 0, 0, 0);
    folderColumn->setSpacing(0);
    auto* chipRow = new QHBoxLayout;
    chipRow->setContentsMargins(18, 0, 18, 5);
    chipRow->setSpacing(6);
    up_ = new CapsuleButton(folderPage);
    chipRow->addWidget(up_);
    for (int i = 0; i < 4; ++i) {
        auto* chip = new CapsuleButton(folderPage);
        chipRow->addWidget(chip);
        chips_ << chip;
        chipPaths_ << QString();
        connect(chip, &QAbstractButton::clicked, this, [this, i] {
            // An active chip lists its folder again.
            if (ExplorerModel* model = explorer()) model->browseFolder(Paths::fileUrl(chipPaths_[i]));
        });
    }
    chipRow->addStretch(1);
    totals_ = new QLabel(folderPage);
    totals_->setTextFormat(Qt::PlainText);
    chipRow->addWidget(totals_);
    folderColumn->addLayout(chipRow);
    // A total that misses unreadable folders says so right under it.
    auto* unreadableRow = new QHBoxLayout;
    unreadableRow->setContentsMargins(18, 0, 18, 5);
    unreadableRow->addStretch(1);
    unreadable_ = new UnreadableFoldersLine(folderPage);
    unreadableRow->addWidget(unreadable_);
    folderColumn->addLayout(unreadableRow);

    progress_ = new ListingProgressRow(folderPage);
    auto* progressRow = new QHBoxLayout(progress_);
    progressRow->setContentsMargins(38, 20, 38, 20);
    progressRow->setSpacing(10);
    progressSpinner_ = new ArcSpinner(16, progress_);
    progressRow->addWidget(progressSpinner_);
    progressText_ = new QLabel(progress_);
    progressText_->setTextFormat(Qt::PlainText);
    progressRow->addWidget(progressText_, 1);
    folderColumn->addWidget(progress_);
    list_ = new ExplorerNodeList(folderPage);
    // Each listing that arrives eases in over 0.2 s.
    listFader_ = new Fader(list_, 200);
    folderColumn->addWidget(list_, 1);
    // While the list is hidden for a listing, the room below goes here: the chips and the progress row
    // stay at the top, where the rows were.
    progress_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    folderColumn->addStretch(0);
    pages_->addWidget(folderPage);

    toolbox_ = new PowerToolboxBody;
    toolsArea_ = transparentScrollArea(toolbox_, this);
    toolsArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pages_->addWidget(toolsArea_);

    connect(tabs_, &SegmentedTabs::currentChanged, this, &ExplorerWorkspaceView::setSubTab);
    connect(picker_, &QAbstractButton::clicked, this, [this] {
        if (ExplorerModel* model = explorer()) model->pickCustomDirectoryAndBrowse();
    });
    connect(up_, &QAbstractButton::clicked, this, &ExplorerWorkspaceView::goUp);
    connect(list_, &ExplorerNodeList::rowTapped, this, &ExplorerWorkspaceView::tapRow);
    connect(list_, &ExplorerNodeList::upRequested, this, &ExplorerWorkspaceView::goUp);
    connect(list_, &ExplorerNodeList::previewRequested, this,
            [this](const ExplorerNode& node) { host_.toggleQuickLook(node.url); });
    connect(list_, &ExplorerNodeList::revealRequested, this,
            [this](const ExplorerNode& node) { reveal(node.url); });
    connect(list_, &ExplorerNodeList::trashRequested, this, [this](const ExplorerNode& node) {
        host_.trashFromExplorer(node.url, node.sizeBytes, node.name);
    });
    connect(toolbox_, &PowerToolboxBody::simulatorPruneRequested, this, [this] {
        if (ExplorerModel* model = explorer()) model->runSimctlPrune();
    });
    connect(toolbox_, &PowerToolboxBody::dockerPruneRequested, this, &ExplorerWorkspaceView::askForDockerPrune);
    connect(toolbox_, &PowerToolboxBody::dnsFlushRequested, this, [this] {
        if (ExplorerModel* model = explorer()) model->runDNSFlush();
    });
    connect(toolbox_, &PowerToolboxBody::refreshRequested, this, [this] {
        if (ExplorerModel* model = explorer()) model->refreshLaunchAgents();
    });
    connect(toolbox_, &PowerToolboxBody::revealRequested, this, &ExplorerWorkspaceView::reveal);
    connect(toolbox_, &PowerToolboxBody::trashRequested, this,
            [this](const QUrl& url, qint64 sizeBytes, const QString& name) {
                ExplorerModel* model = explorer();
                const auto unit = model ? ExplorerViewLogic::userUnitAt(model->launchAgents(), url) : std::nullopt;
                if (!unit) return host_.trashFromExplorer(url, sizeBytes, name);
                // Its file leaves with its enable links, in one batch, so that one Undo brings it back as it
                // was: enabled. The window stops a running unit once the removal will happen.
                QList<std::pair<QUrl, qint64>> items{{url, sizeBytes}};
                for (const QString& link : unit->enableLinks) items.append({QUrl::fromLocalFile(link), 0});
                const QString label = items.size() == 1 ? name : ExplorerTexts::unitFilesLabel(name, host_.language());
                host_.trashUnitFromExplorer(items, label, *unit);
            });

    connect(&host_, &WorkspaceHost::scannerReady, this, [this] {
        attachModel();
        if (isVisible()) comeOnScreen();
    });
    for (auto signal : {&WorkspaceHost::languageChanged, &WorkspaceHost::appearanceChanged}) {
        connect(&host_, signal, this, &ExplorerWorkspaceView::refresh);
    }
    attachModel();
    refresh();
}

ExplorerModel* ExplorerWorkspaceView::explorer() const { return host_.explorer(); }

void ExplorerWorkspaceView::attachModel() {
    ExplorerModel* model = explorer();
    if (model == attached_) return;
    if (attached_) attached_->disconnect(this);
    attached_ = model;
    if (model) connect(model, &ExplorerModel::changed, this, &ExplorerWorkspaceView::refresh);
    refresh();
}

void ExplorerWorkspaceView::setSubTab(int tab) {
    if (tab == subTab_) return;
    subTab_ = tab;
    tabs_->setCurrent(tab);
    refresh();
}

void ExplorerWorkspaceView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A window coming back from the task bar is not the workspace coming on screen.
    if (!event->spontaneous()) comeOnScreen();
}

void ExplorerWorkspaceView::comeOnScreen() {
    setSubTab(0);
    list_->scrollToTop();
    ExplorerModel* model = explorer();
    if (!model) return;
    if (model->nodes().isEmpty() && !model->isScanningFolder()) {
        model->browseFolder(Paths::fileUrl(host_.realHomePath()));
    }
    if (model->launchAgents().isEmpty()) model->refreshLaunchAgents();
}

void ExplorerWorkspaceView::tapRow(const ExplorerNode& node) {
    if (!node.isDirectory) return host_.toggleQuickLook(node.url);
    if (ExplorerModel* model = explorer()) model->browseFolder(node.url);
}

void ExplorerWorkspaceView::goUp() {
    ExplorerModel* model = explorer();
    if (!model) return;
    const QString current = model->currentRootURL().toLocalFile();
    if (showUpButton(current, host_.realHomePath())) model->browseFolder(Paths::fileUrl(upTarget(current)));
}

void ExplorerWorkspaceView::askForDockerPrune() {
    ExplorerModel* model = explorer();
    if (!model) return;
    // Without Docker nothing would run: the model says so at once.
    if (!model->findsDocker()) return model->runDockerPrune();
    const ExplorerTexts::Question question = ExplorerTexts::dockerPruneQuestion(host_.language());
    QPointer<ExplorerWorkspaceView> self(this);
    host_.askToConfirm(PendingConfirmation(question.title, question.message, question.confirmButton, true, [self] {
        if (ExplorerModel* model = self ? self->explorer() : nullptr) model->runDockerPrune();
    }));
}

void ExplorerWorkspaceView::reveal(const QUrl& url) {
    host_.reveal(url);
}

void ExplorerWorkspaceView::refresh() {
    const AppLanguage language = host_.language();
    const Palette palette = host_.palette();
    const bool dark = palette.isDark();
    const ExplorerModel* model = explorer();
    const QString home = host_.realHomePath();

    tabs_->setTitles({ExplorerTexts::folderTabTitle(language),
                      ExplorerTexts::toolsTabTitle(model ? int(model->launchAgents().size()) : 0, language)},
                     language, palette);
    pages_->setCurrentIndex(subTab_ == 0 ? 0 : 1);

    CapsuleButton::Look pickerLook;
    pickerLook.symbol = QStringLiteral("externaldrive.badge.plus");
    pickerLook.textSize = 11;
    pickerLook.weight = QFont::Bold;
    pickerLook.foreground = Qt::white;
    pickerLook.fill = QColor::fromRgbF(0.114f, 0.306f, 0.847f);
    pickerLook.padding = QMargins(11, 5, 11, 6);
    pickerLook.language = language;
    picker_->setLook(pickerLook);
    picker_->setText(ExplorerTexts::chooseFolderButton(language));
    picker_->setVisible(subTab_ == 0);

    const QString current = model ? model->currentRootURL().toLocalFile() : home;
    CapsuleButton::Look upLook;
    upLook.symbol = QStringLiteral("chevron.left");
    upLook.textSize = 11;
    upLook.weight = QFont::Bold;
    upLook.foreground = palette.cobalt();
    upLook.fill = withOpacity(Palette::cobaltGlow(), 0.14);
    upLook.padding = QMargins(9, 4, 9, 5);
    upLook.language = language;
    up_->setLook(upLook);
    up_->setText(ExplorerTexts::upButton(language));
    const bool upShown = model && showUpButton(current, home);

    requestPlaces(home);
    // Until the disk has answered for this home, the project chip is the fallback and no row offers the
    // Trash (any of them might be one of the user's folders).
    const ExplorerPlaces* places = places_ && places_->home == home ? &*places_ : nullptr;
    const QList<Chip> shownChips = places ? chips(home, places->projectChip) : chips(home, nullptr);
    // Until the disk has said which places this home has, only the home's own chip is offered.
    const QList<bool> chipShown = places ? places->chipShown : chipsShown(shownChips, nullptr);
    for (int i = 0; i < chips_.size(); ++i) {
        chips_[i]->setVisible(i < chipShown.size() && chipShown[i]);
        const bool active = isChipActive(current, shownChips[i].path);
        CapsuleButton::Look look;
        look.textSize = 11;
        look.weight = QFont::DemiBold;
        look.monospaced = true;
        look.foreground = active ? QColor(Qt::white) : palette.inkPrimary();
        look.fill = active ? QColor::fromRgbF(0.016f, 0.471f, 0.341f)
                           : (dark ? QColor::fromRgbF(1, 1, 1, 0.07) : QColor::fromRgbF(0, 0, 0, 0.05));
        look.padding = QMargins(9, 4, 9, 5);
        look.language = language;
        chips_[i]->setLook(look);
        // The home's chip says "Home" in the window's language; the others are paths.
        chips_[i]->setText(i == 0 ? ExplorerTexts::homeChip(language) : shownChips[i].label);
        chipPaths_[i] = shownChips[i].path;
    }

    totals_->setFont(AppFonts::font(11.5, QFont::Bold, language));
    setLabelInk(totals_, palette.emerald());
    totals_->setText(totalsText(current, model ? model->currentTotalBytes() : 0,
                                model && model->currentTotalIsLowerBound(), language));
    unreadable_->display(model ? model->currentUnreadableFolders() : 0, language, palette, 11);

    progressSpinner_->setColor(palette.inkSecondary());
    progressText_->setFont(AppFonts::font(12, QFont::DemiBold, language));
    setLabelInk(progressText_, palette.inkSecondary());
    progressText_->setText(ExplorerTexts::calculating(language));
    const QList<ExplorerNode> nodes = model ? model->nodes() : QList<ExplorerNode>();
    QList<QUrl> urls;
    for (const ExplorerNode& node : nodes) urls << node.url;
    // A row the purge would refuse (a kept copy, the program's own data) offers no Trash button.
    QSet<QUrl> refusals = host_.purgeRefusals(urls);
    if (!places) refusals.unite(QSet<QUrl>(urls.cbegin(), urls.cend()));
    list_->setLook(ExplorerRowLook{language, palette, home, host_.trashRootPath(),
                                   places ? places->userFolders : QStringList(), refusals,
                                   !model || model->currentEntriesMovable()});
    showListing(nodes, current, model && model->isScanningFolder(), upShown);

    toolbox_->display(model ? model->maintenanceResult() : std::nullopt, model && model->isRunningMaintenance(),
                      model ? model->launchAgents() : QList<LaunchAgentEntry>(),
                      ExplorerViewLogic::startupHeadingFolders(places ? places->startupFolders : QStringList(),
                                                               model ? model->launchAgents() : QList<LaunchAgentEntry>()),
                      language, palette);
}

void ExplorerWorkspaceView::showListing(const QList<ExplorerNode>& nodes, const QString& root, bool scanning,
                                        bool upShown) {
    if (scanning) {
        // Its ring stands where the first row stood: inset like the rows, clear of the list's scroll bar.
        const QScrollBar* bar = list_->verticalScrollBar();
        progress_->setRingMargins(QMargins(18, 5, 18 + (bar->isVisible() ? bar->width() : 0), 5));
        progress_->setVisible(true);
        // Hiding a focused widget sends the focus on to the window's next control (the sidebar's): the
        // progress row holds it instead, the list's, and Up's when the new folder offers no Up. Focus given
        // to the hidden list meanwhile (after a clean's overlay) goes to it as well.
        progress_->holdFocusFrom(*list_);
        if (!upShown) progress_->holdFocusFrom(*up_);
        list_->setFocusProxy(progress_);
        up_->setVisible(upShown);
        list_->setVisible(false);
        listingShown_ = false;
        return;
    }
    up_->setVisible(upShown);
    const bool arriving = !listingShown_;
    // Where the keyboard was, read before the list lets go of its rows.
    const QModelIndex before = list_->currentIndex();
    const QString previousEntry =
        before.isValid() ? list_->nodeModel()->node(before.row()).url.toLocalFile() : QString();
    if (arriving) {
        listingShown_ = true;
        listFader_->fadeInAgain();
    }
    list_->setFocusProxy(nullptr);
    progress_->handFocusTo(*list_);
    progress_->setVisible(false);
    list_->nodeModel()->setNodes(nodes);
    if (!arriving) return;
    const int landing = landingRow(nodes, root, rowsRoot_, previousEntry, before.row());
    rowsRoot_ = root;
    if (landing < 0) return;
    // A row the keyboard lands on is picked out as one it moved to; otherwise it only waits as the current
    // row, for the keyboard to come back.
    const auto command =
        FocusRing::shows(*list_) ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
    list_->selectionModel()->setCurrentIndex(list_->nodeModel()->index(landing), command);
    // Scrolled to the row it landed on, the listing still starts with a whole row under the chips.
    list_->showWholeRows();
}

void ExplorerWorkspaceView::requestPlaces(const QString& home) {
    if (home.isEmpty() || home == placesRequested_) return;
    placesRequested_ = home;
    whenFinished(this, QtConcurrent::run(&readExplorerPlaces, home),
                 [this, home](const QFuture<ExplorerPlaces>& done) {
                     if (home != placesRequested_) return;
                     places_ = done.result();
                     refresh();
                 });
}

bool ExplorerWorkspaceView::isListingEasing() const { return listFader_->isFading(); }
