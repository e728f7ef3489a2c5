#include "appearance/SoftShadow.h"

#include <QCache>
#include <QMutex>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "appearance/AlphaBlur.h"

namespace {

// The blurred rounded square a nine-patch is cut from. `edge` is the reach of the blur, `corner` the
// whole-pixel corner radius; the straight middle of each side is two pixels long.
struct ShadowPatch {
    QImage image;  // tinted, at the device pixel ratio of the request
    int slice = 0; // width of the corner pieces in image pixels
};

QCache<QString, ShadowPatch>& patchCache() {
    static QCache<QString, ShadowPatch> cache(96);
    return cache;
}

// Whole shadows of shapes too small for a nine-patch, by size: a list's cards all have one size, so
// one blur serves every card and every frame. The cost is in KiB.
QCache<QString, QImage>& wholeShadowCache() {
    static QCache<QString, QImage> cache(8 * 1024);
    return cache;
}

QMutex& patchMutex() {
    static QMutex mutex;
    return mutex;
}

ShadowPatch buildPatch(qreal cornerRadius, qreal sigma, const QColor& colour) {
    const int reach = static_cast<int>(std::ceil(3.0 * sigma));
    const int corner = static_cast<int>(std::ceil(cornerRadius));
    // Corner pieces reach from the outer fade across the corner to where the blur of the straight sides
    // no longer feels the corner.
    const int slice = 2 * reach + corner;
    const int core = 2 * (reach + corner) + 2;
    const int side = core + 2 * reach;
    QImage mask = emptyCoverageMask(QSize(side, side));
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRectF(reach, reach, core, core), cornerRadius, cornerRadius);
    }
    blurCoverage(mask, sigma);
    return {tintedCoverage(mask, colour), slice};
}

// Paints the nine pieces of `image` over `target`: corners of `slice` logical pixels (`sourceSlice` image
// pixels) as they are, sides and middle stretched.
void paintNinePatch(QPainter& painter, const QRectF& target, const QImage& image, int sourceSlice, qreal slice) {
    const qreal s = sourceSlice;
    const qreal src = image.width();
    const qreal xs[4] = {target.left(), target.left() + slice, target.right() - slice, target.right()};
    const qreal ys[4] = {target.top(), target.top() + slice, target.bottom() - slice, target.bottom()};
    const qreal sx[4] = {0, s, src - s, src};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const QRectF to(QPointF(xs[col], ys[row]), QPointF(xs[col + 1], ys[row + 1]));
            const QRectF from(QPointF(sx[col], sx[row]), QPointF(sx[col + 1], sx[row + 1]));
            if (to.width() > 0 && to.height() > 0) painter.drawImage(to, image, from);
        }
    }
}

}  // namespace

void paintSoftShadow(QPainter& painter, const QRectF& shape, qreal cornerRadius, const SoftShadow& shadow) {
    if (shadow.colour.alpha() == 0 || shape.isEmpty()) return;
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const qreal corner = std::min({cornerRadius, shape.width() / 2, shape.height() / 2});
    const qreal sigma = shadow.radius / 2.0;
    const QRectF body = shape.translated(shadow.offset);
    if (sigma < 0.5) {
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(shadow.colour);
        painter.drawRoundedRect(body, corner, corner);
        painter.restore();
        return;
    }

    // The patch is made at device pixels so the blur stays smooth on high-density screens.
    const QString key = QStringLiteral("%1/%2/%3")
                            .arg(std::lround(corner * dpr * 4))
                            .arg(std::lround(sigma * dpr * 4))
                            .arg(shadow.colour.rgba());
    QImage image;
    int sourceSlice = 0;
    {
        QMutexLocker lock(&patchMutex());
        ShadowPatch* patch = patchCache().object(key);
        if (!patch) {
            patch = new ShadowPatch(buildPatch(corner * dpr, sigma * dpr, shadow.colour));
            patchCache().insert(key, patch);
        }
        image = patch->image;
        sourceSlice = patch->slice;
    }
    const qreal reach = std::ceil(3.0 * sigma * dpr) / dpr;
    const qreal slice = sourceSlice / dpr;
    const QRectF target = body.adjusted(-reach, -reach, reach, reach);
    if (target.width() < 2 * slice || target.height() < 2 * slice) {
        // Too small for the corner pieces: the whole shadow of this size, blurred once.
        const QSize pixels((target.size() * dpr).toSize() + QSize(2, 2));
        const QString wholeKey = QStringLiteral("%1x%2/%3x%4/%5")
                                     .arg(pixels.width())
                                     .arg(pixels.height())
                                     .arg(std::lround(body.width() * dpr * 4))
                                     .arg(std::lround(body.height() * dpr * 4))
                                     .arg(key);
        QImage whole;
        {
            QMutexLocker lock(&patchMutex());
            if (const QImage* cached = wholeShadowCache().object(wholeKey)) whole = *cached;
        }
        if (whole.isNull()) {
            QImage mask = emptyCoverageMask(pixels);
            {
                QPainter maskPainter(&mask);
                maskPainter.setRenderHint(QPainter::Antialiasing);
                maskPainter.setPen(Qt::NoPen);
                maskPainter.setBrush(Qt::white);
                maskPainter.drawRoundedRect(QRectF(QPointF(reach, reach) * dpr, body.size() * dpr), corner * dpr,
                                            corner * dpr);
            }
            blurCoverage(mask, sigma * dpr);
            whole = tintedCoverage(mask, shadow.colour);
            QMutexLocker lock(&patchMutex());
            wholeShadowCache().insert(wholeKey, new QImage(whole), std::max<qsizetype>(1, whole.sizeInBytes() / 1024));
        }
        painter.drawImage(QRectF(target.topLeft(), QSizeF(pixels) / dpr), whole);
        return;
    }
    paintNinePatch(painter, target, image, sourceSlice, slice);
}
