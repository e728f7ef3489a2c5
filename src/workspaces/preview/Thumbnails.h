#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

// Thumbnails for the inspectors' preview frame. A thumbnail is at most 960 by 640 pixels: the desktop's
// own thumbnail of the file when one is cached and still current, else the picture decoded at reduced
// size (a big photo is never held in memory whole), else nothing and the frame keeps the file's icon.
namespace Thumbnails {

inline constexpr QSize kMaxPixels{960, 640};

// Where the desktop caches the thumbnail of `filePath` in one of its sizes ("normal", "large",
// "x-large", "xx-large"): <cacheHome>/thumbnails/<size>/<md5 of the file URI>.png.
QString desktopCachePath(const QString& cacheHome, const QString& sizeFolder, const QString& filePath);
// The largest cached desktop thumbnail whose recorded modification time is the file's; none otherwise.
std::optional<QImage> cachedDesktopThumbnail(const QString& cacheHome, const QString& filePath);
// The picture at `filePath` decoded to fit `maxPixels`; none when it is not a picture Qt can read.
std::optional<QImage> decodedThumbnail(const QString& filePath, QSize maxPixels = kMaxPixels);
// The cached desktop thumbnail, else the decoded picture. Safe on any thread.
std::optional<QImage> makeThumbnail(const QString& cacheHome, const QString& filePath, QSize maxPixels = kMaxPixels);

// Makes the thumbnail on a worker and calls `done` once on the main thread, unless `receiver` is gone
// by then. Call from the main thread; returns at once.
void requestThumbnail(const QString& filePath, QObject* receiver,
                      std::function<void(const std::optional<QImage>&)> done);

}  // namespace Thumbnails
