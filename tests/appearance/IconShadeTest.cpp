// A white page icon, as the desktop's theme draws most files, stands off a white card in the light
// appearance by its rim as it stands off a dark card by itself; the dark appearance draws icons as they are.
#include <gtest/gtest.h>

#include <QPainter>

#include "Contrast.h"
#include "appearance/IconShade.h"

namespace {

// A near-white page filling the middle of a 72-pixel icon drawn at twice the pixel ratio.
QPixmap whitePage() {
    QImage image(72, 72, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter(&image).fillRect(QRect(14, 8, 44, 56), QColor(0xF6, 0xF5, 0xF4));
    image.setDevicePixelRatio(2.0);
    return QPixmap::fromImage(image);
}

// The icon as it shows over `card`, in device pixels.
QImage shownOver(const QPixmap& icon, const QColor& card) {
    QImage shown(icon.size(), QImage::Format_ARGB32_Premultiplied);
    shown.fill(card);
    QImage source = icon.toImage();
    source.setDevicePixelRatio(1.0);
    QPainter(&shown).drawImage(0, 0, source);
    return shown;
}

// The strongest contrast against `card` along the row `y` and the column `x` just outside the page.
double rimContrast(const QImage& shown, const QColor& card) {
    double best = 1.0;
    for (int x = 0; x < 14; ++x) best = std::max(best, Contrast::ratio(shown.pixelColor(x, 36), card));
    for (int x = 58; x < 72; ++x) best = std::max(best, Contrast::ratio(shown.pixelColor(x, 36), card));
    for (int y = 64; y < 72; ++y) best = std::max(best, Contrast::ratio(shown.pixelColor(36, y), card));
    return best;
}

}  // namespace

TEST(IconShade, AWhitePageStandsOffAWhiteCardInTheLightAppearance) {
    const QPixmap page = whitePage();
    const Palette dawn = Palette::forStoredAppearance(QStringLiteral("dawn"));
    const QColor card = Contrast::over(dawn.cardFill(), dawn.canvasBase());
    // Bare, the page is all but invisible.
    ASSERT_LT(Contrast::ratio(QColor(0xF6, 0xF5, 0xF4), card), 1.1);

    const QPixmap edged = iconOnCard(page, dawn);
    EXPECT_EQ(edged.size(), page.size());
    EXPECT_EQ(edged.devicePixelRatio(), page.devicePixelRatio());
    const QImage shown = shownOver(edged, card);
    // Its rim reads as a graphic's edge must (3:1), on every side, while the page keeps its colour.
    EXPECT_GE(rimContrast(shown, card), 3.0);
    EXPECT_EQ(shown.pixelColor(36, 36), QColor(0xF6, 0xF5, 0xF4));
    // Asked again (every paint asks), the same picture.
    EXPECT_EQ(iconOnCard(page, dawn).cacheKey(), edged.cacheKey());
}

TEST(IconShade, TheDarkAppearanceDrawsIconsAsTheyAre) {
    const QPixmap page = whitePage();
    const Palette obsidian = Palette::forStoredAppearance(QStringLiteral("obsidian"));
    EXPECT_EQ(iconOnCard(page, obsidian).cacheKey(), page.cacheKey());
    EXPECT_TRUE(iconOnCard(QPixmap(), obsidian).isNull());
    EXPECT_TRUE(iconOnCard(QPixmap(), Palette::forStoredAppearance(QStringLiteral("dawn"))).isNull());
}
