#include "appearance/BadgePillView.h"

#include <QFontMetricsF>
#include <cmath>

#include "appearance/AccessibleTint.h"
#include "appearance/AppFonts.h"
#include "appearance/SymbolIcon.h"

namespace {

constexpr qreal iconSize = 9.5;
constexpr qreal textSize = 10.5;
constexpr qreal spacing = 4;
constexpr qreal paddingX = 8;
constexpr qreal paddingY = 3.5;
constexpr qreal borderWidth = 0.8;

QFont textFont(const BadgePill& pill) { return AppFonts::font(textSize, QFont::DemiBold, pill.language); }

qreal contentHeight(const QFontMetricsF& metrics) {
    return std::max(metrics.ascent() + metrics.descent(), SymbolIcon::extent(iconSize));
}

}  // namespace

QSizeF badgePillSize(const BadgePill& pill) {
    const QFontMetricsF metrics(textFont(pill));
    const qreal width = SymbolIcon::extent(iconSize) + spacing + metrics.horizontalAdvance(pill.text);
    return {std::ceil(width + 2 * paddingX), std::ceil(contentHeight(metrics) + 2 * paddingY)};
}

void paintBadgePill(QPainter& painter, const QRectF& rect, const BadgePill& pill) {
    PreparedBadgePill(pill, rect.size()).paint(painter, rect.topLeft());
}

PreparedBadgePill::PreparedBadgePill(const BadgePill& pill, const QSizeF& size)
    : colours_(badgePillColours(pill.tint, pill.isDark, pill.prominent)) {
    const QFont font = textFont(pill);
    const QFontMetricsF metrics(font);
    const qreal height = std::min(size.height(), std::ceil(contentHeight(metrics) + 2 * paddingY));
    capsule_ = QRectF(0, size.height() / 2 - height / 2, size.width(), height);
    const QRectF content = capsule_.adjusted(paddingX, paddingY, -paddingX, -paddingY);
    const qreal iconExtent = SymbolIcon::extent(iconSize);
    const qreal textRoom = std::max<qreal>(0, content.width() - iconExtent - spacing);
    text_ = TextLine(pill.text, font, textRoom, Qt::ElideRight);
    const qreal rowWidth = iconExtent + spacing + metrics.horizontalAdvance(text_.shown());
    const qreal left = content.left() + std::max<qreal>(0, (content.width() - rowWidth) / 2);
    symbolBox_ = QRectF(left, content.center().y() - iconExtent / 2, iconExtent, iconExtent);
    symbol_ = SymbolGlyph(pill.icon, iconSize);
    textBox_ = QRectF(left + iconExtent + spacing, content.top(), textRoom, content.height());
}

void PreparedBadgePill::paint(QPainter& painter, const QPointF& topLeft) const {
    const QRectF capsule = capsule_.translated(topLeft);
    const qreal radius = capsule.height() / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours_.fill);
    painter.drawRoundedRect(capsule, radius, radius);
    const qreal half = borderWidth / 2;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colours_.border, borderWidth));
    painter.drawRoundedRect(capsule.adjusted(half, half, -half, -half), radius - half, radius - half);
    symbol_.paint(painter, symbolBox_.translated(topLeft), colours_.foreground);
    text_.paint(painter, textBox_.translated(topLeft), colours_.foreground);
    painter.restore();
}

BadgePillView::BadgePillView(const QString& icon, const QString& text, const QColor& tint, bool isDark,
                                 bool prominent, QWidget* parent)
    : QWidget(parent), pill_{icon, text, tint, isDark, prominent, AppLanguage::en} {
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

void BadgePillView::setPill(const BadgePill& pill) {
    if (pill_ == pill) return;
    const bool resized = pill.text != pill_.text || pill.language != pill_.language;
    pill_ = pill;
    if (resized) updateGeometry();
    update();
}

void BadgePillView::setText(const QString& text) {
    BadgePill next = pill_;
    next.text = text;
    setPill(next);
}

void BadgePillView::setTint(const QColor& tint) {
    BadgePill next = pill_;
    next.tint = tint;
    setPill(next);
}

void BadgePillView::setDark(bool isDark) {
    BadgePill next = pill_;
    next.isDark = isDark;
    setPill(next);
}

void BadgePillView::setLanguage(AppLanguage language) {
    BadgePill next = pill_;
    next.language = language;
    setPill(next);
}

QSize BadgePillView::sizeHint() const { return badgePillSize(pill_).toSize(); }

QSize BadgePillView::minimumSizeHint() const {
    const QSize full = sizeHint();
    return {static_cast<int>(std::ceil(SymbolIcon::extent(iconSize) + 2 * paddingX)), full.height()};
}

void BadgePillView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintBadgePill(painter, QRectF(rect()), pill_);
}
