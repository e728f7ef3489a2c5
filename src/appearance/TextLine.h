#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <memory>

class QPainter;
class QTextLayout;

// One line of text measured, cut to its room and shaped once, for views that paint the same text again
// and again (list rows, their pills): painting it again only draws its glyphs. It is laid out and lands
// as QPainter::drawText lays out and places the same line in the same rectangle.
class TextLine {
public:
    TextLine() = default;
    // `text` (new lines shown as spaces) in `font`, cut with an ellipsis (`mode`) when it needs more than
    // `width`; Qt::ElideNone keeps it whole.
    TextLine(const QString& text, const QFont& font, qreal width = 0, Qt::TextElideMode mode = Qt::ElideNone);

    // The text as shown, and whether it had to be cut for that.
    const QString& shown() const { return shown_; }
    bool isCut() const { return cut_; }
    // The width the shown text takes.
    qreal advance() const { return advance_; }
    const QFont& font() const { return font_; }

    // Paints the line in `rect` (centred vertically), clipped to it when it does not fit.
    void paint(QPainter& painter, const QRectF& rect, const QColor& colour,
               Qt::Alignment alignment = Qt::AlignLeft) const;

private:
    QFont font_;
    QString shown_;
    std::shared_ptr<const QTextLayout> layout_;  // shared by copies; never changed after it is made
    qreal advance_ = 0;  // from the pen's start to its end
    qreal natural_ = 0;  // the inked width without trailing spaces
    qreal height_ = 0;   // the line's ascent and descent, its fallback faces included
    bool cut_ = false;
};
