#include "workspaces/safe/SafeCardRows.h"

#include <QLinearGradient>
#include <QPainter>

#include "appearance/AppFonts.h"
#include "core/text/DiskFormat.h"
#include "language/WindowTexts.h"

namespace {

// The card's tile: an emerald glow in the top-left corner fading to cobalt in the bottom-right.
QBrush cardTileFill() {
    QColor from = Palette::emeraldGlow();
    from.setAlphaF(0.24f);
    QColor to = Palette::cobaltGlow();
    to.setAlphaF(0.12f);
    QLinearGradient gradient(0, 0, 1, 1);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    return gradient;
}

const SafeCacheRuleCard& cardAt(const QModelIndex& index) {
    return static_cast<const SafeCardRowsModel*>(index.model())->item(index.row());
}

}  // namespace

QString SafeCardRowsModel::rowName(int row) const { return WindowTexts{language()}.localizeCardTitle(item(row).title); }

SafeCardRowDelegate::SafeCardRowDelegate(QObject* parent) : StandardRowDelegate(parent) { lookChanged(); }

void SafeCardRowDelegate::lookChanged() {
    fonts_ = {AppFonts::font(14, QFont::Bold, language()), AppFonts::font(11.5, QFont::Normal, language()),
              AppFonts::font(16, QFont::Black, language()), AppFonts::font(9.5, QFont::DemiBold, language())};
}

BadgePill SafeCardRowDelegate::pill(const SafeCacheRuleCard& card) const { return pill(safeCardRowModel(card)); }

BadgePill SafeCardRowDelegate::pill(const SafeCardRowModel& model) const {
    return BadgePill{SafeCachesTexts::statePillSymbol(model), SafeCachesTexts::statePill(language(), model),
                     model.protectedOptional ? Palette::amberGlow() : Palette::emeraldGlow(), palette().isDark(),
                     false, language()};
}

QString SafeCardRowDelegate::titleText(const SafeCacheRuleCard& card) const {
    return WindowTexts{language()}.localizeCardTitle(card.title);
}

QString SafeCardRowDelegate::sizeText(const SafeCacheRuleCard& card) const {
    return DiskFormat::bytes(safeCardRowModel(card).size);
}

RowPainting::RowParts SafeCardRowDelegate::parts(const SafeCacheRuleCard& card, const SafeCardRowModel& model,
                                                 const BadgePill& pill) const {
    RowPainting::RowParts parts;
    parts.leading = RowPainting::checkBoxSize();
    parts.icon = QSizeF(42, 42);
    parts.nameFont = fonts_.title;
    parts.name = titleText(card);
    parts.tags << badgePillSize(pill);
    parts.detailFont = fonts_.promise;
    parts.sizeFont = fonts_.size;
    parts.sizeText = DiskFormat::bytes(model.size);
    parts.sizeNoteFont = fonts_.unchecked;
    if (model.protectedOptional) parts.sizeNote = SafeCachesTexts::unchecked(language());
    parts.marginY = marginY();
    parts.tagGap = 8;
    return parts;
}

int SafeCardRowDelegate::measureCard(const QModelIndex& first) const {
    SafeCacheRuleCard sample;
    sample.title = QStringLiteral("Sample");
    const SafeCacheRuleCard& card = first.isValid() ? cardAt(first) : sample;
    const SafeCardRowModel model = safeCardRowModel(card);
    return RowPainting::cardHeight(parts(card, model, pill(model)));
}

QColor SafeCardRowDelegate::accent() const { return Palette::emeraldGlow(); }

const SafeCardRowDelegate::LaidCard& SafeCardRowDelegate::laidOut(const QModelIndex& index, const QSizeF& body) const {
    return laidRow<LaidCard>(index.row(), body, [&] {
        const SafeCacheRuleCard& card = cardAt(index);
        const SafeCardRowModel model = safeCardRowModel(card);
        const BadgePill statePill = pill(model);
        LaidCard laid;
        layStandardRow(laid, body, parts(card, model, statePill),
                       WindowTexts{language()}.localizeCardPromise(card.protectionPromise), Qt::ElideRight,
                       {statePill});
        laid.protectedOptional = model.protectedOptional;
        return laid;
    });
}

const StandardRowDelegate::StandardRow& SafeCardRowDelegate::standardRow(const QModelIndex& index,
                                                                         const QSizeF& body) const {
    return laidOut(index, body);
}

void SafeCardRowDelegate::paintContent(QPainter& painter, const QRectF& body, const QModelIndex& index) const {
    const SafeCacheRuleCard& card = cardAt(index);
    const LaidCard& laid = laidOut(index, body.size());
    painter.translate(body.topLeft());
    RowPainting::paintGlowTile(painter, laid.geometry.icon, card.symbolName, Palette::emeraldGlow(),
                               palette().emerald(), cardTileFill());
    paintStandardTexts(painter, laid, palette().inkSecondary(),
                       laid.protectedOptional ? palette().inkSecondary() : palette().inkPrimary());
    painter.translate(-body.topLeft());
}
