#pragma once

#include <QObject>
#include <QVariantAnimation>

// A number that settles on each new target along a damped spring (`response` seconds, `damping`
// fraction; below 1 it passes the target once and comes back). A new target taken mid-way starts from
// where the value stands. With the animations switch off it jumps to the target at once.
class SpringValue : public QObject {
    Q_OBJECT
public:
    SpringValue(qreal initial, qreal response, qreal damping, QObject* parent = nullptr);

    qreal value() const { return value_; }
    qreal target() const { return target_; }
    bool isMoving() const { return animation_.state() == QAbstractAnimation::Running; }
    void setTarget(qreal target);
    void jumpTo(qreal value);

signals:
    void valueChanged(qreal value);
    // The value has come to rest on its target (also after a jump).
    void settled();

private:
    void step(qreal seconds);

    qreal response_;
    qreal damping_;
    qreal value_;
    qreal from_;
    qreal target_;
    QVariantAnimation animation_;
};
