#include "window/PieceCapsuleButton.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "appearance/FocusRing.h"
#include "appearance/SymbolIcon.h"

CapsulePiece CapsulePiece::symbol(const QString& name, const QColor& colour, qreal size) {
    CapsulePiece piece;
    piece.kind = Kind::symbol;
    piece.text = name;
    piece.colour = colour;
    piece.size = size;
    return piece;
}

CapsulePiece CapsulePiece::words(const QString& text, const QColor& colour, const QFont& font) {
    CapsulePiece piece;
    piece.kind = Kind::text;
    piece.text = text;
    piece.colour = colour;
    piece.font = font;
    return piece;
}

CapsulePiece CapsulePiece::tag(const QString& text, const QColor& colour, const QFont& font, const QColor& fill,
                               qreal padH, qreal padV) {
    CapsulePiece piece = words(text, colour, font);
    piece.kind = Kind::tag;
    piece.tagFill = fill;
    piece.tagPadH = padH;
    piece.tagPadV = padV;
    return piece;
}

CapsulePiece CapsulePiece::dot(const QColor& colour, qreal diameter) {
    CapsulePiece piece;
    piece.kind = Kind::dot;
    piece.colour = colour;
    piece.size = diameter;
    return piece;
}

CapsulePiece CapsulePiece::gap() {
    CapsulePiece piece;
    piece.kind = Kind::gap;
    piece.size = 2;
    return piece;
}

