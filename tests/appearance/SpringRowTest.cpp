#include <gtest/gtest.h>

#include <QWidget>

#include "appearance/Animations.h"
#include "appearance/SpringRow.h"

namespace {

// A plain red row of a fixed height.
QWidget* redRow(int height) {
    auto* row = new QWidget;
    row->setAutoFillBackground(true);
    QPalette red = row->palette();
    red.setColor(QPalette::Window, Qt::red);
    row->setPalette(red);
    row->setFixedHeight(height);
    return row;
}

}  // namespace

// With the animations switch off a row stands at its full height (its gap included) as soon as it
// arrives and is gone as soon as it leaves.
TEST(SpringRow, WithAnimationsOffEveryChangeLandsAtOnce) {
    Animations::setEnabled(false);
    QWidget list;
    auto* holder = new SpringRow(0.32, 0.82, &list);
    holder->setGap(6);
    holder->setRow(redRow(30));
    holder->resize(120, 0);
    list.show();
    int left = 0;
    QObject::connect(holder, &SpringRow::left, [&left] { ++left; });

    holder->arrive();
    EXPECT_EQ(holder->sizeHint().height(), 36);
    EXPECT_TRUE(holder->row()->isVisibleTo(&list));

    holder->leave();
    EXPECT_EQ(left, 1);
    EXPECT_EQ(holder->sizeHint().height(), 0);
    EXPECT_FALSE(holder->row()->isVisibleTo(&list));
}

// With the switch on a leaving row keeps its place and its look while it moves (its picture is drawn,
// the row itself cannot be pressed), and can be called back before its motion ends. Nothing here
// waits for the motion.
TEST(SpringRow, ALeavingRowStaysDrawnUntilItsMotionEnds) {
    Animations::setEnabled(false);
    QWidget list;
    list.resize(120, 60);
    auto* holder = new SpringRow(0.32, 0.82, &list);
    holder->setRow(redRow(30));
    holder->standFull();
    holder->setGeometry(0, 0, 120, 30);
    list.show();
    int left = 0;
    QObject::connect(holder, &SpringRow::left, [&left] { ++left; });

    Animations::setEnabled(true);
    holder->leave();
    EXPECT_TRUE(holder->isLeaving());
    EXPECT_EQ(left, 0);
    EXPECT_GT(holder->sizeHint().height(), 0);
    EXPECT_FALSE(holder->row()->isEnabled());
    const QImage shown = holder->grab().toImage();
    EXPECT_EQ(shown.pixelColor(60, 15), QColor(Qt::red)) << "the leaving row is drawn while the row waits hidden";

    holder->arrive();
    EXPECT_FALSE(holder->isLeaving());
    EXPECT_TRUE(holder->row()->isEnabled());
    Animations::setEnabled(false);
}

// A row that was never shown yet is drawn from the start of its arrival, at the size it will have.
TEST(SpringRow, AnArrivingRowIsDrawnBeforeItWasEverShown) {
    Animations::setEnabled(false);
    QWidget list;
    list.resize(120, 60);
    list.show();
    auto* holder = new SpringRow(0.32, 0.82, &list);
    holder->setRow(redRow(30));
    holder->setGeometry(0, 0, 120, 30);
    holder->show();

    Animations::setEnabled(true);
    holder->arrive();
    EXPECT_FALSE(holder->row()->isVisible()) << "the row waits while its picture moves";
    holder->grab();  // a paint, as the next frame would
    const QImage picture = holder->movingPicture().toImage();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.pixelColor(60, 15), QColor(Qt::red));
    Animations::setEnabled(false);
}
