#include "workspaces/shared/RowPainting.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QStyleOptionButton>
#include <cmath>

#include "appearance/FocusRing.h"
#include "appearance/GlassCard.h"
#include "appearance/GlassCardLook.h"
#include "appearance/SymbolIcon.h"

namespace RowPainting {

namespace {

constexpr qreal kMarginX = 15;
constexpr qreal kColumnGap = 14;
constexpr qreal kLineGap = 4;
constexpr qreal kNoteGap = 2;

// A checkbox that is never shown: the style measures and draws the rows' boxes as it would draw it.
// It lives as long as the application's widgets (a QPointer notices when they go).
QCheckBox& probe() {
    static QPointer<QCheckBox> box;
    if (!box) {
        box = new QCheckBox;
        box->setAttribute(Qt::WA_DontShowOnScreen);
    }
    return *box;
}

}  // namespace

QRectF cardBody(const QRect& cell, int cardHeight) {
    const QRectF card(cell.left(), cell.top(), cell.width(), cardHeight);
    return card.marginsRemoved(QMarginsF(GlassCard::shadowMargins()));
}

qreal paintCard(QPainter& painter, const QRectF& body, const Palette& palette, bool inspected, qreal hover,
                const QColor& accent, qreal radius, bool focusRing) {
    const GlassCardLook resting = glassCardLook(palette, inspected, false, accent);
    const GlassCardLook look =
        hover <= 0 ? resting : blendedGlassCardLook(resting, glassCardLook(palette, inspected, true, accent), hover);
    paintGlassCard(painter, body, look, radius);
    // Not the accent: a focused row must not look like the inspected one.
    if (focusRing) FocusRing::paint(painter, body, radius);
    return std::round(look.lift);
}

QSizeF checkBoxSize() { return probe().sizeHint(); }

void paintCheckBox(QPainter& painter, const QRectF& box, bool checked, bool enabled, bool hovered) {
    QCheckBox& model = probe();
    QStyleOptionButton option;
    option.initFrom(&model);
    option.rect = box.toRect();
    option.state = QStyle::State_Active | (checked ? QStyle::State_On : QStyle::State_Off);
    if (enabled) option.state |= QStyle::State_Enabled;
    if (enabled && hovered) option.state |= QStyle::State_MouseOver;
    if (!enabled) option.palette.setCurrentColorGroup(QPalette::Disabled);
    model.style()->drawControl(QStyle::CE_CheckBox, &option, &painter, &model);
}

qreal lineHeight(const QFont& font) { return std::ceil(QFontMetricsF(font).height()); }

qreal textWidth(const QFont& font, const QString& text) {
    return std::ceil(QFontMetricsF(font).horizontalAdvance(text));
}

bool isCut(const QFont& font, const QString& text, qreal width) { return textWidth(font, text) > std::ceil(width); }

bool paintLine(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font, const QColor& colour,
               Qt::TextElideMode mode, Qt::Alignment alignment) {
    const QFontMetricsF metrics(font);
    QString flat = text;
    flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString shown = metrics.elidedText(flat, mode, rect.width());
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(rect, int((alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter), shown);
    return shown != flat;
}

int cardHeight(const RowParts& parts) {
    const qreal nameLine = [&] {
        qreal height = lineHeight(parts.nameFont);
        for (const QSizeF& tag : parts.tags) height = std::max(height, tag.height());
        return height;
    }();
    const qreal column = nameLine + kLineGap + lineHeight(parts.detailFont);
    qreal size = QFontMetrics(parts.sizeFont).height();
    if (!parts.sizeNote.isEmpty()) size += kNoteGap + QFontMetrics(parts.sizeNoteFont).height();
    const qreal content = std::max({parts.leading.height(), parts.icon.height(), column, size});
    const QMargins shadow = GlassCard::shadowMargins();
    return int(std::ceil(content + 2 * parts.marginY)) + shadow.top() + shadow.bottom();
}

RowGeometry layoutRow(const QRectF& body, const RowParts& parts) {
    RowGeometry g;
    const QRectF inner = body.adjusted(kMarginX, parts.marginY, -kMarginX, -parts.marginY);
    // Whole pixels from the top, as a box layout places its fixed-height items.
    const auto centredTop = [&](qreal height) { return inner.top() + std::floor((inner.height() - height) / 2); };
    qreal left = inner.left();
    g.checkBox = QRectF(left, centredTop(parts.leading.height()), parts.leading.width(), parts.leading.height());
    left = g.checkBox.right() + kColumnGap;
    g.icon = QRectF(left, centredTop(parts.icon.height()), parts.icon.width(), parts.icon.height());
    left = g.icon.right() + kColumnGap;

    const bool noted = !parts.sizeNote.isEmpty();
    const qreal sizeWidth = std::max(textWidth(parts.sizeFont, parts.sizeText),
                                     noted ? textWidth(parts.sizeNoteFont, parts.sizeNote) : 0.0);
    g.size = QRectF(inner.right() - sizeWidth, inner.top(), sizeWidth, inner.height());
    if (noted) {
        // The size keeps its line's height at the top; the note takes the rest and centres its line in it.
        const qreal sizeHeight = QFontMetrics(parts.sizeFont).height();
        g.size.setHeight(sizeHeight);
        g.sizeNote = QRectF(g.size.left(), g.size.bottom() + kNoteGap, sizeWidth,
                            std::max<qreal>(0, inner.bottom() - g.size.bottom() - kNoteGap));
    }
    const qreal columnRight = g.size.left() - kColumnGap;
    const qreal columnWidth = std::max<qreal>(0, columnRight - left);

    const qreal nameHeight = lineHeight(parts.nameFont);
    qreal lineHeightWithTags = nameHeight;
    qreal tagsWidth = 0;
    for (const QSizeF& tag : parts.tags) {
        lineHeightWithTags = std::max(lineHeightWithTags, tag.height());
        tagsWidth += parts.tagGap + tag.width();
    }
    const qreal detailHeight = lineHeight(parts.detailFont);
    // A column of two fixed lines spreads what is left of the height evenly above, between and below them.
    const qreal spare = std::max<qreal>(0, inner.height() - (lineHeightWithTags + kLineGap + detailHeight));
    const qreal share = std::floor(spare / 3);
    const qreal lineTop = inner.top() + share;

    const qreal nameWidth = std::max<qreal>(0, std::min(textWidth(parts.nameFont, parts.name), columnWidth - tagsWidth));
    // Whole pixels within the line too, as the line's box layout centres its items.
    const auto inLine = [&](qreal height) { return lineTop + std::floor((lineHeightWithTags - height) / 2); };
    g.name = QRectF(left, inLine(nameHeight), nameWidth, nameHeight);
    qreal tagLeft = g.name.right();
    for (const QSizeF& tag : parts.tags) {
        tagLeft += parts.tagGap;
        // A tag gives way only when the column has no room left for it.
        const qreal width = std::max<qreal>(0, std::min(tag.width(), columnRight - tagLeft));
        g.tags << QRectF(tagLeft, inLine(tag.height()), width, tag.height());
        tagLeft += width;
    }
    g.detail = QRectF(left, lineTop + lineHeightWithTags + kLineGap + share, columnWidth, detailHeight);
    return g;
}

void paintIcon(QPainter& painter, const QRectF& rect, const QPixmap& pixmap) {
    if (pixmap.isNull()) return;
    painter.drawPixmap(rect, pixmap, QRectF(pixmap.rect()));
}

void paintGlowTile(QPainter& painter, const QRectF& rect, const QString& symbol, const QColor& glow,
                   const QColor& symbolColour, const QBrush& fill) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QBrush brush = fill;
    if (brush.style() == Qt::NoBrush) {
        QColor wash = glow;
        wash.setAlphaF(0.18f);
        brush = wash;
    }
    QPainterPath tile;
    const qreal radius = rect.width() * 11.0 / 42.0;
    tile.addRoundedRect(rect, radius, radius);
    // A gradient in object coordinates spans the tile wherever it lies.
    painter.fillPath(tile, brush);
    const qreal extent = SymbolIcon::extent(17);
    SymbolIcon::paint(painter,
                      QRectF(rect.left() + (rect.width() - extent) / 2, rect.top() + (rect.height() - extent) / 2,
                             extent, extent),
                      symbol, symbolColour, 17);
    painter.restore();
}

}  // namespace RowPainting
