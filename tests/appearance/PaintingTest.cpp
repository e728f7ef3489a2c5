// Draws every painted piece offscreen in both appearances and checks that each left its colours.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEnterEvent>
#include <QImage>
#include <QLabel>
#include <QLayout>

#include "appearance/Animations.h"
#include "appearance/AuroraBackdrop.h"
#include "appearance/BadgePillView.h"
#include "appearance/GlassCard.h"
#include "appearance/LuminousOrbitalRingView.h"

namespace {

class Painting : public ::testing::TestWithParam<AppearanceMode> {
protected:
    void SetUp() override { Animations::setEnabled(false); }
    void TearDown() override { Animations::setEnabled(true); }

    Palette palette() const { return {GetParam()}; }

    // The widget drawn over the canvas colour.
    QImage render(QWidget& widget) const {
        widget.ensurePolished();
        if (widget.layout()) widget.layout()->activate();
        QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(palette().canvasBase());
        widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }

    static void hover(QWidget& widget, bool inside) {
        if (inside) {
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QCoreApplication::sendEvent(&widget, &enter);
        } else {
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(&widget, &leave);
        }
    }
};

// Whether some pixel of `image` is far from `colour`.
bool differsSomewhere(const QImage& image, const QColor& colour) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            if (std::abs(p.red() - colour.red()) + std::abs(p.green() - colour.green()) +
                    std::abs(p.blue() - colour.blue()) > 40) {
                return true;
            }
        }
    }
    return false;
}

// The largest difference of one colour channel between two pictures of one size (256 for other sizes).
int largestDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 256;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

}  // namespace

void PrintTo(AppearanceMode mode, std::ostream* out) { *out << rawValue(mode).toStdString(); }

TEST_P(Painting, BackdropIsTheCanvasWithGlows) {
    AuroraBackdrop backdrop(palette());
    backdrop.resize(1200, 800);
    const QImage image = render(backdrop);
    const QColor corner = image.pixelColor(1199, 0);
    EXPECT_EQ(corner.rgb(), palette().canvasBase().rgb());
    // The emerald disc sits up and left of the centre.
    EXPECT_NE(image.pixelColor(600 - 310, 400 - 210).rgb(), palette().canvasBase().rgb());
}

// A picture rendered ahead for a larger window shows its middle, as the backdrop painted afresh at the
// smaller size (a gradient's rounding may differ by one level at another place on the picture); one
// rendered for the other appearance is not shown.
TEST_P(Painting, BackdropRenderedAheadLooksAsOnePaintedAfresh) {
    AuroraBackdrop fresh(palette());
    fresh.resize(1200, 800);
    const QImage expected = render(fresh);

    AuroraBackdrop ahead(palette());
    ahead.renderAhead(QSize(1400, 880));
    ahead.resize(1200, 800);
    EXPECT_LE(largestDifference(render(ahead), expected), 1);
    // Smaller again: the same picture, its middle.
    ahead.resize(1000, 700);
    fresh.resize(1000, 700);
    EXPECT_LE(largestDifference(render(ahead), render(fresh)), 1);

    const Palette other{GetParam() == AppearanceMode::dawnQuartz ? AppearanceMode::obsidianAurora
                                                                  : AppearanceMode::dawnQuartz};
    AuroraBackdrop switched(other);
    switched.renderAhead(QSize(1400, 880));
    switched.setAppearancePalette(palette());
    switched.resize(1200, 800);
    EXPECT_LE(largestDifference(render(switched), expected), 1);
}

TEST_P(Painting, GlassCardFollowsThePointer) {
    auto* label = new QLabel(QStringLiteral("Safe Caches"));
    label->setMinimumSize(200, 60);
    std::unique_ptr<GlassCard> card(vantorGlassCard(label, palette(), false, Palette::emeraldGlow(), 16));
    card->resize(card->sizeHint());
    const QImage resting = render(*card);
    const QRectF body = card->bodyRect();
    EXPECT_NE(resting.pixelColor(body.center().toPoint()).rgb(), palette().canvasBase().rgb());
    const int contentTop = label->geometry().top();

    hover(*card, true);
    EXPECT_TRUE(card->isHovered());
    EXPECT_EQ(card->currentLook(), glassCardLook(palette(), false, true, Palette::emeraldGlow()));
    card->layout()->activate();
    EXPECT_EQ(label->geometry().top(), contentTop - 1);
    EXPECT_NE(render(*card), resting);

    hover(*card, false);
    card->layout()->activate();
    EXPECT_EQ(label->geometry().top(), contentTop);
    card->setSelected(true);
    EXPECT_TRUE(differsSomewhere(render(*card), palette().canvasBase()));
}

TEST_P(Painting, PillInEveryStyle) {
    for (bool prominent : {false, true}) {
        BadgePillView pill(QStringLiteral("checkmark.seal.fill"), QStringLiteral("Safe 安全"),
                             Palette::cobaltGlow(), palette().isDark(), prominent);
        pill.resize(pill.sizeHint());
        ASSERT_GT(pill.width(), pill.height());
        EXPECT_TRUE(differsSomewhere(render(pill), palette().canvasBase())) << prominent;
    }
}

TEST_P(Painting, RingInEveryCentreState) {
    LuminousOrbitalRingView ring(palette());
    int taps = 0;
    ring.setOnTapRescan([&taps] { ++taps; });
    LuminousOrbitalRingView::Values values{0.62, 0.11, false, 0, QStringLiteral("Scanning"),
                                           QStringLiteral("41.2 GB"), QStringLiteral("Reclaimable")};
    ring.setValues(values);
    EXPECT_EQ(ring.accessibleName(), u"Reclaimable");
    EXPECT_EQ(ring.accessibleDescription(), u"41.2 GB");
    const QImage idle = render(ring);
    EXPECT_TRUE(differsSomewhere(idle, palette().canvasBase()));

    hover(ring, true);
    EXPECT_TRUE(ring.isHovered());
    EXPECT_NE(render(ring), idle);

    values.isScanning = true;
    values.scanProgress = 0.289;
    ring.setValues(values);
    EXPECT_EQ(ring.accessibleDescription(), u"28%");
    EXPECT_TRUE(differsSomewhere(render(ring), palette().canvasBase()));
    ring.click();
    EXPECT_EQ(taps, 1);
}

INSTANTIATE_TEST_SUITE_P(BothAppearances, Painting,
                         ::testing::Values(AppearanceMode::obsidianAurora, AppearanceMode::dawnQuartz),
                         [](const auto& info) { return rawValue(info.param).toStdString(); });
