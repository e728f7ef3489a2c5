#include "workspaces/player/VideoPoster.h"

#include <QPainter>

VideoPoster::VideoPoster(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void VideoPoster::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void VideoPoster::clear() {
    picture_ = {};
    update();
}

void VideoPoster::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (picture_.isNull()) return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QSizeF size = picture_.size();
    size.scale(QSizeF(this->size()), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    painter.drawImage(target, picture_);
}
