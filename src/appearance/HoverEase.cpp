#include "appearance/HoverEase.h"

#include <QEvent>
#include <QWidget>

#include "appearance/EasedValue.h"

HoverEase::HoverEase(QWidget* widget, qreal resting, qreal hovered, int durationMs, QEasingCurve::Type curve)
    : QObject(widget), resting_(resting), hovered_(hovered), value_(new EasedValue(resting, durationMs, curve, this)) {
    widget->setAttribute(Qt::WA_Hover);
    widget->installEventFilter(this);
    connect(value_, &EasedValue::valueChanged, this, &HoverEase::changed);
}

qreal HoverEase::value() const { return value_->value(); }

bool HoverEase::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter) setHovered(true);
    if (event->type() == QEvent::Leave) setHovered(false);
    return QObject::eventFilter(watched, event);
}

void HoverEase::setHovered(bool hovered) {
    if (isHovered_ == hovered) return;
    isHovered_ = hovered;
    value_->setTarget(hovered ? hovered_ : resting_);
    emit changed();
}
