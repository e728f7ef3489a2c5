#include "window/HeroOrbitalBentoCockpit.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "appearance/AppFonts.h"
#include "appearance/BadgePillView.h"
#include "appearance/EasedValue.h"
#include "appearance/GlassCard.h"
#include "appearance/LuminousOrbitalRingView.h"
#include "appearance/Opacity.h"
#include "appearance/WrappingRowLayout.h"
#include "core/text/DiskFormat.h"
#include "language/DisplayText.h"
#include "language/WindowTexts.h"
#include "window/PieceCapsuleButton.h"
#include "window/HeroFigures.h"
#include "window/InkLabel.h"
#include "window/StorageCompositionTelemetryPod.h"
#include "window/WindowModel.h"
#include "workspaces/shared/UnreadableFoldersLine.h"

namespace {

const QColor kCleanFrom = QColor::fromRgbF(0.114f, 0.306f, 0.847f);   // #1D4ED8
const QColor kCleanTo = QColor::fromRgbF(0.016f, 0.471f, 0.341f);     // #047857
const QColor kRescanTo = QColor::fromRgbF(0.427f, 0.157f, 0.851f);    // #6D28D9

}  // namespace

HeroOrbitalBentoCockpit::HeroOrbitalBentoCockpit(WindowModel& model, QWidget* parent)
    : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("heroOrbitalBentoCockpit"));
    auto* band = new QHBoxLayout(this);
    // The shell's hero row already keeps the column's side margins.
    band->setContentsMargins(0, 0, 0, 0);
    band->setSpacing(14);

    auto* content = new QWidget;
    auto* cardRow = new QHBoxLayout(content);
    cardRow->setContentsMargins(14, 14, 14, 14);
    cardRow->setSpacing(16);
    selectedCount_ = new EasedValue(0, 350, QEasingCurve::OutCubic, this);
    connect(selectedCount_, &EasedValue::valueChanged, this, &HeroOrbitalBentoCockpit::showSelectedCount);
    ring_ = new LuminousOrbitalRingView(Palette{}, content);
    ring_->setOnTapRescan([this] { model_.startScan(); });
    cardRow->addWidget(ring_);

    auto* column = new QVBoxLayout;
    column->setSpacing(7);
    // The title and the free-space badge, and below the buttons, take a second line in a narrow window
    // rather than cut a size short.
    auto* row1 = new WrappingRowLayout(nullptr, 6, 4);
    title_ = inkLabel(QString(), QFont(), QColor(), content);
    row1->addWidget(title_);
    freeBadge_ = new BadgePillView(QStringLiteral("arrow.up.right.circle.fill"), QString(), Palette::emeraldGlow(),
                                     true, false, content);
    freeBadge_->setObjectName(QStringLiteral("freeSpaceBadge"));
    row1->addWidget(freeBadge_);
    column->addLayout(row1);

    auto* row2 = new QHBoxLayout;
    row2->setSpacing(10);
    selected_ = inkLabel(QString(), QFont(), QColor(), content);
    selected_->setObjectName(QStringLiteral("heroSelectedBytes"));
    note_ = inkLabel(QString(), QFont(), QColor(), content);
    note_->setObjectName(QStringLiteral("heroOtherZonesNote"));
    row2->addWidget(selected_, 0, Qt::AlignBaseline);
    row2->addWidget(note_, 0, Qt::AlignBaseline);
    row2->addStretch(1);
    column->addLayout(row2);

    auto* row3 = buttonRow_ = new WrappingRowLayout(nullptr, 8, 8);
    primary_ = new PieceCapsuleButton(content);
    primary_->setObjectName(QStringLiteral("primaryCleanButton"));
    primary_->setPadding(14, 8.5);
    primary_->setGradient(kCleanFrom, kCleanTo, true);
    connect(primary_, &QAbstractButton::clicked, this, [this] { model_.cleanCurrentWorkspace(); });
    smart_ = new PieceCapsuleButton(content);
    smart_->setObjectName(QStringLiteral("smartCleanAllButton"));
    smart_->setPadding(12, 8.5);
    smart_->setSpacing(4);
    smart_->setGradient(kCleanFrom, kCleanTo, true);
    connect(smart_, &QAbstractButton::clicked, this, [this] { model_.cleanEverything(); });
    rescan_ = new PieceCapsuleButton(content);
    rescan_->setObjectName(QStringLiteral("rescanButton"));
    rescan_->setPadding(13, 8.5);
    connect(rescan_, &QAbstractButton::clicked, this, &HeroOrbitalBentoCockpit::rescan);
    row3->addWidget(primary_);
    row3->addWidget(smart_);
    row3->addWidget(rescan_);
    column->addLayout(row3);
    // The scan's figures leave out the folders it could not read; the line says how many there were.
    unreadable_ = new UnreadableFoldersLine(content);
    column->addWidget(unreadable_);
    cardRow->addLayout(column, 1);
    column_ = column;

    card_ = vantorGlassCard(content, Palette{}, false, Palette::emeraldGlow(), 20, this);
    card_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    band->addWidget(card_, 1);
    pod_ = new StorageCompositionTelemetryPod(model_, this);
    band->addWidget(pod_, 0, Qt::AlignVCenter);

    rescanAction_ = new QAction(this);
    rescanAction_->setObjectName(QStringLiteral("rescanAction"));
    rescanAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    rescanAction_->setShortcutContext(Qt::WindowShortcut);
    connect(rescanAction_, &QAction::triggered, this, &HeroOrbitalBentoCockpit::rescan);
    model_.addWindowAction(rescanAction_);

    model_.follow(WindowConcern::state | WindowConcern::look | WindowConcern::overview | WindowConcern::results |
                      WindowConcern::selection | WindowConcern::scanStatus | WindowConcern::cleaning |
                      WindowConcern::settings,
                  this, [this] { refresh(); });
    refresh();
}

