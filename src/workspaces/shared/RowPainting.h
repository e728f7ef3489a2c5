#pragma once

#include <QBrush>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "appearance/Palette.h"

class QPainter;
class QPixmap;

// The pieces the painted workspace rows share: the card with its shadow room, the checkbox, one-line
// texts cut with an ellipsis, and the layout every row follows (checkbox, icon, a name line with its
// tags over a detail line, the size on the right).
namespace RowPainting {

// The card's body inside a row's cell of `cardHeight` (the rest of the cell is the gap to the next row).
QRectF cardBody(const QRect& cell, int cardHeight);
// The card `hover` of the way (0 to 1) from its resting to its hovered look; a keyboard-focused row adds
// the focus ring. Returns the lift the row's content follows (-1 under the pointer, else 0). A card at
// rest or fully hovered is painted once per look and size and then copied, since every row of a list
// has the same card.
qreal paintCard(QPainter& painter, const QRectF& body, const Palette& palette, bool inspected, qreal hover,
                const QColor& accent, qreal radius, bool focusRing);

// The checkbox of a row, as the style draws a checkbox without a label.
QSizeF checkBoxSize();
// Where a standard row's checkbox lies in its card `body` (rows with `marginY` above and below): it
// depends on nothing else, so a pointer move need not lay the row out.
QRectF checkBoxRect(const QRectF& body, qreal marginY);
// Drawn in the colours of the cards of `palette` (CheckBoxLook).
void paintCheckBox(QPainter& painter, const QRectF& box, bool checked, bool enabled, bool hovered,
                   const Palette& palette);

// The height of one line of `font`.
qreal lineHeight(const QFont& font);
// The width a one-line text asks for.
qreal textWidth(const QFont& font, const QString& text);

// What goes into a standard row.
struct RowParts {
    QSizeF leading;     // the checkbox
    QSizeF icon;        // the icon or its tile
    QFont nameFont;
    QString name;
    QList<QSizeF> tags; // pills and chips after the name, in order
    QFont detailFont;   // the second line
    QFont sizeFont;
    QString sizeText;
    QFont sizeNoteFont; // a second line under the size, 2 apart; none when empty
    QString sizeNote;
    qreal marginY = 11;
    qreal tagGap = 7;
};

// Where the parts of a standard row lie.
struct RowGeometry {
    QRectF checkBox;
    QRectF icon;
    QRectF name;
    QList<QRectF> tags;
    QRectF detail;
    QRectF size;
    QRectF sizeNote;    // empty without a note
};

// The height of a standard row's card, its shadow room included.
int cardHeight(const RowParts& parts);
// The layout of a standard row in its card body: margins 15 by `marginY`, 14 between the columns, the name
// line and the detail line 4 apart, the tags `tagGap` apart; every column centred on the row's height.
RowGeometry layoutRow(const QRectF& body, const RowParts& parts);

// An icon scaled into `rect`.
void paintIcon(QPainter& painter, const QRectF& rect, const QPixmap& pixmap);

// The rounded tile behind a row's symbol: `fill` (the glow at low opacity unless given) with the symbol
// on it.
void paintGlowTile(QPainter& painter, const QRectF& rect, const QString& symbol, const QColor& glow,
                   const QColor& symbolColour, const QBrush& fill = QBrush());

}  // namespace RowPainting
