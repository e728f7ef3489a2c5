#include "window/sidebar/SidebarPieces.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "appearance/FocusRing.h"
#include "appearance/SymbolIcon.h"

void styleLabel(QLabel* label, const QFont& font, const QColor& colour) {
    // The sidebar restyles on every change of the selection: a label whose look stays is left alone.
    if (label->font() == font && label->palette().color(QPalette::WindowText) == colour &&
        label->palette().color(QPalette::Text) == colour) {
        return;
    }
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    label->setPalette(palette);
}

QLabel* plainLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void setSymbol(QLabel* label, const QString& symbolName, const QColor& colour, qreal size) {
    const QString drawn = QStringLiteral("%1/%2/%3").arg(symbolName).arg(colour.rgba()).arg(size);
    if (label->property("symbolDrawn").toString() == drawn) return;
    label->setProperty("symbolDrawn", drawn);
    const int extent = qRound(SymbolIcon::extent(size));
    label->setPixmap(SymbolIcon::icon(symbolName, colour, size).pixmap(extent, extent));
    label->setFixedSize(extent, extent);
}

QColor withAlpha(QColor colour, qreal alpha) {
    colour.setAlphaF(colour.alphaF() * alpha);
    return colour;
}

RoundedPanel::RoundedPanel(QWidget* parent) : QFrame(parent) {}

void RoundedPanel::setLook(const QColor& fill, const QColor& border, qreal borderWidth, qreal radius) {
    fill_ = fill;
    border_ = border;
    borderWidth_ = borderWidth;
    radius_ = radius;
    update();
}

void RoundedPanel::setClickable(bool clickable) {
    clickable_ = clickable;
    setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setFocusPolicy(clickable ? Qt::TabFocus : Qt::NoFocus);
}

void RoundedPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal inset = borderWidth_ / 2;
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    painter.setPen(borderWidth_ > 0 ? QPen(border_, borderWidth_) : Qt::NoPen);
    painter.setBrush(fill_);
    painter.drawRoundedRect(box, radius_, radius_);
    if (showsFocusRing()) FocusRing::paint(painter, QRectF(rect()), radius_);
}

bool RoundedPanel::showsFocusRing() const { return clickable_ && FocusRing::shows(*this); }

void RoundedPanel::focusInEvent(QFocusEvent* event) {
    FocusRing::follow(*this, *event);
    QFrame::focusInEvent(event);
    update();
}

void RoundedPanel::focusOutEvent(QFocusEvent* event) {
    FocusRing::follow(*this, *event);
    QFrame::focusOutEvent(event);
    update();
}

void RoundedPanel::mousePressEvent(QMouseEvent* event) {
    pressed_ = clickable_ && event->button() == Qt::LeftButton;
    if (!pressed_) QFrame::mousePressEvent(event);
}

void RoundedPanel::keyPressEvent(QKeyEvent* event) {
    const bool press = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
    if (!clickable_ || !press || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return QFrame::keyPressEvent(event);
    }
    event->accept();
    emit clicked();
}

void RoundedPanel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) emit clicked();
}

QPixmap appIconPixmap(qreal side, qreal radius, qreal devicePixelRatio) {
    QPixmap pixmap(QSizeF(side * devicePixelRatio, side * devicePixelRatio).toSize());
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRectF box(0, 0, side, side);
    QPainterPath clip;
    clip.addRoundedRect(box, radius, radius);
    painter.setClipPath(clip);
    const QIcon icon = QApplication::windowIcon();
    if (!icon.isNull()) {
        icon.paint(&painter, box.toRect());
        return pixmap;
    }
    QLinearGradient fill(box.topLeft(), box.bottomRight());
    fill.setColorAt(0, Palette::emeraldGlow());
    fill.setColorAt(1, Palette::cobaltGlow());
    painter.fillPath(clip, fill);
    SymbolIcon::paint(painter, box, QStringLiteral("checkmark.shield.fill"), Qt::white, side / 2);
    return pixmap;
}
