#include "appearance/TextLine.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

TextLine::TextLine(const QString& text, const QFont& font, qreal width, Qt::TextElideMode mode) : font_(font) {
    QString flat = text;
    flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
    shown_ = mode == Qt::ElideNone ? flat : QFontMetricsF(font).elidedText(flat, mode, width);
    cut_ = shown_ != flat;
    if (shown_.isEmpty()) return;
    // Laid out as QPainter::drawText lays out one line without wrapping, and kept with its shaping.
    auto layout = std::make_shared<QTextLayout>(shown_, font);
    layout->setCacheEnabled(true);
    QTextOption option = layout->textOption();
    option.setFlags(option.flags() | QTextOption::IncludeTrailingSpaces);
    layout->setTextOption(option);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    if (line.isValid()) {
        line.setLineWidth(0x01000000);
        line.setPosition(QPointF(0, 0));
        // The faces that draw its characters decide its height; drawText centres the unrounded height
        // (QTextLine::height() rounds it up).
        height_ = line.ascent() + line.descent();
        advance_ = line.horizontalAdvance();
        natural_ = line.naturalTextWidth();
    }
    layout->endLayout();
    layout_ = std::move(layout);
}

void TextLine::paint(QPainter& painter, const QRectF& rect, const QColor& colour, Qt::Alignment alignment) const {
    if (!layout_) return;
    const qreal top = (rect.height() - height_) / 2;
    qreal left = 0;
    qreal inkLeft = 0;
    if (alignment & Qt::AlignRight) {
        left = rect.width() - advance_;
        inkLeft = rect.width() - natural_;
    } else if (alignment & Qt::AlignHCenter) {
        left = (rect.width() - advance_) / 2;
        inkLeft = (rect.width() - natural_) / 2;
    }
    // As drawText does: clipped only when the line does not fit its rectangle.
    const bool clip = !rect.contains(QRectF(rect.left() + inkLeft, rect.top() + top, natural_, height_));
    if (clip) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
    }
    painter.setFont(font_);
    painter.setPen(colour);
    layout_->draw(&painter, QPointF(rect.left() + left, rect.top() + top));
    if (clip) painter.restore();
}
