#pragma once

#include <QColor>
#include <QWidget>

#include "core/models/DiskOverview.h"

// The 5-point volume usage bar: a capsule track and, from the leading edge, a blue-to-green fill.
class UsageBar : public QWidget {
    Q_OBJECT
public:
    explicit UsageBar(QWidget* parent = nullptr);
    void setVolume(const DiskOverview& volume);
    void setTrack(const QColor& track);
    // The fill width for the bar's current width.
    qreal fillWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DiskOverview volume_;
    QColor track_;
};
