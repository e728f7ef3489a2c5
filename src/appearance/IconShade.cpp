#include "appearance/IconShade.h"

#include <QCache>
#include <QPainter>

#include "appearance/AlphaBlur.h"

QPixmap iconWithShade(const QPixmap& icon, const QColor& shade) {
    if (icon.isNull()) return icon;
    const qreal ratio = icon.devicePixelRatio();
    QImage source = icon.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    source.setDevicePixelRatio(1.0);
    // The outline grown by about a point on every side, then softened: a rim that a white page on a
    // white card is seen by, a little lower than the icon as light from above would cast it.
    QImage silhouette(source.size(), QImage::Format_ARGB32_Premultiplied);
    silhouette.fill(Qt::transparent);
    {
        QPainter painter(&silhouette);
        const qreal reach = 1.0 * ratio;
        for (const QPointF step : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1), QPointF(-0.7, -0.7),
                                   QPointF(0.7, -0.7), QPointF(-0.7, 0.7), QPointF(0.7, 0.7), QPointF(0, 0)}) {
            painter.drawImage(step * reach + QPointF(0, 0.5 * ratio), source);
        }
    }
    QImage mask = silhouette.convertToFormat(QImage::Format_Alpha8);
    blurCoverage(mask, 0.5 * ratio);
    const QImage edge = tintedCoverage(mask, shade);
    QImage out(source.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    {
        QPainter painter(&out);
        painter.drawImage(QPointF(0, 0), edge);
        painter.drawImage(QPointF(0, 0), source);
    }
    out.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(out);
}

QPixmap iconOnCard(const QPixmap& icon, const Palette& palette) {
    if (palette.isDark() || icon.isNull()) return icon;
    // Icons are shared between the paths that look alike, so a few dozen pictures cover a long list.
    static QCache<qint64, QPixmap> edged(256);
    if (const QPixmap* kept = edged.object(icon.cacheKey())) return *kept;
    QColor shade = palette.inkPrimary();
    shade.setAlphaF(0.5f);
    const QPixmap made = iconWithShade(icon, shade);
    edged.insert(icon.cacheKey(), new QPixmap(made));
    return made;
}
