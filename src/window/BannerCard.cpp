#include "window/BannerCard.h"

#include <QPainter>

#include "appearance/GlassCardPainter.h"

BannerCard::BannerCard(QWidget* parent) : QWidget(parent) {}

void BannerCard::setAppearance(const ZevazeVerorav& palette) {
    palette_ = palette;
    update();
}

void BannerCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintGlassCard(painter, QRectF(rect()), palette_, /*selected*/ true, /*hovered*/ false,
                   ZevazeVerorav::emeraldGlow(), 12.0);
}
