#include "appearance/FocusRing.h"

#include <QFocusEvent>
#include <QPainter>
#include <QWidget>

namespace FocusRing {

namespace {
constexpr const char* kKeyboardFocus = "keyboardFocus";
}

void follow(QWidget& widget, const QFocusEvent& event) {
    const Qt::FocusReason reason = event.reason();
    const bool keyboard = event.gotFocus() && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                                               reason == Qt::ShortcutFocusReason);
    widget.setProperty(kKeyboardFocus, keyboard);
    widget.update();
}

void showFromKeyboard(QWidget& widget) {
    if (!widget.hasFocus() || widget.property(kKeyboardFocus).toBool()) return;
    widget.setProperty(kKeyboardFocus, true);
    widget.update();
}

bool shows(const QWidget& widget) { return widget.hasFocus() && widget.property(kKeyboardFocus).toBool(); }

QColor colour() { return QColor(0x4C, 0x9A, 0xFF); }

void paint(QPainter& painter, const QRectF& body, qreal radius) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(1.0);
    painter.setPen(QPen(colour(), 2));
    painter.setBrush(Qt::NoBrush);
    const QRectF ring = body.adjusted(1, 1, -1, -1);
    const qreal r = std::max<qreal>(0, std::min(radius, ring.height() / 2) - 0.5);
    painter.drawRoundedRect(ring, r, r);
    painter.restore();
}

}  // namespace FocusRing