void HeroOrbitalBentoCockpit::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitBreakdown();
}

// The breakdown keeps its two columns while the clean buttons beside the ring still fit on two lines;
// in a narrower window its legend stacks in one column and gives the buttons the room.
void HeroOrbitalBentoCockpit::fitBreakdown() {
    if (!column_ || column_->geometry().width() <= 0) return;
    const int besideColumn = width() - column_->geometry().width() - pod_->width();
    QList<int> buttons;
    for (const PieceCapsuleButton* button : {primary_, smart_, rescan_}) {
        if (!button->isHidden()) buttons << button->sizeHint().width();
    }
    const int room = width() - besideColumn - pod_->widthFor(2);
    const QList<int> lines = wrappedLines(buttons, 8, room);
    const bool twoColumns = lines.isEmpty() || lines.last() <= 1;
    if ((pod_->columns() == 2) != twoColumns || pod_->width() != pod_->widthFor(pod_->columns())) {
        pod_->setColumns(twoColumns ? 2 : 1);
    }
}

namespace {

// Forgets the heights a layout and the layouts inside it worked out for their width.
void forgetHeights(QLayout* layout) {
    layout->invalidate();
    for (int i = 0; QLayoutItem* item = layout->itemAt(i); ++i) {
        if (QLayout* inner = item->layout()) forgetHeights(inner);
    }
}

}  // namespace

// A button shown or hidden, or a line under them, can change how many lines the card's column takes at
// the same width. The layouts keep each height they worked out per width, and a nested row that wraps
// anew reaches the window's column only after it has used the old one: the band kept its old height
// and drew the lines below the buttons over them. So every height from the button row up is forgotten
// and the window asks this band again.
void HeroOrbitalBentoCockpit::refitHeight() {
    forgetHeights(card_->content()->layout());
    for (QWidget* widget : {card_->content(), static_cast<QWidget*>(card_), static_cast<QWidget*>(this)}) {
        widget->updateGeometry();
    }
}

void HeroOrbitalBentoCockpit::showSelectedCount(qreal bytes) {
    selected_->setText(bytes == selectedCount_->target() ? selectedText_ : DiskFormat::bytes(qint64(bytes)));
}

void HeroOrbitalBentoCockpit::rescan() {
    if (model_.isScanning() || model_.isPurging()) return;
    model_.startScan();
}

