#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>

#include "appearance/AppFonts.h"

TEST(AppFonts, HanShapesFollowTheLanguage) {
    EXPECT_EQ(AppFonts::cjkFamily(AppLanguage::zhHans), u"Noto Sans CJK SC");
    EXPECT_EQ(AppFonts::cjkFamily(AppLanguage::zhHant), u"Noto Sans CJK TC");
    EXPECT_EQ(AppFonts::cjkFamily(AppLanguage::ja), u"Noto Sans CJK JP");
    EXPECT_EQ(AppFonts::cjkFamily(AppLanguage::en), u"Noto Sans CJK SC");
    for (AppLanguage language : allAppLanguages()) {
        const QStringList families = AppFonts::families(language);
        EXPECT_TRUE(families.contains(AppFonts::cjkFamily(language)));
        EXPECT_TRUE(families.contains(u"Noto Color Emoji"));
        EXPECT_EQ(AppFonts::font(12, QFont::Bold, language).families(), families);
        // A face that draws Han characters never comes before the language's own CJK face.
        for (const QString& family : families) {
            if (family == AppFonts::cjkFamily(language)) break;
            EXPECT_FALSE(QFontDatabase::writingSystems(family).contains(QFontDatabase::SimplifiedChinese))
                << family.toStdString();
        }
    }
}

TEST(AppFonts, InstalledFaces) {
    for (AppLanguage language : allAppLanguages()) {
        EXPECT_TRUE(QFontDatabase::hasFamily(AppFonts::cjkFamily(language)))
            << AppFonts::cjkFamily(language).toStdString() << " (package fonts-noto-cjk)";
    }
}

TEST(AppFonts, SizesAreLogicalPixels) {
    const QFont font = AppFonts::font(12, QFont::DemiBold, AppLanguage::en);
    EXPECT_EQ(QFontInfo(font).pixelSize(), 12);
    EXPECT_EQ(font.weight(), QFont::DemiBold);
    const QFont mono = AppFonts::mono(11);
    const QFontMetricsF metrics(mono);
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("iiiiii")), metrics.horizontalAdvance(QStringLiteral("MMMMMM")))
        << QFontInfo(mono).family().toStdString();
    EXPECT_EQ(QFontInfo(mono).pixelSize(), 11);
}
