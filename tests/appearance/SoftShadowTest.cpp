#include <gtest/gtest.h>

#include <QPainter>

#include "appearance/AlphaBlur.h"
#include "appearance/SoftShadow.h"

namespace {

qint64 coverageSum(const QImage& mask) {
    qint64 sum = 0;
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* line = mask.constScanLine(y);
        for (int x = 0; x < mask.width(); ++x) sum += line[x];
    }
    return sum;
}

}  // namespace

TEST(SoftShadow, BlurSpreadsCoverageWithoutLosingIt) {
    QImage mask = emptyCoverageMask(QSize(80, 80));
    {
        QPainter painter(&mask);
        painter.fillRect(QRect(30, 30, 20, 20), Qt::white);
    }
    const qint64 before = coverageSum(mask);
    EXPECT_EQ(before, 20 * 20 * 255);
    blurCoverage(mask, 4);
    EXPECT_NEAR(static_cast<double>(coverageSum(mask)), static_cast<double>(before), before * 0.02);
    EXPECT_LT(mask.constScanLine(40)[40], 255);
    EXPECT_GT(mask.constScanLine(40)[25], 0);           // spread outside the square
    EXPECT_EQ(mask.constScanLine(40)[2], 0);            // but not across the picture
    EXPECT_NEAR(mask.constScanLine(40)[30], mask.constScanLine(40)[49], 1);  // evenly on both sides
}

TEST(SoftShadow, PaintsAroundTheShapeInItsColour) {
    for (qreal dpr : {1.0, 2.0}) {
        for (QSizeF shape : {QSizeF(120, 60), QSizeF(14, 10)}) {  // nine-patch and a shape too small for it
            QImage image(QSize(200, 120) * dpr, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(dpr);
            image.fill(Qt::transparent);
            {
                QPainter painter(&image);
                paintSoftShadow(painter, QRectF(QPointF(40, 30), shape), 12, {QColor(255, 0, 0, 200), 12, {0, 4}});
            }
            const QColor under = image.pixelColor((QPointF(40, 30) + QPointF(shape.width() / 2, shape.height() / 2) +
                                                   QPointF(0, 4)).toPoint() * dpr);
            // A small shape spreads thin: its middle keeps less of the colour.
            EXPECT_GT(under.alpha(), shape.width() > 50 ? 150 : 40) << dpr << " " << shape.width();
            EXPECT_EQ(under.green(), 0);
            const QColor below = image.pixelColor(QPoint(40 + shape.width() / 2, 30 + shape.height() + 8) * dpr);
            EXPECT_GT(below.alpha(), 0) << dpr << " " << shape.width();
            EXPECT_EQ(image.pixelColor(QPoint(195, 5) * dpr).alpha(), 0);
        }
    }
}