void HeroOrbitalBentoCockpit::refresh() {
    const Shown next{model_.language(),
                     model_.isDawn(),
                     model_.isScanning(),
                     model_.isPurging(),
                     model_.scanProgress(),
                     model_.currentTabSelectedBytes(),
                     model_.masterSmartCleanBytes(),
                     model_.overview(),
                     model_.primaryActionButtonTitle(),
                     model_.scanUnreadableFolders()};
    // A tick elsewhere that leaves every figure as it was repaints nothing here.
    if (shown_ == next) return;
    shown_ = next;
    const AppLanguage lang = next.language;
    const Palette palette = model_.palette();
    const WindowTexts words{lang};
    const HeroWords hero = HeroWords::of(lang);
    const bool scanning = next.scanning;
    const bool purging = next.purging;
    const qint64 selection = next.selection;
    const qint64 master = next.master;
    const HeroFigures figures = heroFigures(next.overview, selection, master, hero.otherZones);

    card_->setAppearancePalette(palette);
    ring_->setAppearancePalette(palette);
    ring_->setLanguage(lang);
    ring_->setValues({figures.usedRatio, figures.reclaimableRatio, scanning, next.scanProgress,
                      hero.ringScanning, figures.centreText, hero.ringReclaimable});

    title_->setText(words.selectedToReclaimTitle());
    title_->setFont(AppFonts::font(11.5, QFont::DemiBold, lang));
    setInk(title_, palette.inkSecondary());
    freeBadge_->setVisible(figures.freeBadge.has_value());
    if (figures.freeBadge) freeBadge_->setText(*figures.freeBadge);
    freeBadge_->setDark(palette.isDark());
    freeBadge_->setLanguage(lang);

    // The figure counts to its new value; its resting text is the exact one.
    selectedText_ = figures.selectedText;
    selectedCount_->setTarget(double(selection));
    showSelectedCount(selectedCount_->value());
    selected_->setFont(AppFonts::font(28, QFont::Black, lang));
    setInk(selected_, palette.inkPrimary());
    note_->setVisible(figures.otherZonesNote.has_value());
    note_->setText(figures.otherZonesNote.value_or(QString()));
    note_->setFont(AppFonts::font(11.5, QFont::Bold, lang));
    setInk(note_, palette.emerald());

    primary_->setVisible(figures.showPrimary);
    primary_->setEnabled(!purging);
    primary_->setPieces({CapsulePiece::symbol(QStringLiteral("sparkles"), Qt::white, 11.5),
                         CapsulePiece::words(next.primaryTitle, Qt::white, AppFonts::font(12, QFont::Bold, lang))});
    // A narrow window cuts the titles short; the whole title stays at hand.
    primary_->setToolTip(next.primaryTitle);
    smart_->setVisible(figures.showSmart);
    smart_->setPieces({CapsulePiece::symbol(QStringLiteral("bolt.shield.fill"), Qt::white, 11),
                       CapsulePiece::words(hero.smartCleanAll + QStringLiteral(" (") + DiskFormat::shortGB(master) +
                                               QStringLiteral(")"),
                                           Qt::white, AppFonts::font(11.5, QFont::Bold, lang))});
    smart_->setToolTip(smart_->text());

    const bool strong = selection == 0;
    const QColor ink = strong ? QColor(Qt::white) : palette.cobalt();
    if (strong) {
        rescan_->setGradient(kCleanFrom, kRescanTo, false);
    } else {
        rescan_->setGradient(withOpacity(Palette::cobaltGlow(), 0.16), withOpacity(Palette::cobaltGlow(), 0.10),
                             false);
    }
    rescan_->setBorder(withOpacity(palette.cobalt(), 0.45), 1);
    const QString rescanTitle = scanning ? words.scanningNowTitle() : words.rescanHeroTitle();
    const QString shortcut = displayText(QStringLiteral("⌘R"), lang);
    // The shortcut tag stays whatever is selected; only its capsule fades once a clean button leads.
    rescan_->setPieces({CapsulePiece::symbol(QStringLiteral("arrow.triangle.2.circlepath"), ink, 11.5),
                        CapsulePiece::words(rescanTitle, ink, AppFonts::font(11.5, QFont::Bold, lang)),
                        CapsulePiece::tag(shortcut, ink, AppFonts::mono(9.5, lang),
                                          withOpacity(Qt::white, strong ? 0.22 : 0.14), 4.5, 1.5)});
    rescan_->setToolTip(rescanTitle + QStringLiteral(" (") + shortcut + u')');
    const bool canRescan = !scanning && !purging;
    rescan_->setEnabled(canRescan);
    rescanAction_->setEnabled(canRescan);
    unreadable_->display(next.unreadableFolders, lang, palette, 11);
    // Only other buttons, titles, badges or lines can change how many lines the card's column takes.
    const QStringList fit{figures.freeBadge.value_or(QString()), figures.otherZonesNote.value_or(QString()),
                          figures.showPrimary ? next.primaryTitle : QString(),
                          figures.showSmart ? smart_->text() : QString(), rescanTitle,
                          QString::number(next.unreadableFolders), rawValue(lang)};
    if (fit != fitted_) {
        fitted_ = fit;
        fitBreakdown();
        refitHeight();
    }
}
