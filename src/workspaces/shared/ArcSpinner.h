#pragma once

#include <QColor>
#include <QWidget>

class QTimer;

// A small indeterminate spinner: an arc turning over a faint ring of the same colour while it is
// visible, square, `side` points wide, its line an eighth of that (at least 1.5). It stands still
// while the window's animations are off.
class ArcSpinner : public QWidget {
    Q_OBJECT
public:
    explicit ArcSpinner(int side = 14, QWidget* parent = nullptr);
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
