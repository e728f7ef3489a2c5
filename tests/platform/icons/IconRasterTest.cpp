#include <gtest/gtest.h>

#include "IconFixtures.h"
#include "platform/icons/IconRaster.h"

using namespace IconFixtures;

TEST(IconRaster, DrawsEveryPictureKindIntoTheSquare) {
    HomeFixture fx;
    struct Case {
        const char* file;
        QByteArray content;
        QColor expected;
    };
    const Case cases[] = {
        {"exact.png", png({72, 72}, Qt::red), Qt::red},
        {"large.png", png({512, 512}, Qt::blue), Qt::blue},
        {"vector.svg", svg(Qt::green), Qt::green},
        // The picture nearest above the size is taken from a file holding several.
        {"several.icns", icns({{"icp4", png({16, 16}, Qt::red)},
                               {"ic07", png({128, 128}, Qt::blue)},
                               {"ic09", png({512, 512}, Qt::green)}}),
         Qt::blue},
        {"only-small.icns", icns({{"icp4", png({16, 16}, Qt::red)}, {"icp5", png({32, 32}, Qt::yellow)}}),
         Qt::yellow},
        // The content decides, not the name.
        {"named-wrong.icns", png({64, 64}, Qt::cyan), Qt::cyan},
    };
    for (const Case& c : cases) {
        const QString path = fx.root() + "/" + c.file;
        HomeFixture::writeBytes(path, c.content);
        const std::optional<QImage> image = IconRaster::fromFile(path, 72);
        ASSERT_TRUE(image.has_value()) << c.file;
        EXPECT_EQ(image->size(), QSize(72, 72)) << c.file;
        EXPECT_EQ(centre(*image), c.expected) << c.file;
    }
}

TEST(IconRaster, KeepsProportionsAndLeavesTheRestClear) {
    HomeFixture fx;
    const QString path = fx.root() + "/wide.png";
    HomeFixture::writeBytes(path, png({40, 20}, Qt::red));
    const std::optional<QImage> image = IconRaster::fromFile(path, 72);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(centre(*image), QColor(Qt::red));
    EXPECT_EQ(image->pixelColor(36, 2).alpha(), 0);
    EXPECT_EQ(image->pixelColor(36, 69).alpha(), 0);
    EXPECT_EQ(image->pixelColor(1, 36), QColor(Qt::red));
}

TEST(IconRaster, UnreadableFilesGiveNothing) {
    HomeFixture fx;
    HomeFixture::writeBytes(fx.root() + "/junk.png", "not a picture");
    HomeFixture::writeBytes(fx.root() + "/empty.icns", "");
    for (const QString& file : {fx.root() + "/junk.png", fx.root() + "/empty.icns", fx.root() + "/missing.png",
                                fx.root()}) {
        EXPECT_FALSE(IconRaster::fromFile(file, 72).has_value()) << file.toStdString();
    }
}
