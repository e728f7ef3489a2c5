#include "window/LanguagePopover.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "appearance/AppFonts.h"
#include "appearance/Opacity.h"
#include "appearance/SymbolIcon.h"
#include "window/WindowModel.h"
#include "window/PieceCapsuleButton.h"
#include "window/HeaderTexts.h"
#include "window/InkLabel.h"
#include "window/LanguageCellLayout.h"
#include "window/LanguageChoice.h"

namespace {

const QColor kSelectionBlue = QColor::fromRgbF(0.114f, 0.306f, 0.847f);

// One language of the grid: its code on a small square, its own name over the regions it serves, and
// a check while it is the chosen language.
class LanguageCell : public QAbstractButton {
public:
    LanguageCell(AppLanguage language, bool selected, const Palette& palette, QWidget* parent)
        : QAbstractButton(parent), language_(language), selected_(selected), palette_(palette) {
        setCursor(Qt::PointingHandCursor);
        setText(HeaderTexts::nativeName(language));
        setObjectName(QStringLiteral("languageCell-") + rawValue(language));
        setMinimumHeight(44);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    bool isSelectedCell() const { return selected_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF body(rect());
        p.setPen(Qt::NoPen);
        p.setBrush(selected_ ? kSelectionBlue : withOpacity(palette_.inkPrimary(), 0.05));
        p.drawRoundedRect(body, 10, 10);
        const LanguageCellLayout layout = LanguageCellLayout::of(body.size(), language_, selected_);
        p.setBrush(selected_ ? withOpacity(Qt::white, 0.22) : withOpacity(palette_.cobalt(), 0.14));
        p.drawRoundedRect(layout.badge, 8, 8);
        QFont code = AppFonts::font(11, QFont::Black, language_);
        p.setFont(code);
        p.setPen(selected_ ? QColor(Qt::white) : palette_.cobalt());
        p.drawText(layout.badge, Qt::AlignCenter, HeaderTexts::languageCode(language_));
        const QFont nameFont = AppFonts::font(12, QFont::Bold, language_);
        const QFont regionFont = AppFonts::font(9.5, QFont::Normal, language_);
        p.setFont(nameFont);
        p.setPen(selected_ ? QColor(Qt::white) : palette_.inkPrimary());
        p.drawText(layout.name, Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetricsF(nameFont).elidedText(HeaderTexts::nativeName(language_), Qt::ElideRight,
                                                      layout.name.width()));
        p.setFont(regionFont);
        p.setPen(selected_ ? withOpacity(Qt::white, 0.85) : palette_.inkSecondary());
        p.drawText(layout.region, Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetricsF(regionFont).elidedText(LanguageChoice::regionLine(language_), Qt::ElideRight,
                                                        layout.region.width()));
        if (selected_) {
            SymbolIcon::paint(p, layout.check, QStringLiteral("checkmark.circle.fill"), Qt::white, 12);
        }
    }

private:
    AppLanguage language_;
    bool selected_;
    Palette palette_;
};

}  // namespace

LanguagePopover::LanguagePopover(WindowModel& model, QWidget* parent) : AnchoredPopover(400, parent), model_(model) {
    setObjectName(QStringLiteral("languagePopover"));
    rebuild();
}

void LanguagePopover::choose(const QString& languageRaw) {
    model_.chooseLanguage(languageRaw);
    model_.setPopoverShown(WindowPopover::language, false);
    hide();
}

void LanguagePopover::rebuild() {
    const Palette palette = model_.palette();
    setAppearancePalette(palette);
    const QString raw = model_.languageRaw();
    const AppLanguage lang = model_.language();
    const bool follows = LanguageChoice::followsSystem(raw);

    // The old content may hold the button whose click led here, so it goes once that click is over.
    if (content_) {
        content_->hide();
        content_->deleteLater();
    }
    content_ = new QWidget(this);
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);

    auto* header = new QHBoxLayout;
    header->setSpacing(6);
    auto* globe = new QLabel(content_);
    globe->setPixmap(SymbolIcon::icon(QStringLiteral("globe.americas.fill"), palette.cobalt(), 15).pixmap(22, 22));
    header->addWidget(globe);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(1);
    auto* title = inkLabel(LanguageChoice::title(lang), AppFonts::font(13, QFont::Bold, lang), palette.inkPrimary(), content_);
    auto* subtitle =
        inkLabel(LanguageChoice::subtitle(lang), AppFonts::font(10.5, QFont::Normal, lang), palette.inkSecondary(), content_);
    titles->addWidget(title);
    titles->addWidget(subtitle);
    header->addLayout(titles);
    header->addStretch(1);
    column->addLayout(header);

    QFrame* divider = hairlineDivider(palette.hairlineBorder(), content_);
    column->addWidget(divider);

    auto* followRow = new PieceCapsuleButton(content_);
    followRow->setObjectName(QStringLiteral("followSystemRow"));
    followRow->setCornerRadius(10);
    followRow->setPadding(10, 8);
    followRow->setSpacing(8);
    followRow->setFill(follows ? kSelectionBlue : withOpacity(palette.inkPrimary(), 0.05));
    followRow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QList<CapsulePiece> pieces{
        CapsulePiece::symbol(QStringLiteral("laptopcomputer"), follows ? QColor(Qt::white) : palette.cobalt(), 14),
        CapsulePiece::words(LanguageChoice::followSystemText(lang, systemDefaultLanguage()),
                            follows ? QColor(Qt::white) : palette.inkPrimary(), AppFonts::font(12, QFont::Bold, lang)),
        CapsulePiece::gap()};
    if (follows) pieces << CapsulePiece::symbol(QStringLiteral("checkmark.circle.fill"), Qt::white, 12);
    followRow->setPieces(pieces);
    connect(followRow, &QAbstractButton::clicked, this, [this] { choose(QStringLiteral("system")); });
    column->addWidget(followRow);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    int index = 0;
    for (AppLanguage cellLanguage : allAppLanguages()) {
        auto* cell = new LanguageCell(cellLanguage, LanguageChoice::isCellSelected(raw, cellLanguage, lang), palette,
                                      content_);
        const QString cellRaw = rawValue(cellLanguage);
        connect(cell, &QAbstractButton::clicked, this, [this, cellRaw] { choose(cellRaw); });
        grid->addWidget(cell, index / 2, index % 2);
        ++index;
    }
    column->addLayout(grid);
    content_->setFixedWidth(400 - 28);
    this->column()->addWidget(content_);
    adjustSize();
}
