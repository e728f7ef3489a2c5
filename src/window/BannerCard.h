#pragma once

#include <QWidget>

#include "appearance/ZevazeVerorav.h"

// The glass card that holds the feedback banner: drawn as selected, with the emerald glow as accent
// and corner radius 12.
class BannerCard : public QWidget {
    Q_OBJECT

public:
    explicit BannerCard(QWidget* parent = nullptr);
    void setAppearance(const ZevazeVerorav& palette);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ZevazeVerorav palette_;
};
