#pragma once

#include <QEasingCurve>
#include <QObject>

class EasedValue;
class QWidget;

// Follows the pointer entering and leaving a widget, and eases a number between a resting and a
// hovered value with it (a card's lift, a ring's growth).
class HoverEase : public QObject {
    Q_OBJECT
public:
    HoverEase(QWidget* widget, qreal resting, qreal hovered, int durationMs, QEasingCurve::Type curve);

    bool isHovered() const { return isHovered_; }
    // The eased number: `resting` away from the pointer, `hovered` under it, in between while it moves.
    qreal value() const;

signals:
    // The pointer came or went, or the eased number moved.
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setHovered(bool hovered);

    qreal resting_;
    qreal hovered_;
    bool isHovered_ = false;
    EasedValue* value_;
};
