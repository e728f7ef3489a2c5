#pragma once

#include <QColor>
#include <QRectF>

class QFocusEvent;
class QPainter;
class QWidget;

// The ring a focused control shows when the keyboard brought the focus to it: one blue for every
// control in both appearances, apart from any accent or selection glow, so that a focused control
// never looks selected and a click leaves no ring behind.
namespace FocusRing {

// Call from focusInEvent and focusOutEvent: remembers whether the keyboard gave the focus.
void follow(QWidget& widget, const QFocusEvent& event);
// The keyboard moved within `widget` (which has the focus): from now on it shows its ring.
void showFromKeyboard(QWidget& widget);
// Whether `widget` shows its ring now.
bool shows(const QWidget& widget);
// The ring's colour: legible on the dark and on the light canvas.
QColor colour();
// Paints the ring just inside `body`, following its corners.
void paint(QPainter& painter, const QRectF& body, qreal radius);

}  // namespace FocusRing
