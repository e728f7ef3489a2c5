#include "workspaces/shared/GlowIconTile.h"

#include <QPainter>

#include "workspaces/shared/RowPainting.h"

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
    RowPainting::paintGlowTile(painter, QRectF(rect()), symbol_, glow_, symbolColour_, fill_);
}
