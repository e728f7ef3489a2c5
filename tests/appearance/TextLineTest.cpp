// A line shaped once lands pixel for pixel where QPainter::drawText puts the same text in the same
// rectangle, so the painted lists look as they did when they drew their texts afresh on every paint.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include "QStringPrinting.h"
#include "appearance/AppFonts.h"
#include "appearance/TextLine.h"

namespace {

QImage canvas() {
    QImage image(260, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    return image;
}

}  // namespace

TEST(TextLine, LandsWhereDrawTextPutsTheSameLine) {
    struct Case {
        const char* what;
        QString text;
        QFont font;
        QRectF rect;
        Qt::Alignment alignment;
    };
    const QFont bold = AppFonts::font(13.5, QFont::Bold, AppLanguage::en);
    const QFont black = AppFonts::font(15.5, QFont::Black, AppLanguage::en);
    const QFont japanese = AppFonts::font(11, QFont::Normal, AppLanguage::ja);
    const QList<Case> cases = {
        // A rectangle as tall as the line, its top on and off whole pixels.
        {"name", QStringLiteral("clip_1.mov"), bold, QRectF(10, 3, 200, 17), Qt::AlignLeft},
        {"name off the pixel grid", QStringLiteral("clip_1.mov"), bold, QRectF(10.25, 3.25, 200, 17), Qt::AlignLeft},
        // A size centred in a tall column: the line's unrounded height decides where it sits.
        {"size", QStringLiteral("31.5 MB"), black, QRectF(100, 0, 80, 40), Qt::AlignRight},
        {"size a half pixel down", QStringLiteral("31.5 MB"), black, QRectF(100, 0.5, 80, 41), Qt::AlignRight},
        {"centred", QStringLiteral("7 items"), bold, QRectF(20, 5, 120, 30), Qt::AlignHCenter},
        // A fallback face draws the kana and decides the line's height.
        {"Japanese", QStringLiteral("キャッシュのみ · 1.6 MB"), japanese, QRectF(4, 7, 240, 19), Qt::AlignLeft},
        {"monospaced", QStringLiteral("~/Movies/clip_1.mov"), AppFonts::mono(11), QRectF(4, 2, 240, 14), Qt::AlignLeft},
        // Wider than its rectangle: clipped to it, as drawText clips.
        {"too wide", QStringLiteral("900.0 MB"), black, QRectF(50, 10, 30, 20), Qt::AlignRight},
        {"trailing space", QStringLiteral("Idle "), bold, QRectF(50, 10, 90, 20), Qt::AlignRight},
    };
    for (const Case& c : cases) {
        QImage expected = canvas();
        {
            QPainter painter(&expected);
            painter.setFont(c.font);
            painter.setPen(Qt::white);
            painter.drawText(c.rect, int(c.alignment | Qt::AlignVCenter), c.text);
        }
        QImage painted = canvas();
        {
            QPainter painter(&painted);
            TextLine(c.text, c.font).paint(painter, c.rect, Qt::white, c.alignment);
        }
        EXPECT_EQ(painted, expected) << c.what;
    }
}

TEST(TextLine, CutsAsTheMetricsCutAndSaysSo) {
    const QFont font = AppFonts::font(11, QFont::Normal, AppLanguage::ja);
    const QString path = QStringLiteral("~/Documents/とても長いフォルダの名前/clip.mov");
    for (Qt::TextElideMode mode : {Qt::ElideRight, Qt::ElideMiddle}) {
        for (qreal width : {60.0, 137.5, 1000.0}) {
            const QString cut = QFontMetricsF(font).elidedText(path, mode, width);
            const TextLine line(path, font, width, mode);
            EXPECT_EQ(line.shown(), cut) << int(mode) << " " << width;
            EXPECT_EQ(line.isCut(), cut != path) << int(mode) << " " << width;
            QImage expected = canvas();
            {
                QPainter painter(&expected);
                painter.setFont(font);
                painter.setPen(Qt::white);
                painter.drawText(QRectF(3, 2, width, 16), int(Qt::AlignLeft | Qt::AlignVCenter), cut);
            }
            QImage painted = canvas();
            {
                QPainter painter(&painted);
                line.paint(painter, QRectF(3, 2, width, 16), Qt::white);
            }
            EXPECT_EQ(painted, expected) << int(mode) << " " << width;
        }
    }
    // A new line shows as a space; nothing to show paints nothing.
    EXPECT_EQ(TextLine(QStringLiteral("a\nb"), font).shown(), QStringLiteral("a b"));
    QImage blank = canvas();
    {
        QPainter painter(&blank);
        TextLine(QString(), font).paint(painter, QRectF(0, 0, 100, 20), Qt::white);
    }
    EXPECT_EQ(blank, canvas());
}
