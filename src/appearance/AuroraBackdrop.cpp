#include "appearance/AuroraBackdrop.h"

#include <QPainter>
#include <QThreadPool>
#include <QtConcurrent>
#include <utility>
#include <QRadialGradient>
#include <cmath>

#include "appearance/Opacity.h"
#include "platform/BackgroundPools.h"

QList<AuroraDisc> auroraDiscs(const Palette& palette) {
    const bool dark = palette.isDark();
    return {
        {withOpacity(Palette::emeraldGlow(), dark ? 0.14 : 0.09), 440, 95, QPointF(-310, -210)},
        {withOpacity(Palette::cobaltGlow(), dark ? 0.15 : 0.09), 480, 105, QPointF(70, -230)},
        {withOpacity(Palette::violetGlow(), dark ? 0.12 : 0.07), 440, 100, QPointF(340, 230)},
    };
}

QGradientStops blurredDiscStops(const AuroraDisc& disc) {
    // A disc blurred with a Gaussian of deviation blur/2 falls off like the complementary error function
    // across its edge; sampled from blur inside the edge to blur outside it, where it is nearly clear.
    const qreal radius = disc.diameter / 2;
    const qreal outer = radius + disc.blur;
    const qreal sigma = disc.blur / 2;
    const qreal inner = std::max<qreal>(0, radius - disc.blur);
    QGradientStops stops;
    if (inner > 0) stops.append({0, disc.colour});
    constexpr int samples = 12;
    for (int i = 0; i <= samples; ++i) {
        const qreal r = inner + (outer - inner) * i / samples;
        const qreal coverage = i == samples ? 0 : 0.5 * std::erfc((r - radius) / (sigma * M_SQRT2));
        stops.append({r / outer, withOpacity(disc.colour, std::min<qreal>(1, coverage))});
    }
    return stops;
}

void paintAuroraBackdrop(QPainter& painter, const QRectF& area, const Palette& palette) {
    painter.save();
    painter.fillRect(area, palette.canvasBase());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const AuroraDisc& disc : auroraDiscs(palette)) {
        const QPointF centre = area.center() + disc.offset;
        const qreal reach = disc.diameter / 2 + disc.blur;
        QRadialGradient gradient(centre, reach);
        gradient.setStops(blurredDiscStops(disc));
        painter.setBrush(gradient);
        painter.drawEllipse(centre, reach, reach);
    }
    painter.restore();
}

QImage renderAuroraBackdrop(const QSize& pixels, qreal dpr, const Palette& palette) {
    QImage picture(pixels, QImage::Format_RGB32);
    if (picture.isNull()) return picture;
    picture.setDevicePixelRatio(dpr);
    QPainter painter(&picture);
    paintAuroraBackdrop(painter, QRectF(QPointF(0, 0), QSizeF(pixels) / dpr), palette);
    return picture;
}

AuroraBackdrop::AuroraBackdrop(const Palette& palette, QWidget* parent) : QWidget(parent), palette_(palette) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void AuroraBackdrop::setAppearancePalette(const Palette& palette) {
    if (palette_ == palette) return;
    palette_ = palette;
    update();
}

void AuroraBackdrop::renderAhead(const QSize& size) {
    const qreal dpr = devicePixelRatioF();
    const QSize pixels = (QSizeF(size) * dpr).toSize();
    if (pixels.isEmpty()) return;
    // A thread of the backdrop's own: the shared pool is busy with the scan the window starts meanwhile.
    static QThreadPool* const renderer = BackgroundPools::make(1);
    aheadMode_ = palette_.mode;
    aheadPixels_ = pixels;
    aheadDpr_ = dpr;
    ahead_ = QtConcurrent::run(renderer, [pixels, dpr, palette = palette_] {
        return renderAuroraBackdrop(pixels, dpr, palette);
    });
}

void AuroraBackdrop::paintEvent(QPaintEvent*) {
    const qreal dpr = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * dpr).toSize();
    // Whether a picture of `mode`, `pictureDpr` and `picturePixels` can show this backdrop now.
    const auto serves = [&](AppearanceMode mode, qreal pictureDpr, const QSize& picturePixels) {
        return mode == palette_.mode && pictureDpr == dpr && picturePixels.width() >= pixels.width() &&
               picturePixels.height() >= pixels.height();
    };
    if (ahead_.isValid()) {
        const QFuture<QImage> ahead = std::exchange(ahead_, {});
        // Started well before the first paint; should it not be done yet, waiting beats rendering again.
        if (serves(aheadMode_, aheadDpr_, aheadPixels_)) {
            picture_ = ahead.result();
            pictureMode_ = aheadMode_;
        }
    }
    if (!serves(pictureMode_, picture_.devicePixelRatio(), picture_.size())) {
        picture_ = renderAuroraBackdrop(pixels, dpr, palette_);
        pictureMode_ = palette_.mode;
    }
    if (picture_.isNull()) return;
    const QRect middle((picture_.width() - pixels.width()) / 2, (picture_.height() - pixels.height()) / 2,
                       pixels.width(), pixels.height());
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), picture_, middle);
}
