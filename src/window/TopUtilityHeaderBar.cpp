#include "window/TopUtilityHeaderBar.h"

#include <QApplication>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPainter>

#include "appearance/AppFonts.h"
#include "appearance/CheckBoxLook.h"
#include "appearance/Opacity.h"
#include "window/PieceCapsuleButton.h"
#include "window/HeaderTexts.h"
#include "window/LanguagePopover.h"
#include "window/RestoreHistoryPopover.h"
#include "window/WindowModel.h"

namespace {

const QColor kModeTagBlue = QColor::fromRgbF(0.114f, 0.306f, 0.847f);

// The capsule behind the status dot, text and Cancel button.
class StatusChip : public QWidget {
public:
    explicit StatusChip(QWidget* parent) : QWidget(parent) {}
    QColor fill;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    }
};

}  // namespace

TopUtilityHeaderBar::TopUtilityHeaderBar(WindowModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("topUtilityHeaderBar"));
    auto* row = new QHBoxLayout(this);
    // The shell's header row already keeps the column's side margins.
    row->setContentsMargins(0, 12, 0, 10);
    row->setSpacing(10);

    statusChip_ = new StatusChip(this);
    auto* chipRow = new QHBoxLayout(statusChip_);
    chipRow->setContentsMargins(11, 5, 11, 5);
    chipRow->setSpacing(7);
    status_ = new PieceCapsuleButton(statusChip_);
    status_->setObjectName(QStringLiteral("statusText"));
    status_->setPadding(0, 0);
    status_->setSpacing(7);
    status_->setCursor(Qt::ArrowCursor);
    status_->setFocusPolicy(Qt::NoFocus);
    status_->setProperty("labelOnly", true);  // words, not a control: Tab passes it by
    chipRow->addWidget(status_);
    cancel_ = new PieceCapsuleButton(statusChip_);
    cancel_->setObjectName(QStringLiteral("cancelScanButton"));
    cancel_->setPadding(7, 2);
    chipRow->addWidget(cancel_);
    connect(cancel_, &QAbstractButton::clicked, this, [this] { model_.cancelScan(); });
    row->addWidget(statusChip_);
    row->addStretch(1);

    trash_ = new QCheckBox(this);
    trash_->setObjectName(QStringLiteral("moveToTrashCheckBox"));
    trashLabel_ = new PieceCapsuleButton(this);
    trashLabel_->setPadding(0, 0);
    trashLabel_->setSpacing(4);
    trashLabel_->setFocusPolicy(Qt::NoFocus);
    trashLabel_->setProperty("labelOnly", true);  // the checkbox's words; Tab reaches the checkbox
    auto* trashBox = new QHBoxLayout;
    trashBox->setSpacing(2);
    trashBox->addWidget(trash_);
    trashBox->addWidget(trashLabel_);
    row->addLayout(trashBox);
    connect(trash_, &QCheckBox::toggled, this, [this](bool on) {
        if (model_.moveToTrashByDefault() != on) model_.setMoveToTrashByDefault(on);
        // The box shows what the model keeps, also when it kept the old value.
        shown_.reset();
        refresh();
    });
    connect(trashLabel_, &QAbstractButton::clicked, trash_, &QCheckBox::toggle);

    history_ = new PieceCapsuleButton(this);
    history_->setObjectName(QStringLiteral("restoreHistoryButton"));
    history_->setPadding(10, 5);
    history_->setSpacing(4);
    connect(history_, &QAbstractButton::clicked, this, [this] {
        model_.setPopoverShown(WindowPopover::restoreHistory, !model_.isPopoverShown(WindowPopover::restoreHistory));
    });
    row->addWidget(history_);

    appearance_ = new PieceCapsuleButton(this);
    appearance_->setObjectName(QStringLiteral("appearanceSwitch"));
    appearance_->setPadding(10, 5);
    connect(appearance_, &QAbstractButton::clicked, this, [this] { model_.toggleAppearance(); });
    row->addWidget(appearance_);

    language_ = new PieceCapsuleButton(this);
    language_->setObjectName(QStringLiteral("languageButton"));
    language_->setPadding(11, 5);
    connect(language_, &QAbstractButton::clicked, this, [this] {
        model_.setPopoverShown(WindowPopover::language, !model_.isPopoverShown(WindowPopover::language));
    });
    row->addWidget(language_);

    model_.follow(WindowConcern::state | WindowConcern::look | WindowConcern::scanStatus | WindowConcern::settings |
                      WindowConcern::history,
                  this, [this] { refresh(); });
    refresh();
}

RestoreHistoryPopover* TopUtilityHeaderBar::restorePopover() const { return restorePopover_; }
LanguagePopover* TopUtilityHeaderBar::languagePopover() const { return languagePopover_; }

