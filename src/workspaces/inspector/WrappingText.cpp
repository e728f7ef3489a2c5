#include "workspaces/inspector/WrappingText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

WrappingText::WrappingText(const QString& text, const QFont& font, const QColor& colour, QWidget* parent)
    : QWidget(parent), text_(text), font_(font), colour_(colour) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAccessibleName(text);
}

qreal WrappingText::layOutLines(QTextLayout& layout, const QFont& font, qreal width) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setFont(font);
    layout.beginLayout();
    qreal y = 0;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(std::max<qreal>(width, 1));
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return y;
}

int WrappingText::heightForWidth(int width) const {
    QTextLayout layout(text_);
    return int(std::ceil(layOutLines(layout, font_, width)));
}

QSize WrappingText::sizeHint() const {
    // Never wider than an inspector's column wants; the height follows the width it gets.
    const int width = std::min(320, int(std::ceil(QFontMetricsF(font_).horizontalAdvance(text_))) + 1);
    return QSize(width, heightForWidth(width));
}

QSize WrappingText::minimumSizeHint() const { return QSize(24, int(std::ceil(QFontMetricsF(font_).height()))); }

void WrappingText::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Not every layout asks for the height at a given width (a glass card's does not): hold the height
    // the current width needs, so no line is ever cut off.
    const int needed = heightForWidth(width());
    if (minimumHeight() != needed) setMinimumHeight(needed);
}

void WrappingText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(colour_);
    QTextLayout layout(text_);
    layOutLines(layout, font_, width());
    layout.draw(&painter, QPointF(0, 0));
}

void WrappingText::setColour(const QColor& colour) {
    if (colour == colour_) return;
    colour_ = colour;
    update();
}
