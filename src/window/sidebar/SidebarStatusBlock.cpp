#include "window/sidebar/SidebarStatusBlock.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "appearance/AppFonts.h"
#include "appearance/GlassCard.h"
#include "appearance/SymbolIcon.h"
#include "window/WindowModel.h"
#include "window/access/AccessStatusRow.h"
#include "window/sidebar/SidebarPieces.h"
#include "window/sidebar/SidebarTexts.h"
#include "window/sidebar/UsageBar.h"
#include "workspaces/shared/UnreadableFoldersLine.h"

namespace {

QPushButton* linkButton(QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

void styleLink(QPushButton* button, const QFont& font, const QColor& colour) {
    if (button->font() != font) button->setFont(font);
    const QString sheet =
        QStringLiteral("QPushButton{color:%1;border:none;background:transparent;padding:0}").arg(colour.name());
    // A new style sheet is parsed and polished again, also when it is the same text.
    if (button->styleSheet() != sheet) button->setStyleSheet(sheet);
}

}  // namespace

SidebarStatusBlock::SidebarStatusBlock(WindowModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Full Disk Access invitation.
    fullDiskAccess_ = new RoundedPanel;
    fullDiskAccess_->setClickable(true);
    auto* fdaRow = new QHBoxLayout(fullDiskAccess_);
    fdaRow->setContentsMargins(10, 8, 10, 8);
    fdaRow->setSpacing(7);
    fdaIcon_ = new QLabel(fullDiskAccess_);
    auto* fdaTexts = new QVBoxLayout;
    fdaTexts->setSpacing(1);
    fdaTitle_ = plainLabel(fullDiskAccess_);
    fdaSubtitle_ = plainLabel(fullDiskAccess_);
    fdaTexts->addWidget(fdaTitle_);
    fdaTexts->addWidget(fdaSubtitle_);
    fdaArrow_ = new QLabel(fullDiskAccess_);
    fdaRow->addWidget(fdaIcon_);
    fdaRow->addLayout(fdaTexts, 1);
    fdaRow->addSpacing(2);
    fdaRow->addWidget(fdaArrow_);
    // Each row sits in a box that carries its margins, so a hidden row takes no room at all.
    fdaBox_ = new QWidget(this);
    auto* fdaWrap = new QVBoxLayout(fdaBox_);
    fdaWrap->setContentsMargins(12, 0, 12, 8);
    fdaWrap->addWidget(fullDiskAccess_);
    column->addWidget(fdaBox_);
    connect(fullDiskAccess_, &RoundedPanel::clicked, this, [this] { model_.openFullDiskAccessSettings(); });

    // Grants row (sandbox only).
    accessRow_ = new AccessStatusRow(model_);
    accessBox_ = new QWidget(this);
    auto* accessWrap = new QVBoxLayout(accessBox_);
    accessWrap->setContentsMargins(12, 0, 12, 8);
    accessWrap->addWidget(accessRow_);
    column->addWidget(accessBox_);

    // Volume gauge card.
    auto* gaugeContent = new QWidget;
    auto* gauge = new QVBoxLayout(gaugeContent);
    gauge->setContentsMargins(12, 12, 12, 12);
    gauge->setSpacing(7);
    auto* header = new QHBoxLayout;
    header->setSpacing(5);
    driveIcon_ = new QLabel(gaugeContent);
    volumeName_ = plainLabel(gaugeContent);
    free_ = plainLabel(gaugeContent);
    header->addWidget(driveIcon_);
    header->addWidget(volumeName_, 1);
    header->addWidget(free_);
    gauge->addLayout(header);
    bar_ = new UsageBar(gaugeContent);
    gauge->addWidget(bar_);
    auto* figures = new QHBoxLayout;
    figure_ = plainLabel(gaugeContent);
    rescan_ = linkButton(gaugeContent);
    figures->addWidget(figure_, 1);
    figures->addWidget(rescan_);
    gauge->addLayout(figures);
    trashDivider_ = new QFrame(gaugeContent);
    trashDivider_->setFixedHeight(1);
    trashDivider_->setAutoFillBackground(true);
    gauge->addWidget(trashDivider_);
    trashRow_ = new QWidget(gaugeContent);
    auto* trashRow = new QHBoxLayout(trashRow_);
    trashRow->setContentsMargins(0, 0, 0, 0);
    trashRow->setSpacing(5);
    trashIcon_ = new QLabel(trashRow_);
    trash_ = plainLabel(trashRow_);
    emptyTrash_ = linkButton(trashRow_);
    trashRow->addWidget(trashIcon_);
    trashRow->addWidget(trash_, 1);
    trashRow->addWidget(emptyTrash_);
    gauge->addWidget(trashRow_);
    // The Trash figure leaves out what it could not read, and says so (also when it reads 0).
    unreadable_ = new UnreadableFoldersLine(gaugeContent);
    gauge->addWidget(unreadable_);
    gauge_ = vantorGlassCard(gaugeContent, Palette{}, false, Palette::cobaltGlow(), 14, this);
    auto* gaugeWrap = new QVBoxLayout;
    gaugeWrap->setContentsMargins(12 - GlassCard::shadowMargins().left(), 0, 12 - GlassCard::shadowMargins().right(),
                                  14 - GlassCard::shadowMargins().bottom());
    gaugeWrap->addWidget(gauge_);
    column->addLayout(gaugeWrap);

    connect(rescan_, &QPushButton::clicked, this, [this] { model_.startScan(); });
    // Only asks: the window shows its confirmation, and nothing is removed before the user confirms.
    connect(emptyTrash_, &QPushButton::clicked, this,
            [this] { model_.askToEmptyTrash(); });
    refresh();
}

qreal SidebarStatusBlock::usageFill() const { return bar_->fillWidth(); }

void SidebarStatusBlock::refresh() {
    const Shown next{model_.language(), model_.isDawn(), model_.access(), model_.overview(), model_.sessionFreedBytes()};
    if (shown_ == next) return;
    shown_ = next;
    const AppLanguage language = next.language;
    const Palette palette = model_.palette();
    const WindowAccess& access = next.access;

    fdaBox_->setVisible(access.known && showsFullDiskAccessRow(access.sandboxed, access.fullDiskAccess));
    fullDiskAccess_->setLook(withAlpha(Palette::amberGlow(), palette.isDark() ? 0.12 : 0.09),
                             withAlpha(palette.amber(), 0.35), 0.9, 12);
    setSymbol(fdaIcon_, QStringLiteral("externaldrive.badge.checkmark"), palette.amber(), 12);
    setSymbol(fdaArrow_, QStringLiteral("arrow.up.forward.square"), palette.amber(), 11);
    styleLabel(fdaTitle_, AppFonts::font(11, QFont::Bold, language), palette.inkPrimary());
    fdaTitle_->setText(fullDiskAccessTitle(language));
    styleLabel(fdaSubtitle_, AppFonts::font(9.5, QFont::Normal, language), palette.inkSecondary());
    fdaSubtitle_->setText(fullDiskAccessSubtitle(language));

    accessBox_->setVisible(access.known && showsAccessStatusRow(access.sandboxed, access.homeGranted));
    if (accessBox_->isVisibleTo(this)) accessRow_->refresh();

    const DiskOverview& overview = next.overview;
    gauge_->setAppearancePalette(palette);
    setSymbol(driveIcon_, QStringLiteral("internaldrive.fill"), palette.inkPrimary(), 11);
    styleLabel(volumeName_, AppFonts::font(11, QFont::DemiBold, language), palette.inkPrimary());
    volumeName_->setText(volumeTitle(overview.volumeName, language));
    styleLabel(free_, AppFonts::font(11, QFont::Bold, language), palette.emerald());
    free_->setText(freeSpaceText(language, overview.totalBytes, overview.availableBytes));
    bar_->setTrack(palette.isDark() ? QColor(255, 255, 255, 26) : QColor(0, 0, 0, 18));
    bar_->setVolume(overview);

    const GaugeFigure figure = gaugeFigure(language, next.freed, overview.totalBytes);
    styleLabel(figure_, AppFonts::font(10, figure.isFreed ? QFont::Bold : QFont::Normal, language),
               figure.isFreed ? palette.emerald() : palette.inkMuted());
    figure_->setText(figure.text);
    styleLink(rescan_, AppFonts::font(10, QFont::Bold, language), palette.cobalt());
    rescan_->setIcon(SymbolIcon::icon(QStringLiteral("arrow.triangle.2.circlepath"), palette.cobalt(), 9.5));
    rescan_->setText(deepRescanTitle(language));

    const bool trashShown = showsTrashLine(overview.trashBytes);
    trashDivider_->setVisible(trashShown);
    trashRow_->setVisible(trashShown);
    QPalette dividerPalette = trashDivider_->palette();
    dividerPalette.setColor(QPalette::Window, withAlpha(palette.hairlineBorder(), 0.35));
    trashDivider_->setPalette(dividerPalette);
    setSymbol(trashIcon_, QStringLiteral("trash"), palette.inkSecondary(), 10);
    styleLabel(trash_, AppFonts::font(10, QFont::Normal, language), palette.inkSecondary());
    trash_->setText(trashLineText(language, overview.trashBytes));
    styleLink(emptyTrash_, AppFonts::font(10, QFont::DemiBold, language), palette.crimson());
    emptyTrash_->setText(emptyTrashButtonTitle(language));
    unreadable_->display(overview.unreadableFolders, language, palette, 10);
}
