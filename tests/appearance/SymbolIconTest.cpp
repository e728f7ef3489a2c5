#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <cmath>

#include "appearance/SymbolIcon.h"
#include "appearance/SymbolTable.h"
#include "core/models/CleanCategoryFilter.h"
#include "core/models/LargeFileCategory.h"

namespace {

// Every symbol name the window and its workspaces draw, and those the rule cards carry.
const char* const usedSymbolNames[] = {
    "app.badge.checkmark", "app.fill", "archivebox.fill", "arrow.clockwise", "arrow.down.circle",
    "arrow.down.circle.dotted", "arrow.down.right.square", "arrow.right", "arrow.right.circle.fill",
    "arrow.triangle.2.circlepath", "arrow.up.forward.square", "arrow.up.right.circle.fill",
    "arrow.uturn.backward.circle.fill", "bolt.circle.fill", "bolt.horizontal.circle.fill", "bolt.shield.fill",
    "briefcase.fill", "chart.bar.xaxis", "checkmark", "checkmark.circle.fill", "checkmark.seal.fill",
    "checkmark.shield", "checkmark.shield.fill", "chevron.down", "chevron.down.circle.fill", "chevron.left",
    "chevron.up.chevron.down", "circle", "clock", "clock.badge.checkmark", "cpu.fill", "doc.on.doc.fill",
    "doc.viewfinder.fill", "exclamationmark.arrow.triangle.2.circlepath", "exclamationmark.shield.fill",
    "exclamationmark.triangle.fill", "externaldrive.badge.checkmark", "externaldrive.badge.plus", "eye", "eye.fill",
    "film.stack", "film.stack.fill", "folder", "folder.badge.person.crop", "folder.fill", "gearshape.2.fill", "globe",
    "globe.americas.fill", "hammer.fill", "hand.point.up.left.fill", "hand.raised.shield", "house.fill",
    "internaldrive.fill", "iphone.slash", "laptopcomputer", "lock.rotation", "lock.shield", "lock.shield.fill",
    "macwindow.badge.plus", "magnifyingglass", "menubar.dock.rectangle", "network", "play.fill",
    "play.rectangle.fill", "play.rectangle.on.rectangle.fill", "safari.fill", "scope", "shippingbox",
    "shippingbox.and.arrow.backward.fill", "shippingbox.fill", "slider.horizontal.3", "sparkle.magnifyingglass",
    "sparkles", "square.grid.2x2.fill", "square.on.square.badge.person.crop.fill", "square.on.square.dashed",
    "square.on.square.intersection.dashed", "square.stack.3d.up.fill", "sun.max.fill", "terminal.fill", "trash",
    "trash.circle.fill", "trash.fill", "trash.slash.fill", "viewfinder.circle.fill", "waveform", "xmark.circle.fill",
};

QImage blankCanvas() {
    QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    return image;
}

QImage drawnSymbol(const QString& name, qreal size) {
    QImage image = blankCanvas();
    QPainter painter(&image);
    SymbolIcon::paint(painter, QRectF(4, 4, SymbolIcon::extent(size), SymbolIcon::extent(size)), name, Qt::white, size);
    return image;
}

}  // namespace

TEST(SymbolIcon, EveryUsedNameHasItsOwnGlyph) {
    for (const char* name : usedSymbolNames) {
        const std::optional<char16_t> glyph = symbolGlyph(QString::fromLatin1(name));
        ASSERT_TRUE(glyph.has_value()) << name;
        EXPECT_NE(*glyph, fallbackSymbolGlyph) << name;
    }
    for (LargeFileCategory category : allLargeFileCategories()) {
        EXPECT_TRUE(symbolGlyph(symbolName(category))) << symbolName(category).toStdString();
    }
    for (CleanCategoryFilter filter : allCleanCategoryFilters()) {
        EXPECT_TRUE(symbolGlyph(symbolName(filter))) << symbolName(filter).toStdString();
    }
}

