#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

// Plain text (never markup) on at most `maxLines` lines, cut with an ellipsis where it does not fit:
// at the end, or in the middle for paths on one line.
class ElidedLabel : public QWidget {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return text_; }
    void setTextFont(const QFont& font);
    QFont textFont() const { return font_; }
    void setColor(const QColor& color);
    void setElideMode(Qt::TextElideMode mode);
    // On one line, cuts the words that names of one list share before the parts that tell them apart
    // (elideKeepingTellingParts); the elide mode is then not used.
    void setKeepsTellingParts(bool keeps);
    // A name that does not fit on one line wraps to a second one rather than losing a word (with
    // setKeepsTellingParts and two lines); the label is one line tall while the text fits on one.
    // A path is shortened keeping its application's folder, profile and last folder (shortenedPath), or
    // on two lines broken after a "/" (wrappedPath); the elide mode is then not used.
    void setKeepsPathParts(bool keeps);
    void setMaxLines(int lines);
    void setAlignment(Qt::Alignment alignment);
    // The text as painted at the current width (with its ellipsis), lines joined by "\n".
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return false; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QStringList lines(qreal width) const;
    bool wrapsName() const;

    QString text_;
    QFont font_;
    QColor color_;
    Qt::TextElideMode mode_ = Qt::ElideRight;
    bool keepsTellingParts_ = false;
    bool keepsPathParts_ = false;
    // Lines the label is tall: all it may have, or (a wrapping name) those it needs at its width.
    int heightLines() const;
    int neededLines_ = 1;
    int maxLines_ = 1;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
};
