#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

class SpringValue;

// Holds one row of a list that comes by growing out of nothing and goes by shrinking into nothing,
// fading with its height, along a spring. While it moves it paints a picture of the row (the row itself
// waits hidden), so no effect is laid over the list; at rest the row stands as it is. A row on its way
// out keeps its place until its motion ends, then left() follows. With the animations switch off every
// change lands at once.
class SpringRow : public QWidget {
    Q_OBJECT
public:
    SpringRow(qreal response, qreal damping, QWidget* parent = nullptr);

    // Empty space kept under the row, which comes and goes with it (the list's spacing).
    void setGap(int gap);
    // Shows `row` in place of the current one (taken over; the old one is deleted once its event is over).
    void setRow(QWidget* row);
    QWidget* row() const { return row_; }
    // Grows to the row's full height from where it stands (from nothing when new).
    void arrive();
    // Stands at full height at once (a row that was there when the list opened).
    void standFull();
    // Shrinks to nothing, then emits left().
    void leave();
    bool isLeaving() const { return leaving_; }
    // How much of the row is there: 0 nothing, 1 all of it (a spring passes 1 briefly on its way).
    qreal presence() const;
    // The picture of the row drawn while it moves (none at rest; for tests).
    const QPixmap& movingPicture() const { return picture_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void left();
    // The height changed with the motion: the list around it lays out again.
    void heightChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int fullHeight() const;
    int rowHeight() const;
    void takePicture();
    void startMotion();
    void follow(qreal presence);
    void settle();

    QPointer<QWidget> row_;
    SpringValue* presence_;
    QPixmap picture_;
    bool leaving_ = false;
    int gap_ = 0;
};
