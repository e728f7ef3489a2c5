#pragma once

#include <QColor>
#include <QGlyphRun>
#include <QIcon>
#include <QPainter>
#include <QRectF>
#include <QString>

// Symbols by name ("trash.fill", "sparkles", ...), drawn from the Material Icons font that is built
// into the program. A name the table does not know draws one placeholder glyph and is logged once.
//
// `size` is the text size the symbol stands next to, in logical pixels; the glyph is drawn a little
// larger than the text so that it reads as the same size.
//
// The glyphs come straight from the built-in font's data, never through the desktop's font matching:
// a "Material Icons" font installed on the desktop (another version, or a compressed copy that costs
// milliseconds to open) is never drawn in its place. Main thread only: the fonts made for each size
// are kept without a lock.
namespace SymbolIcon {

// The side of the square a symbol of `size` occupies.
qreal extent(qreal size);
// Draws the symbol centred in `box`.
void paint(QPainter& painter, const QRectF& box, const QString& name, const QColor& colour, qreal size);
// The symbol as an icon (sharp at one and two device pixels per logical pixel).
QIcon icon(const QString& name, const QColor& colour, qreal size);

}  // namespace SymbolIcon

// One symbol looked up once, for views that draw it again and again (list rows, their pills).
class SymbolGlyph {
public:
    SymbolGlyph() = default;
    SymbolGlyph(const QString& name, qreal size);

    // Centred in `box` as one character of text is centred there: by its advance across, by the font's
    // ascent and descent down.
    void paint(QPainter& painter, const QRectF& box, const QColor& colour) const;

private:
    QGlyphRun run_;
    qreal advance_ = 0;
    qreal ascent_ = 0;
    qreal descent_ = 0;
};
