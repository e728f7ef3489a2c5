#include "workspaces/shared/ArcSpinner.h"

#include <QPainter>
#include <QTimer>

#include "appearance/Animations.h"

ArcSpinner::ArcSpinner(int side, QWidget* parent) : QWidget(parent), timer_(new QTimer(this)), color_(Qt::gray) {
    setFixedSize(side, side);
    timer_->setInterval(33);
    connect(timer_, &QTimer::timeout, this, [this] {
        angle_ = (angle_ + 12) % 360;
        update();
    });
}

void ArcSpinner::setColor(const QColor& color) {
    color_ = color;
    update();
}

void ArcSpinner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal pen = std::max<qreal>(1.5, width() / 8.0);
    const QRectF box = QRectF(rect()).adjusted(pen, pen, -pen, -pen);
    QColor track = color_;
    track.setAlphaF(0.22f);
    painter.setPen(QPen(track, pen));
    painter.drawEllipse(box);
    painter.setPen(QPen(color_, pen, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(box, -angle_ * 16, 100 * 16);
}

void ArcSpinner::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (Animations::enabled()) timer_->start();
}

void ArcSpinner::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    timer_->stop();
}
