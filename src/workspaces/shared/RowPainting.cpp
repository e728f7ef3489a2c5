#include "workspaces/shared/RowPainting.h"

#include <QApplication>
#include <QCache>
#include <QCheckBox>

#include "appearance/CheckBoxLook.h"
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

// Cards by look, size and device pixel ratio. The cost is in KiB.
QCache<QString, QImage>& cardImages() {
    static QCache<QString, QImage> cache(4 * 1024);
    return cache;
}

QString cardKey(const GlassCardLook& look, const QSizeF& size, qreal radius, qreal dpr, QPainter::RenderHints hints) {
    QString key;
    for (const QColor& colour : {look.fill, look.accentWash.value_or(QColor(Qt::transparent)), look.borderStart,
                                 look.borderEnd, look.shadow.colour}) {
        key += QString::number(colour.rgba64(), 16) + QLatin1Char('/');
    }
    for (qreal value : {qreal(look.accentWash.has_value()), look.borderWidth, look.shadow.radius, look.shadow.offset.x(),
                        look.shadow.offset.y(), look.lift, size.width(), size.height(), radius, dpr, qreal(int(hints))}) {
        key += QString::number(value) + QLatin1Char('/');
    }
    return key;
}

// Paints the card of `look` into an image once and copies it after, when the copy lands on whole pixels
// (so that it matches painting the card there). Returns false when it cannot.
bool paintCardCopy(QPainter& painter, const QRectF& body, const GlassCardLook& look, qreal radius) {
    const QTransform& transform = painter.transform();
    const QPointF at = transform.map(body.topLeft());
    if (transform.type() > QTransform::TxTranslate || at != at.toPoint() || body.size() != body.size().toSize()) {
        return false;
    }
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // Room for the shadow's blur and offset and the lift.
    const qreal reach = std::ceil(1.5 * look.shadow.radius) + std::ceil(std::abs(look.shadow.offset.x())) +
                        std::ceil(std::abs(look.shadow.offset.y())) + std::ceil(std::abs(look.lift)) + 2;
    const QString key = cardKey(look, body.size(), radius, dpr, painter.renderHints());
    QImage* image = cardImages().object(key);
    if (!image) {
        const QSizeF logical = body.size() + QSizeF(2 * reach, 2 * reach);
        auto* made = new QImage((logical * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
        made->setDevicePixelRatio(dpr);
        made->fill(Qt::transparent);
        {
            QPainter card(made);
            card.setRenderHints(painter.renderHints());
            paintGlassCard(card, QRectF(QPointF(reach, reach), body.size()), look, radius);
        }
        const qsizetype kib = std::max<qsizetype>(1, made->sizeInBytes() / 1024);
        if (!cardImages().insert(key, made, kib)) return false;
        image = made;
    }
    painter.drawImage(body.topLeft() - QPointF(reach, reach), *image);
    return true;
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
    // Part way through the hover animation the look changes every frame: painted, not kept.
    const bool settled = hover <= 0 || hover >= 1;
    if (!settled || !paintCardCopy(painter, body, look, radius)) paintGlassCard(painter, body, look, radius);
    // Not the accent: a focused row must not look like the inspected one.
    if (focusRing) FocusRing::paint(painter, body, radius);
    return std::round(look.lift);
}

QSizeF checkBoxSize() { return probe().sizeHint(); }

QRectF checkBoxRect(const QRectF& body, qreal marginY) {
    const QRectF inner = body.adjusted(kMarginX, marginY, -kMarginX, -marginY);
    const QSizeF box = checkBoxSize();
    // Whole pixels from the top, as a box layout places its fixed-height items.
    return QRectF(inner.left(), inner.top() + std::floor((inner.height() - box.height()) / 2), box.width(), box.height());
}

void paintCheckBox(QPainter& painter, const QRectF& box, bool checked, bool enabled, bool hovered,
                   const Palette& palette) {
    QCheckBox& model = probe();
    QStyleOptionButton option;
    option.initFrom(&model);
    option.palette = CheckBoxLook::colours(palette, option.palette);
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
