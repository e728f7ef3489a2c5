#include "workspaces/preview/Thumbnails.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <QFileInfo>
#include <QImageReader>
#include <QPointer>
#include <QStandardPaths>
#include <QThreadPool>
#include <QUrl>

#include "platform/dirs/XdgHomes.h"
#include "platform/files/RegularFileRead.h"
#include "workspaces/preview/BoundedReadDevice.h"
#include "workspaces/preview/QuickLookPreviewKind.h"

namespace Thumbnails {

QString desktopCachePath(const QString& cacheHome, const QString& sizeFolder, const QString& filePath) {
    const QByteArray uri = QUrl::fromLocalFile(filePath).toEncoded();
    const QByteArray md5 = QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex();
    return QDir(cacheHome).filePath(QStringLiteral("thumbnails/") + sizeFolder + QLatin1Char('/') +
                                    QString::fromLatin1(md5) + QStringLiteral(".png"));
}

namespace {

// A thumbnail of the desktop's cache is a small PNG; anything larger is not one.
constexpr qint64 kMaxThumbnailBytes = 16 * 1024 * 1024;

// The text of the "tEXt" chunk `key` in PNG bytes, read from the chunks before its image data. Qt's
// own reader folds keys at their first colon, and the desktop's keys ("Thumb::MTime") hold two.
std::optional<QByteArray> pngTextValue(const QByteArray& png, const QByteArray& key) {
    QBuffer file;
    file.setData(png);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    if (file.read(8) != QByteArray("\x89PNG\r\n\x1a\n", 8)) return std::nullopt;
    for (int chunks = 0; chunks < 64; ++chunks) {
        const QByteArray header = file.read(8);
        if (header.size() != 8) return std::nullopt;
        const quint32 length = qFromBigEndian<quint32>(header.constData());
        const QByteArray type = header.mid(4, 4);
        if (type == "IDAT" || type == "IEND" || length > (1u << 20)) return std::nullopt;
        const QByteArray data = file.read(length);
        if (data.size() != qsizetype(length) || file.read(4).size() != 4) return std::nullopt;
        if (type == "tEXt") {
            const qsizetype separator = data.indexOf('\0');
            if (separator > 0 && data.left(separator) == key) return data.mid(separator + 1);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<QImage> cachedDesktopThumbnail(const QString& cacheHome, const QString& filePath) {
    const QFileInfo file(filePath);
    if (cacheHome.isEmpty() || !file.isFile()) return std::nullopt;
    const QByteArray mtime = QByteArray::number(file.lastModified().toSecsSinceEpoch());
    for (const char* size : {"xx-large", "x-large", "large", "normal"}) {
        const QString cached = desktopCachePath(cacheHome, QString::fromLatin1(size), filePath);
        // The cache is a folder of the home that any program writes: read only as a regular file,
        // without blocking, and only up to a thumbnail's size.
        const std::optional<QByteArray> png =
            RegularFileRead::readAll(cached, kMaxThumbnailBytes, RegularFileRead::Links::followed);
        // A thumbnail of an older version of the file is stale.
        if (!png || pngTextValue(*png, "Thumb::MTime") != mtime) continue;
        QBuffer buffer;
        buffer.setData(*png);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "png");
        QImage image = reader.read();
        if (!image.isNull()) return image;
    }
    return std::nullopt;
}

std::optional<QImage> decodedThumbnail(const QString& filePath, QSize maxPixels) {
    // The file a scan found may have been replaced by a pipe or a device since: only a regular file is
    // opened, without blocking, and the picture is decoded from that open file.
    QFile file;
    if (!openPreviewedFile(file, filePath)) return std::nullopt;
    // A decoder may read on to the file's end looking for what a broken picture lacks.
    BoundedReadDevice bounded(file, kMaxPreviewReadBytes);
    QImageReader reader(&bounded);
    reader.setAutoTransform(true);
    if (!reader.canRead()) return std::nullopt;
    QSize size = reader.size();
    if (size.isValid()) {
        // Scaling while reading keeps the decoded picture small.
        if (size.width() > maxPixels.width() || size.height() > maxPixels.height()) {
            size.scale(maxPixels, Qt::KeepAspectRatio);
            reader.setScaledSize(size.expandedTo(QSize(1, 1)));
        }
    }
    QImage image = reader.read();
    if (image.isNull() || bounded.exhausted()) return std::nullopt;
    if (image.width() > maxPixels.width() || image.height() > maxPixels.height()) {
        image = image.scaled(maxPixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return image;
}

std::optional<QImage> makeThumbnail(const QString& cacheHome, const QString& filePath, QSize maxPixels) {
    if (std::optional<QImage> cached = cachedDesktopThumbnail(cacheHome, filePath)) {
        if (cached->width() > maxPixels.width() || cached->height() > maxPixels.height()) {
            return cached->scaled(maxPixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        return cached;
    }
    return decodedThumbnail(filePath, maxPixels);
}

void requestThumbnail(const QString& filePath, QObject* receiver,
                      std::function<void(const std::optional<QImage>&)> done) {
    // The desktop's thumbnails lie in the cache home the one resolver placed.
    const QString cacheHome = XdgHomes::ofRealHome().cacheHome;
    QPointer<QObject> target(receiver);
    QThreadPool::globalInstance()->start([filePath, cacheHome, target, done = std::move(done)] {
        const std::optional<QImage> image = makeThumbnail(cacheHome, filePath);
        QCoreApplication* app = QCoreApplication::instance();
        if (!app) return;
        // Only the image crosses threads; the main thread hands it to the receiver if it still exists.
        QMetaObject::invokeMethod(app, [target, image, done] {
            if (target) done(image);
        }, Qt::QueuedConnection);
    });
}

}  // namespace Thumbnails
