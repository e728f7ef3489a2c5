#include "platform/icons/IconRaster.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include "platform/files/RegularFileRead.h"

namespace IconRaster {
namespace {

// Icon files are small; a bigger one is not read at all.
constexpr qint64 kMaxIconFileBytes = 64 * 1024 * 1024;

// Whether a picture of `width` is a better pick than the best so far: the smallest that covers `pixels`,
// else the largest.
bool better(int width, int bestWidth, int pixels) {
    if (bestWidth <= 0) return width > 0;
    const bool covers = width >= pixels;
    const bool bestCovers = bestWidth >= pixels;
    if (covers != bestCovers) return covers;
    return covers ? width < bestWidth : width > bestWidth;
}

// Of a file holding several pictures, the best one. Readers of such files (.icns) do not report the size
// of each picture before reading it, so each is read.
QImage bestOfSeveral(QImageReader& reader, int pixels) {
    QImage best;
    for (int i = 0; i < reader.imageCount(); ++i) {
        if (!reader.jumpToImage(i)) break;
        QImage image = reader.read();
        if (!image.isNull() && better(image.width(), best.width(), pixels)) best = std::move(image);
    }
    return best;
}

}  // namespace

std::optional<QImage> fromFile(const QString& file, int pixels) {
    // Read whole first, so a pipe or a device named like an icon (a bundle may name any file) is never
    // opened by the picture readers, which would wait on it.
    std::optional<QByteArray> content =
        RegularFileRead::readAll(file, kMaxIconFileBytes, RegularFileRead::Links::followed);
    if (!content) return std::nullopt;
    QBuffer buffer(&*content);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    if (reader.imageCount() > 1) {
        const QImage image = bestOfSeveral(reader, pixels);
        if (image.isNull()) return std::nullopt;
        return fitted(image, pixels);
    }
    // Vector pictures are drawn at the final size rather than drawn small and enlarged.
    if (reader.supportsOption(QImageIOHandler::ScaledSize) && reader.format() == "svg") {
        const QSize natural = reader.size();
        if (natural.isValid()) reader.setScaledSize(natural.scaled(pixels, pixels, Qt::KeepAspectRatio));
    }
    const QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    return fitted(image, pixels);
}

QImage fitted(const QImage& image, int pixels) {
    QImage square(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    square.fill(Qt::transparent);
    if (image.isNull()) return square;
    const QImage scaled = image.size() == QSize(pixels, pixels)
                              ? image
                              : image.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&square);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage((pixels - scaled.width()) / 2, (pixels - scaled.height()) / 2, scaled);
    painter.end();
    return square;
}

}  // namespace IconRaster
