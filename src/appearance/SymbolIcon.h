#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QRectF>
#include <QString>

// Symbols by name ("trash.fill", "sparkles", ...), drawn from the Material Icons font that is built
// into the program. A name the table does not know draws one placeholder glyph and is logged once.
//
// `size` is the text size the symbol stands next to, in logical pixels; the glyph is drawn a little
// larger than the text so that it reads as the same size.
namespace SymbolIcon {

// The symbol font for symbols standing next to text of `size`.
QFont font(qreal size);
// The side of the square a symbol of `size` occupies.
qreal extent(qreal size);
// The character to draw for `name` with font(): its glyph, or the placeholder (logged once per name).
QString glyphText(const QString& name);
// Draws the symbol centred in `box`.
void paint(QPainter& painter, const QRectF& box, const QString& name, const QColor& colour, qreal size);
// The symbol as an icon (sharp at one and two device pixels per logical pixel).
QIcon icon(const QString& name, const QColor& colour, qreal size);

}  // namespace SymbolIcon
