#include "workspaces/shared/GlowIconTile.h"

#include <QPainter>
#include <QPainterPath>

#include "appearance/SymbolIcon.h"

GlowIconTile::GlowIconTile(const QString& symbol, const QColor& glow, const QColor& symbolColour, QWidget* parent,
                           int side)
    : QWidget(parent), symbol_(symbol), glow_(glow), symbolColour_(symbolColour) {
    setFixedSize(side, side);
    QColor fill = glow;
    fill.setAlphaF(0.18f);
    fill_ = fill;
}

void GlowIconTile::setFill(const QBrush& fill) {
    fill_ = fill;
    update();
}

void GlowIconTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath tile;
    const qreal radius = width() * 11.0 / 42.0;
    tile.addRoundedRect(QRectF(rect()), radius, radius);
    painter.fillPath(tile, fill_);
    const qreal extent = SymbolIcon::extent(17);
    SymbolIcon::paint(painter, QRectF((width() - extent) / 2, (height() - extent) / 2, extent, extent), symbol_,
                      symbolColour_, 17);
}