// Every name the sources hand to a symbol, an icon or a badge pill, found by reading them: a name added
// to the code without a glyph would draw the placeholder.
TEST(SymbolIcon, EveryNameInTheSourcesHasAGlyph) {
    const QRegularExpression context(QStringLiteral("symbol|icon\\(|BadgePill"),
                                     QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression literal(QStringLiteral("\"([a-z0-9]+(?:\\.[a-z0-9]+)*)\""));
    // Literals on such lines that are not symbol names.
    const QSet<QString> notSymbols = {QStringLiteral("kestrale.symbols")};
    int lines = 0;
    QDirIterator files(QStringLiteral(KESTRALE_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (path.endsWith(QLatin1String("/SymbolTable.cpp"))) continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        int number = 0;
        for (const QByteArray& bytes : file.readAll().split('\n')) {
            ++number;
            const QString line = QString::fromUtf8(bytes);
            if (!context.match(line).hasMatch()) continue;
            ++lines;
            for (auto m = literal.globalMatch(line); m.hasNext();) {
                const QString name = m.next().captured(1);
                if (notSymbols.contains(name)) continue;
                EXPECT_TRUE(symbolGlyph(name)) << name.toStdString() << " at " << path.toStdString() << ':' << number;
            }
        }
    }
    EXPECT_GT(lines, 0) << "no sources read";
}

TEST(SymbolIcon, UnknownNamesGetThePlaceholder) {
    const QImage placeholder = drawnSymbol(QStringLiteral("no.such.symbol"), 12);
    EXPECT_NE(placeholder, blankCanvas());
    for (const char* name : {"", "trash.FILL", "trash.fill "}) {
        EXPECT_FALSE(symbolGlyph(QString::fromLatin1(name))) << name;
        EXPECT_EQ(drawnSymbol(QString::fromLatin1(name), 12), placeholder) << name;
    }
    EXPECT_NE(drawnSymbol(QStringLiteral("trash.fill"), 12), placeholder);
    EXPECT_NE(drawnSymbol(QStringLiteral("trash.fill"), 12), drawnSymbol(QStringLiteral("play.fill"), 12));
}

// A symbol lands pixel for pixel where QPainter::drawText puts its character of the built-in font,
// centred in the same box: on and off whole pixels, at the sizes the views use.
TEST(SymbolIcon, LandsWhereCentredTextOfTheBuiltInFontLands) {
    QFile file(QStringLiteral(":/kestrale/fonts/MaterialIcons-Regular.ttf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList families = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFontFromData(file.readAll()));
    ASSERT_FALSE(families.isEmpty());
    for (const QString& name : {QStringLiteral("play.fill"), QStringLiteral("checkmark.seal.fill"), QStringLiteral("trash.fill")}) {
        for (qreal size : {9.5, 11.5, 12.0, 17.0, 28.0}) {
            for (const QPointF& at : {QPointF(0, 0), QPointF(5.3, 3.4)}) {
                const QRectF box(at, QSizeF(SymbolIcon::extent(size), SymbolIcon::extent(size)));
                QImage expected = blankCanvas();
                {
                    QPainter painter(&expected);
                    QFont font(families.first());
                    font.setStyleStrategy(QFont::NoFontMerging);
                    font.setPixelSize(int(std::lround(SymbolIcon::extent(size))));
                    painter.setFont(font);
                    painter.setPen(Qt::white);
                    painter.drawText(box, Qt::AlignCenter, QString(QChar(*symbolGlyph(name))));
                }
                QImage painted = blankCanvas();
                {
                    QPainter painter(&painted);
                    SymbolIcon::paint(painter, box, name, Qt::white, size);
                }
                EXPECT_EQ(painted, expected) << name.toStdString() << " " << size << " at " << at.x();
                QImage prepared = blankCanvas();
                {
                    QPainter painter(&prepared);
                    SymbolGlyph(name, size).paint(painter, box, Qt::white);
                }
                EXPECT_EQ(prepared, expected) << name.toStdString() << " " << size << " at " << at.x();
            }
        }
    }
}

TEST(SymbolIcon, TheBuiltInFontHasEveryGlyph) {
    const QRawFont font(QStringLiteral(":/kestrale/fonts/MaterialIcons-Regular.ttf"), 24);
    ASSERT_TRUE(font.isValid());
    EXPECT_TRUE(font.supportsCharacter(QChar(fallbackSymbolGlyph)));
    QSet<QString> names;
    for (const QString& name : knownSymbolNames()) {
        EXPECT_FALSE(names.contains(name)) << name.toStdString();
        names.insert(name);
        EXPECT_TRUE(font.supportsCharacter(QChar(*symbolGlyph(name)))) << name.toStdString();
    }
}

TEST(SymbolIcon, IconHasPixelsInTheColour) {
    const QIcon icon = SymbolIcon::icon(QStringLiteral("trash.fill"), Qt::red, 16);
    ASSERT_FALSE(icon.isNull());
    const QImage image = icon.pixmap(QSize(20, 20)).toImage().convertToFormat(QImage::Format_ARGB32);
    bool sawRed = false;
    for (int y = 0; y < image.height() && !sawRed; ++y) {
        for (int x = 0; x < image.width() && !sawRed; ++x) {
            const QColor pixel = image.pixelColor(x, y);
            sawRed = pixel.alpha() > 200 && pixel.red() > 200 && pixel.green() < 50;
        }
    }
    EXPECT_TRUE(sawRed);
}
