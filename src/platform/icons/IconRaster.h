#pragma once

#include <QImage>
#include <QString>
#include <optional>

// Turns icon pictures into square bitmaps. QImage and QPainter on a QImage are safe on any thread, so
// all of this runs on workers.
namespace IconRaster {

// The picture in `file` (PNG, SVG, XPM, ICNS, ICO...) centred in a transparent square of `pixels`, scaled
// to fit with its proportions kept. Of a file holding several pictures the smallest one at least `pixels`
// wide is taken, else the largest. None when the file holds no readable picture, or is not a regular file
// (a link is followed).
std::optional<QImage> fromFile(const QString& file, int pixels);

// `image` centred in a transparent square of `pixels`, scaled to fit with its proportions kept.
QImage fitted(const QImage& image, int pixels);

}  // namespace IconRaster
