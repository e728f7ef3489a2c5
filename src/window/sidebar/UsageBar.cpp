#include "window/sidebar/UsageBar.h"

#include <QLinearGradient>
#include <QPainter>

#include "window/sidebar/SidebarTexts.h"

UsageBar::UsageBar(QWidget* parent) : QWidget(parent) { setFixedHeight(5); }

void UsageBar::setVolume(const DiskOverview& volume) {
    volume_ = volume;
    update();
}

void UsageBar::setTrack(const QColor& track) {
    track_ = track;
    update();
}

qreal UsageBar::fillWidth() const { return usageFillWidth(volume_, width()); }

void UsageBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const qreal radius = height() / 2.0;
    painter.setBrush(track_);
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
    const qreal fill = fillWidth();
    if (fill <= 0) return;
    const QRectF filled(0, 0, fill, height());
    QLinearGradient gradient(filled.topLeft(), filled.bottomRight());
    gradient.setColorAt(0, QColor(0x1D, 0x4E, 0xD8));
    gradient.setColorAt(1, QColor(0x04, 0x78, 0x57));
    painter.setBrush(gradient);
    painter.drawRoundedRect(filled, radius, radius);
}
