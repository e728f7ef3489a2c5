#include "workspaces/shared/CapsuleButton.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "appearance/FocusRing.h"
#include "appearance/AppFonts.h"
#include "appearance/SymbolIcon.h"

CapsuleButton::CapsuleButton(QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    // A capsule never squeezes its text: a row that is too narrow scrolls or drops what follows.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void CapsuleButton::setLook(const Look& look) {
    if (look_ == look) return;
    const bool resized = look_.symbol.isEmpty() != look.symbol.isEmpty() || look_.textSize != look.textSize ||
                         look_.symbolSize != look.symbolSize || look_.padding != look.padding ||
                         look_.spacing != look.spacing || look_.language != look.language ||
                         look_.weight != look.weight;
    look_ = look;
    shaped_ = {};
    if (resized) updateGeometry();
    update();
}

QFont CapsuleButton::textFont() const {
    if (!look_.monospaced) return AppFonts::font(look_.textSize, look_.weight, look_.language);
    QFont font = AppFonts::mono(look_.textSize, look_.language);
    font.setWeight(look_.weight);
    return font;
}

const CapsuleButton::Shaped& CapsuleButton::measured() const {
    if (shaped_.measured && shaped_.text == text()) return shaped_;
    shaped_ = {};
    shaped_.text = text();
    shaped_.font = textFont();
    shaped_.width = shaped_.text.isEmpty() ? 0 : QFontMetricsF(shaped_.font).horizontalAdvance(shaped_.text);
    shaped_.measured = true;
    return shaped_;
}

const TextLine& CapsuleButton::lineFor(qreal room) const {
    const Shaped& shaped = measured();
    if (shaped.room != room) {
        shaped_.line = TextLine(shaped.text, shaped.font, room, Qt::ElideRight);
        shaped_.room = room;
    }
    return shaped_.line;
}

QSize CapsuleButton::sizeHint() const {
    const Shaped& shaped = measured();
    const QFontMetricsF metrics(shaped.font);
    qreal width = shaped.width;
    qreal height = metrics.height();
    if (!look_.symbol.isEmpty()) {
        const qreal extent = SymbolIcon::extent(look_.symbolSize);
        width += extent + (text().isEmpty() ? 0 : look_.spacing);
        height = std::max(height, extent);
    }
    return QSize(int(std::ceil(width)) + look_.padding.left() + look_.padding.right(),
                 int(std::ceil(height)) + look_.padding.top() + look_.padding.bottom());
}

void CapsuleButton::paintEvent(QPaintEvent*) {
    // Drawn last, over the label, whatever path the painting below takes.
    struct Ring {
        CapsuleButton* self;
        ~Ring() {
            if (!FocusRing::shows(*self)) return;
            QPainter ring(self);
            FocusRing::paint(ring, QRectF(self->rect()), self->look_.cornerRadius >= 0 ? self->look_.cornerRadius : self->height() / 2.0);
        }
    } ring{this};

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect());
    const qreal radius = look_.cornerRadius >= 0 ? look_.cornerRadius : box.height() / 2;
    QPainterPath capsule;
    capsule.addRoundedRect(box, radius, radius);
    if (look_.gradientFrom.isValid() && look_.gradientTo.isValid()) {
        QLinearGradient gradient(box.topLeft(), box.bottomRight());
        gradient.setColorAt(0, look_.gradientFrom);
        gradient.setColorAt(1, look_.gradientTo);
        painter.fillPath(capsule, gradient);
    } else {
        painter.fillPath(capsule, look_.fill);
    }
    if (isDown()) painter.fillPath(capsule, QColor(0, 0, 0, 24));

    const QRectF inner = box.marginsRemoved(QMarginsF(look_.padding));
    const qreal textWidth = measured().width;
    const qreal extent = look_.symbol.isEmpty() ? 0 : SymbolIcon::extent(look_.symbolSize);
    const qreal gap = (look_.symbol.isEmpty() || text().isEmpty()) ? 0 : look_.spacing;
    const qreal total = textWidth + extent + gap;
    qreal x = inner.left() + std::max<qreal>(0, (inner.width() - total) / 2);
    const auto drawSymbol = [&] {
        if (look_.symbol.isEmpty()) return;
        SymbolIcon::paint(painter, QRectF(x, inner.center().y() - extent / 2, extent, extent), look_.symbol,
                          look_.foreground, look_.symbolSize);
        x += extent + gap;
    };
    const auto drawText = [&] {
        if (text().isEmpty()) return;
        const qreal room = std::max<qreal>(0, inner.right() - x);
        lineFor(room).paint(painter, QRectF(x, inner.top(), room, inner.height()), look_.foreground);
        x += textWidth + gap;
    };
    if (look_.symbolAfterText) {
        drawText();
        drawSymbol();
    } else {
        drawSymbol();
        drawText();
    }
}

QColor unselectedCapsuleFill(bool isDark) {
    return isDark ? QColor::fromRgbF(1, 1, 1, 0.07) : QColor(Qt::white);
}

void CapsuleButton::focusInEvent(QFocusEvent* event) {
    QAbstractButton::focusInEvent(event);
    FocusRing::follow(*this, *event);
}

void CapsuleButton::focusOutEvent(QFocusEvent* event) {
    QAbstractButton::focusOutEvent(event);
    FocusRing::follow(*this, *event);
}
