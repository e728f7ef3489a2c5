#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

class QTextLayout;

// Plain text (never markup) on as many lines as the width needs. Lines break between words where they
// can and inside a word where they must, so a long file name without spaces never widens its column.
class WrappingText : public QWidget {
    Q_OBJECT
public:
    WrappingText(const QString& text, const QFont& font, const QColor& colour, QWidget* parent = nullptr);

    QString text() const { return text_; }
    QColor colour() const { return colour_; }
    void setColour(const QColor& colour);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Lays `layout` out in `font` as this text breaks its lines at `width`; returns the lines' height. A
    // painted row that shows such a text in place of the widget breaks it the same way.
    static qreal layOutLines(QTextLayout& layout, const QFont& font, qreal width);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:

    QString text_;
    QFont font_;
    QColor colour_;
};
