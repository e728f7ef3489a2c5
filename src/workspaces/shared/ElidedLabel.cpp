#include "workspaces/shared/ElidedLabel.h"

#include "workspaces/shared/NameElision.h"
#include "workspaces/shared/PathShortening.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <QTextLayout>
#include <cmath>

ElidedLabel::ElidedLabel(QWidget* parent) : QWidget(parent), font_(font()) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ElidedLabel::setText(const QString& text) {
    if (text_ == text) return;
    text_ = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

void ElidedLabel::setTextFont(const QFont& font) {
    font_ = font;
    updateGeometry();
    update();
}

void ElidedLabel::setColor(const QColor& color) {
    color_ = color;
    update();
}

void ElidedLabel::setElideMode(Qt::TextElideMode mode) {
    mode_ = mode;
    update();
}

void ElidedLabel::setKeepsTellingParts(bool keeps) {
    keepsTellingParts_ = keeps;
    update();
}

void ElidedLabel::setKeepsPathParts(bool keeps) {
    keepsPathParts_ = keeps;
    update();
}

bool ElidedLabel::wrapsName() const { return (keepsTellingParts_ || keepsPathParts_) && maxLines_ > 1; }

int ElidedLabel::heightLines() const { return wrapsName() ? neededLines_ : maxLines_; }

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A wrapping name asks for the lines it needs at its new width; the layout then gives it that height.
    if (!wrapsName()) return;
    const int needed = int(lines(width()).size());
    if (needed != neededLines_) {
        neededLines_ = needed;
        updateGeometry();
    }
}

void ElidedLabel::setMaxLines(int lines) {
    maxLines_ = std::max(1, lines);
    updateGeometry();
    update();
}

void ElidedLabel::setAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    update();
}

QStringList ElidedLabel::lines(qreal width) const {
    const QFontMetricsF metrics(font_);
    QString flat = text_;
    flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (maxLines_ == 1 && keepsPathParts_) {
        return {shortenedPath(flat, width, [&metrics](const QString& text) { return metrics.horizontalAdvance(text); })};
    }
    if (maxLines_ == 1 && keepsTellingParts_) return {elideKeepingTellingParts(flat, font_, width)};
    if (maxLines_ == 1) return {metrics.elidedText(flat, mode_, width)};
    const auto advance = [&metrics](const QString& text) { return metrics.horizontalAdvance(text); };
    if (keepsPathParts_) return wrappedPath(flat, width, advance);
    if (wrapsName()) return wrappedName(flat, font_, width, maxLines_);
    // Wrap with a text layout; the last allowed line takes the rest of the text, cut at its end.
    QStringList result;
    QTextLayout layout(flat, font_);
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(width);
        if (result.size() + 1 == maxLines_) {
            result << metrics.elidedText(flat.mid(line.textStart()), Qt::ElideRight, width);
            break;
        }
        result << flat.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return result;
}

QString ElidedLabel::shownText() const { return lines(width()).join(QLatin1Char('\n')); }

QSize ElidedLabel::sizeHint() const {
    const QFontMetricsF metrics(font_);
    const int lineHeight = int(std::ceil(metrics.height()));
    const int textWidth = int(std::ceil(metrics.horizontalAdvance(text_)));
    return QSize(textWidth, lineHeight * heightLines());
}

QSize ElidedLabel::minimumSizeHint() const {
    const QFontMetricsF metrics(font_);
    return QSize(int(std::ceil(metrics.horizontalAdvance(QStringLiteral("…")))) * 2,
                 int(std::ceil(metrics.height())) * heightLines());
}

bool ElidedLabel::event(QEvent* event) {
    // A cut text shows whole in its tooltip (unless the owner gave the label a tooltip of its own).
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        const QString shown = shownText();
        if (shown != text_) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text_, this);
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font_);
    painter.setPen(color_.isValid() ? color_ : palette().color(QPalette::WindowText));
    const QStringList shown = lines(width());
    const qreal lineHeight = QFontMetricsF(font_).height();
    const qreal total = lineHeight * shown.size();
    qreal y = (alignment_ & Qt::AlignTop) ? 0 : (height() - total) / 2;
    const Qt::Alignment horizontal = alignment_ & Qt::AlignHorizontal_Mask;
    for (const QString& line : shown) {
        painter.drawText(QRectF(0, y, width(), lineHeight), int(horizontal | Qt::AlignVCenter), line);
        y += lineHeight;
    }
}