PieceCapsuleButton::PieceCapsuleButton(QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PieceCapsuleButton::setPieces(const QList<CapsulePiece>& pieces) {
    if (pieces == pieces_) return;
    pieces_ = pieces;
    measured_.clear();
    QStringList words;
    for (const CapsulePiece& piece : pieces_) {
        if (piece.kind == CapsulePiece::Kind::text || piece.kind == CapsulePiece::Kind::tag) words << piece.text;
    }
    setText(words.join(QLatin1Char(' ')));
    updateGeometry();
    update();
}

void PieceCapsuleButton::setFill(const QColor& fill) {
    fill_ = fill;
    gradient_ = false;
    update();
}

void PieceCapsuleButton::setGradient(const QColor& from, const QColor& to, bool diagonal) {
    fill_ = from;
    gradientTo_ = to;
    gradient_ = true;
    diagonal_ = diagonal;
    update();
}

void PieceCapsuleButton::setBorder(const QColor& colour, qreal width) {
    border_ = colour;
    borderWidth_ = width;
    update();
}

void PieceCapsuleButton::setPadding(qreal horizontal, qreal vertical) {
    padH_ = horizontal;
    padV_ = vertical;
    updateGeometry();
}

void PieceCapsuleButton::setSpacing(qreal spacing) {
    spacing_ = spacing;
    updateGeometry();
}

void PieceCapsuleButton::setCornerRadius(qreal radius) {
    radius_ = radius;
    update();
}

namespace {

QSizeF measurePiece(const CapsulePiece& piece) {
    switch (piece.kind) {
    case CapsulePiece::Kind::symbol: return {SymbolIcon::extent(piece.size), SymbolIcon::extent(piece.size)};
    case CapsulePiece::Kind::text: {
        const QFontMetricsF metrics(piece.font);
        return {metrics.horizontalAdvance(piece.text), metrics.height()};
    }
    case CapsulePiece::Kind::tag: {
        const QFontMetricsF metrics(piece.font);
        return {metrics.horizontalAdvance(piece.text) + 2 * piece.tagPadH, metrics.height() + 2 * piece.tagPadV};
    }
    case CapsulePiece::Kind::dot: return {piece.size, piece.size};
    case CapsulePiece::Kind::gap: return {piece.size, 0};
    }
    return {};
}

}  // namespace

const QList<QSizeF>& PieceCapsuleButton::measuredPieces() const {
    if (measured_.size() != pieces_.size()) {
        measured_.clear();
        for (const CapsulePiece& piece : pieces_) measured_.append(measurePiece(piece));
    }
    return measured_;
}

bool PieceCapsuleButton::event(QEvent* event) {
    switch (event->type()) {
    // The pieces' fonts measure anew when the fonts on offer or the screen's resolution change.
    case QEvent::ApplicationFontChange:
    case QEvent::ScreenChangeInternal:
    case QEvent::StyleChange:
        measured_.clear();
        updateGeometry();
        break;
    default: break;
    }
    return QAbstractButton::event(event);
}

QSize PieceCapsuleButton::sizeHint() const {
    qreal width = 0;
    qreal height = 0;
    for (const QSizeF& piece : measuredPieces()) {
        width += piece.width();
        height = std::max(height, piece.height());
    }
    if (!pieces_.isEmpty()) width += spacing_ * qreal(pieces_.size() - 1);
    return QSize(int(std::ceil(width + 2 * padH_)), int(std::ceil(height + 2 * padV_)));
}

QSize PieceCapsuleButton::minimumSizeHint() const { return sizeHint(); }

void PieceCapsuleButton::paintEvent(QPaintEvent*) {
    // Drawn last, over the label, whatever path the painting below takes.
    struct Ring {
        PieceCapsuleButton* self;
        ~Ring() {
            if (!FocusRing::shows(*self)) return;
            QPainter ring(self);
            FocusRing::paint(ring, QRectF(self->rect()), self->radius_ < 0 ? self->height() / 2.0 : self->radius_);
        }
    } ring{this};

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (!isEnabled()) painter.setOpacity(0.5);
    else if (isDown()) painter.setOpacity(0.8);

    const QRectF body = QRectF(rect());
    const qreal radius = radius_ < 0 ? body.height() / 2 : radius_;
    if (gradient_) {
        QLinearGradient gradient(body.topLeft(), diagonal_ ? body.bottomRight() : body.topRight());
        gradient.setColorAt(0, fill_);
        gradient.setColorAt(1, gradientTo_);
        painter.setBrush(gradient);
    } else {
        painter.setBrush(fill_);
    }
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(body, radius, radius);
    if (borderWidth_ > 0 && border_.isValid()) {
        const qreal inset = borderWidth_ / 2;
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(border_, borderWidth_));
        painter.drawRoundedRect(body.adjusted(inset, inset, -inset, -inset), radius - inset, radius - inset);
    }

    // Room beyond the pieces goes to the gaps, else the pieces sit from the left padding.
    const QList<QSizeF>& measured = measuredPieces();
    qreal natural = 0;
    int gaps = 0;
    for (qsizetype i = 0; i < pieces_.size(); ++i) {
        natural += measured[i].width();
        if (pieces_[i].kind == CapsulePiece::Kind::gap) ++gaps;
    }
    if (!pieces_.isEmpty()) natural += spacing_ * qreal(pieces_.size() - 1);
    const qreal spare = std::max(0.0, body.width() - 2 * padH_ - natural);
    const qreal gapExtra = gaps > 0 ? spare / gaps : 0;

    qreal x = padH_;
    const qreal midY = body.height() / 2;
    const qreal rightEdge = body.width() - padH_;
    for (qsizetype i = 0; i < pieces_.size(); ++i) {
        const CapsulePiece& piece = pieces_[i];
        qreal width = measured[i].width();
        if (piece.kind == CapsulePiece::Kind::gap) width += gapExtra;
        const qreal height = measured[i].height();
        const QRectF box(x, midY - height / 2, std::min(width, std::max(0.0, rightEdge - x)), height);
        switch (piece.kind) {
        case CapsulePiece::Kind::symbol: SymbolIcon::paint(painter, box, piece.text, piece.colour, piece.size); break;
        case CapsulePiece::Kind::text: {
            painter.setFont(piece.font);
            painter.setPen(piece.colour);
            const QString shown = QFontMetricsF(piece.font).elidedText(piece.text, Qt::ElideRight, box.width() + 0.5);
            painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
            break;
        }
        case CapsulePiece::Kind::tag: {
            painter.setPen(Qt::NoPen);
            painter.setBrush(piece.tagFill);
            painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
            painter.setFont(piece.font);
            painter.setPen(piece.colour);
            painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, piece.text);
            break;
        }
        case CapsulePiece::Kind::dot:
            painter.setPen(Qt::NoPen);
            painter.setBrush(piece.colour);
            painter.drawEllipse(box);
            break;
        case CapsulePiece::Kind::gap: break;
        }
        x += width + spacing_;
    }
}

void PieceCapsuleButton::focusInEvent(QFocusEvent* event) {
    QAbstractButton::focusInEvent(event);
    FocusRing::follow(*this, *event);
}

void PieceCapsuleButton::focusOutEvent(QFocusEvent* event) {
    QAbstractButton::focusOutEvent(event);
    FocusRing::follow(*this, *event);
}
