#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

// One piece of a capsule's label, laid out left to right and centred vertically.
struct CapsulePiece {
    enum class Kind { symbol, text, tag, dot, gap };
    Kind kind = Kind::text;
    QString text;      // symbol name for a symbol, the words for text and tag
    QColor colour;     // ink of the piece; the fill of a dot
    QFont font;        // text and tag
    qreal size = 11;   // symbol size, dot diameter
    QColor tagFill;    // capsule behind a tag
    qreal tagPadH = 5;
    qreal tagPadV = 1;

    static CapsulePiece symbol(const QString& name, const QColor& colour, qreal size);
    static CapsulePiece words(const QString& text, const QColor& colour, const QFont& font);
    static CapsulePiece tag(const QString& text, const QColor& colour, const QFont& font, const QColor& fill,
                            qreal padH = 5, qreal padV = 1);
    static CapsulePiece dot(const QColor& colour, qreal diameter);
    // Takes whatever width the button has beyond its pieces.
    static CapsulePiece gap();

    friend bool operator==(const CapsulePiece&, const CapsulePiece&) = default;
};

// A plain button drawn as a rounded shape (a capsule unless given a corner radius) with a fill, a
// gradient or nothing, an optional border drawn inside the edge, and a label made of pieces. A
// disabled button is drawn faded. The accessible name is the label's words unless set otherwise.
class PieceCapsuleButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit PieceCapsuleButton(QWidget* parent = nullptr);

    void setPieces(const QList<CapsulePiece>& pieces);
    const QList<CapsulePiece>& pieces() const { return pieces_; }
    void setFill(const QColor& fill);
    // A linear gradient from `from` to `to`, left to right, or top-left to bottom-right when diagonal.
    void setGradient(const QColor& from, const QColor& to, bool diagonal);
    void setBorder(const QColor& colour, qreal width);
    void setPadding(qreal horizontal, qreal vertical);
    void setSpacing(qreal spacing);
    // A negative radius (the default) draws a capsule.
    void setCornerRadius(qreal radius);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Each piece's natural width and height, measured once for the pieces set: layouts ask for the size
    // hint many times a pass, and shaping a text each time showed when every capsule was refreshed.
    const QList<QSizeF>& measuredPieces() const;

    QList<CapsulePiece> pieces_;
    mutable QList<QSizeF> measured_;
    QColor fill_ = Qt::transparent;
    QColor gradientTo_;
    bool gradient_ = false;
    bool diagonal_ = false;
    QColor border_;
    qreal borderWidth_ = 0;
    qreal padH_ = 10;
    qreal padV_ = 5;
    qreal spacing_ = 5;
    qreal radius_ = -1;
};