void TopUtilityHeaderBar::refresh() {
    Shown next{model_.language(),
               model_.languageRaw(),
               model_.isDawn(),
               model_.isScanning(),
               model_.scanProgress(),
               model_.moveToTrashByDefault(),
               model_.recentPurgeRecords(),
               model_.isPopoverShown(WindowPopover::restoreHistory),
               model_.isPopoverShown(WindowPopover::language)};
    if (shown_ == next) return;
    shown_ = std::move(next);
    const AppLanguage lang = shown_->language;
    const bool dawn = shown_->dawn;
    const Palette palette = model_.palette();
    const bool scanning = shown_->scanning;
    const bool trashOn = shown_->trashOn;
    const int records = int(shown_->records.size());

    static_cast<StatusChip*>(statusChip_)->fill = dawn ? withOpacity(Qt::black, 0.04) : withOpacity(Qt::white, 0.05);
    statusChip_->update();
    status_->setPieces(
        {CapsulePiece::dot(scanning ? Palette::amberGlow() : Palette::emeraldGlow(), 7),
         CapsulePiece::words(HeaderTexts::statusText(lang, scanning, shown_->scanProgress),
                             palette.inkSecondary(), AppFonts::font(11.5, QFont::DemiBold, lang))});
    cancel_->setVisible(scanning);
    cancel_->setFill(withOpacity(palette.crimson(), 0.14));
    cancel_->setPieces({CapsulePiece::words(HeaderTexts::cancelTitle(lang), palette.crimson(),
                                            AppFonts::font(10.5, QFont::Bold, lang))});

    {
        const QSignalBlocker block(trash_);
        trash_->setChecked(trashOn);
    }
    trash_->setPalette(CheckBoxLook::colours(palette, QApplication::palette(trash_)));
    trashLabel_->setPieces(
        {CapsulePiece::symbol(trashOn ? QStringLiteral("trash.circle.fill") : QStringLiteral("exclamationmark.triangle.fill"),
                              trashOn ? palette.emerald() : palette.crimson(), 12),
         CapsulePiece::words(HeaderTexts::moveToTrashLabel(lang), trashOn ? palette.inkSecondary() : palette.crimson(),
                             AppFonts::font(11, QFont::DemiBold, lang))});
    trash_->setAccessibleName(HeaderTexts::moveToTrashLabel(lang));
    trash_->setToolTip(HeaderTexts::moveToTrashLabel(lang));

    history_->setFill(dawn ? withOpacity(Qt::black, 0.05) : withOpacity(Qt::white, 0.07));
    history_->setPieces({CapsulePiece::symbol(QStringLiteral("arrow.uturn.backward.circle.fill"),
                                              records > 0 ? palette.emerald() : palette.inkMuted(), 12),
                         CapsulePiece::words(HeaderTexts::historyButtonTitle(lang, records), palette.inkPrimary(),
                                             AppFonts::font(11, QFont::DemiBold, lang))});

    appearance_->setFill(dawn ? withOpacity(Qt::black, 0.06) : withOpacity(Qt::white, 0.09));
    appearance_->setBorder(dawn ? withOpacity(Qt::white, 0.95) : withOpacity(Qt::white, 0.18), 0.8);
    appearance_->setPieces(
        {dawn ? CapsulePiece::symbol(QStringLiteral("sun.max.fill"), palette.amber(), 11)
              : CapsulePiece::symbol(QStringLiteral("sparkles"), palette.emerald(), 11),
         CapsulePiece::words(HeaderTexts::appearanceTitle(lang, dawn), palette.inkPrimary(),
                             AppFonts::font(11, QFont::Bold, lang))});

    language_->setFill(dawn ? withOpacity(Qt::black, 0.06) : withOpacity(Qt::white, 0.09));
    language_->setBorder(withOpacity(palette.cobalt(), 0.45), 0.9);
    language_->setPieces(
        {CapsulePiece::symbol(QStringLiteral("globe"), palette.cobalt(), 11),
         CapsulePiece::tag(HeaderTexts::languageCode(lang), palette.cobalt(), AppFonts::font(9.5, QFont::Black, lang),
                           withOpacity(palette.cobalt(), 0.14), 5, 1.5),
         CapsulePiece::words(HeaderTexts::nativeName(lang), palette.inkPrimary(), AppFonts::font(11, QFont::Bold, lang)),
         CapsulePiece::tag(HeaderTexts::languageModeTag(shown_->languageRaw, lang), Qt::white,
                           AppFonts::font(9, QFont::Black, lang), kModeTagBlue, 5, 1),
         CapsulePiece::symbol(QStringLiteral("chevron.down"), palette.inkSecondary(), 9)});
    language_->setAccessibleName(HeaderTexts::switchLanguageLabel(lang));

    fitStatusChip();
    syncPopovers();
}

// A new status text (the scan's end, another language) changes the chip's width, a new count the
// history button's. Left to the event loop, the chip's own layout and then the header row each take a
// turn of it, so a window looked at in between draws the new text in the old, narrower chip. Both are
// laid out here at once instead (nothing to do when no width changed).
void TopUtilityHeaderBar::fitStatusChip() {
    if (!isVisible()) return;
    statusChip_->layout()->activate();
    layout()->activate();
}

namespace {

// Opens the popover while its flag is set and closes it once the flag is cleared; a closing by the
// system (a click outside) clears the flag.
template <typename Popover>
void syncPopover(Popover*& popover, WindowPopover which, WindowModel& model, QWidget* anchor, QWidget* owner) {
    if (model.isPopoverShown(which)) {
        if (popover) return popover->rebuild();
        popover = new Popover(model, owner);
        QObject::connect(popover, &AnchoredPopover::dismissed, owner,
                         [&model, which] { model.setPopoverShown(which, false); });
        popover->openBelow(anchor);
    } else if (popover) {
        Popover* closing = popover;
        popover = nullptr;
        closing->hide();
        closing->deleteLater();
    }
}

}  // namespace

void TopUtilityHeaderBar::syncPopovers() {
    syncPopover(restorePopover_, WindowPopover::restoreHistory, model_, history_, this);
    syncPopover(languagePopover_, WindowPopover::language, model_, language_, this);
}
