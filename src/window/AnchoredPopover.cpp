#include "window/AnchoredPopover.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <algorithm>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr qreal kCornerRadius = 12;
constexpr qreal kArrowHalfWidth = 9;

}  // namespace

QPainterPath popoverPanelShape(const QRectF& bounds, PopoverArrowEdge edge, qreal arrowCentre) {
    const QRectF outer = bounds.adjusted(0.5, 0.5, -0.5, -0.5);
    QRectF body = outer;
    QPolygonF arrow;
    const qreal lowest = kCornerRadius + kArrowHalfWidth;
    if (edge == PopoverArrowEdge::top) {
        body.setTop(outer.top() + kPopoverArrowDepth);
        const qreal x = std::clamp(outer.left() + arrowCentre, outer.left() + lowest, std::max(outer.left() + lowest, outer.right() - lowest));
        arrow << QPointF(x - kArrowHalfWidth, body.top() + 1) << QPointF(x, outer.top()) << QPointF(x + kArrowHalfWidth, body.top() + 1);
    } else {
        body.setLeft(outer.left() + kPopoverArrowDepth);
        const qreal y = std::clamp(outer.top() + arrowCentre, outer.top() + lowest, std::max(outer.top() + lowest, outer.bottom() - lowest));
        arrow << QPointF(body.left() + 1, y - kArrowHalfWidth) << QPointF(outer.left(), y) << QPointF(body.left() + 1, y + kArrowHalfWidth);
    }
    QPainterPath panel;
    panel.addRoundedRect(body, kCornerRadius, kCornerRadius);
    QPainterPath point;
    point.addPolygon(arrow);
    point.closeSubpath();
    return panel.united(point).simplified();
}

void paintPopoverPanel(QPainter& painter, const QRectF& bounds, const Palette& palette, PopoverArrowEdge edge,
                       qreal arrowCentre) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(palette.popoverSurface());
    painter.setPen(QPen(palette.popoverBorder(), 1));
    painter.drawPath(popoverPanelShape(bounds, edge, arrowCentre));
    painter.restore();
}

void paintOpaquePopover(QPainter& painter, const QRectF& bounds, const Palette& palette, PopoverArrowEdge edge,
                        qreal arrowCentre) {
    // What lies outside the panel's shape is never shown (the mask): the whole surface is filled, so no
    // pixel the window system shows is translucent.
    painter.fillRect(bounds, palette.popoverSurface());
    paintPopoverPanel(painter, bounds, palette, edge, arrowCentre);
}

QRegion popoverMask(const QRectF& bounds, PopoverArrowEdge edge, qreal arrowCentre) {
    return QRegion(popoverPanelShape(bounds, edge, arrowCentre).toFillPolygon().toPolygon(), Qt::WindingFill);
}

int popoverStart(int centre, int length, int windowStart, int windowEnd, int screenStart, int screenEnd) {
    const auto inside = [length](int start, int spanStart, int spanEnd, int margin) {
        const int lowest = spanStart + margin;
        const int highest = std::max(lowest, spanEnd - margin - length);
        return std::clamp(start, lowest, highest);
    };
    const int inWindow = inside(centre - length / 2, windowStart, windowEnd, kPopoverWindowMargin);
    return inside(inWindow, screenStart, screenEnd, 0);
}

AnchoredPopover::AnchoredPopover(int width, QWidget* parent) : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint) {
    // Opaque, shaped by a mask: a translucent window shows black corners on a screen without a compositor.
    // A click outside only closes the popover, so clicking its own button does not open it again.
    setAttribute(Qt::WA_NoMouseReplay);
    setFixedWidth(width);
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(14, 14 + kPopoverArrowDepth, 14, 14);
    column_->setSpacing(10);
    column_->setSizeConstraint(QLayout::SetFixedSize);
}

void AnchoredPopover::setAppearancePalette(const Palette& palette) {
    palette_ = palette;
    update();
}

void AnchoredPopover::placeBelow(QWidget* anchor) {
    adjustSize();
    const QPoint anchorCentre = anchor->mapToGlobal(QPoint(anchor->width() / 2, anchor->height()));
    const QRect window = anchor->window()->geometry();
    const QRect screen = anchor->screen() ? anchor->screen()->availableGeometry() : window;
    const QPoint topLeft(popoverStart(anchorCentre.x(), width(), window.left(), window.left() + window.width(),
                                      screen.left(), screen.left() + screen.width()),
                         anchorCentre.y() + 2);
    move(topLeft);
    // Pushed aside by the window's or the screen's edge, the arrow still points at the button.
    arrowCentre_ = anchorCentre.x() - topLeft.x();
    keepShape();
    update();
}

void AnchoredPopover::openBelow(QWidget* anchor) {
    placeBelow(anchor);
    show();
}

qreal AnchoredPopover::arrowCentre() const { return arrowCentre_ < 0 ? width() / 2.0 : arrowCentre_; }

void AnchoredPopover::keepShape() { setMask(popoverMask(rect(), PopoverArrowEdge::top, arrowCentre())); }

void AnchoredPopover::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintOpaquePopover(painter, rect(), palette_, PopoverArrowEdge::top, arrowCentre());
}

void AnchoredPopover::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    keepShape();
}

void AnchoredPopover::hideEvent(QHideEvent* event) {
    QFrame::hideEvent(event);
    emit dismissed();
}
