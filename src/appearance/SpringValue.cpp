#include "appearance/SpringValue.h"

#include "appearance/Animations.h"
#include "appearance/Spring.h"

SpringValue::SpringValue(qreal initial, qreal response, qreal damping, QObject* parent)
    : QObject(parent), response_(response), damping_(damping), value_(initial), from_(initial), target_(initial) {
    // The animation only counts the seconds; the spring says where the value stands at each.
    const int settleMs = Spring::settleMs(response, damping);
    animation_.setDuration(settleMs);
    animation_.setStartValue(0.0);
    animation_.setEndValue(settleMs / 1000.0);
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { step(v.toReal()); });
    connect(&animation_, &QAbstractAnimation::finished, this, [this] {
        step(animation_.duration() / 1000.0);
        emit settled();
    });
}

void SpringValue::setTarget(qreal target) {
    if (target == target_ && (isMoving() || value_ == target)) return;
    animation_.stop();
    from_ = value_;
    target_ = target;
    if (!Animations::enabled()) return jumpTo(target);
    animation_.start();
}

void SpringValue::jumpTo(qreal value) {
    animation_.stop();
    from_ = target_ = value;
    if (value_ != value) {
        value_ = value;
        emit valueChanged(value);
    }
    emit settled();
}

void SpringValue::step(qreal seconds) {
    // The last step lands exactly on the target rather than within the spring's last 0.1 %.
    const bool last = seconds * 1000.0 >= animation_.duration();
    const qreal value = last ? target_ : from_ + (target_ - from_) * Spring::position(seconds, response_, damping_);
    if (value == value_) return;
    value_ = value;
    emit valueChanged(value);
}
