#pragma once

#include <QColor>
#include <QWidget>

class QTimer;

// A small indeterminate spinner: an arc turning over a faint ring while it is visible.
class MiniSpinner : public QWidget {
    Q_OBJECT
public:
    explicit MiniSpinner(int side = 14, QWidget* parent = nullptr);
    void setColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer* timer_;
    QColor color_;
    int angle_ = 0;
};
