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

void SafeCardRowsModel::setLanguage(AppLanguage language) {
    if (language == language_) return;
    language_ = language;
    if (rowCount() > 0) emit dataChanged(index(0), index(rowCount() - 1));
}

QString SafeCardRowsModel::rowName(int row) const { return WindowTexts{language_}.localizeCardTitle(item(row).title); }

SafeCardRowDelegate::SafeCardRowDelegate(QObject* parent) : WorkspaceRowDelegate(parent) { lookChanged(); }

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
        const RowPainting::RowParts rowParts = parts(card, model, statePill);
        LaidCard laid;
        laid.geometry = RowPainting::layoutRow(QRectF(QPointF(0, 0), body), rowParts);
        const RowPainting::RowGeometry& g = laid.geometry;
        laid.title = TextLine(rowParts.name, rowParts.nameFont, g.name.width(), Qt::ElideRight);
        if (!g.tags.isEmpty()) laid.pill = PreparedBadgePill(statePill, g.tags[0].size());
        laid.promiseText = WindowTexts{language()}.localizeCardPromise(card.protectionPromise);
        laid.promise = TextLine(laid.promiseText, rowParts.detailFont, g.detail.width(), Qt::ElideRight);
        laid.size = TextLine(rowParts.sizeText, rowParts.sizeFont);
        laid.unchecked = TextLine(rowParts.sizeNote, rowParts.sizeNoteFont);
        laid.protectedOptional = model.protectedOptional;
        return laid;
    });
}

QString SafeCardRowDelegate::cutTextAt(const QRect& cell, const QModelIndex& index, const QPoint& point) const {
    const QRectF body = RowPainting::cardBody(cell, cardHeight());
    const LaidCard& laid = laidOut(index, body.size());
    const RowPainting::RowGeometry& g = laid.geometry;
    const QPointF at = point - body.topLeft();
    const QString title = titleText(cardAt(index));
    if (g.name.contains(at) && RowPainting::isCut(fonts_.title, title, g.name.width())) return title;
    if (g.detail.contains(at) && RowPainting::isCut(fonts_.promise, laid.promiseText, g.detail.width())) {
        return laid.promiseText;
    }
    return {};
}

void SafeCardRowDelegate::paintContent(QPainter& painter, const QRectF& body, const QModelIndex& index) const {
    const SafeCacheRuleCard& card = cardAt(index);
    const LaidCard& laid = laidOut(index, body.size());
    const RowPainting::RowGeometry& g = laid.geometry;
    painter.translate(body.topLeft());
    RowPainting::paintGlowTile(painter, g.icon, card.symbolName, Palette::emeraldGlow(), palette().emerald(),
                               cardTileFill());
    laid.title.paint(painter, g.name, palette().inkPrimary());
    // The count on the pill stays whole; the title gives way and is cut with an ellipsis.
    if (!g.tags.isEmpty() && g.tags[0].width() > 0) laid.pill.paint(painter, g.tags[0].topLeft());
    laid.promise.paint(painter, g.detail, palette().inkSecondary());
    laid.size.paint(painter, g.size, laid.protectedOptional ? palette().inkSecondary() : palette().inkPrimary(),
                    Qt::AlignRight);
    laid.unchecked.paint(painter, g.sizeNote, palette().inkMuted(), Qt::AlignRight);
    painter.translate(-body.topLeft());
}
