#pragma once

#include <QCache>
#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QStringList>
#include <QThreadPool>
#include <memory>
#include <stop_token>

#include "platform/icons/FileIconRenderer.h"

// Small pre-drawn icons of applications, files and folders by path, for rows and inspectors. A view asks
// with icon(); what is not ready yet comes back as the placeholder at once, is drawn on a worker, and is
// announced with iconReady() and changed() when it arrives. Icons are 36 by 36 points backed by 72 by 72
// pixels. Paths whose icons are equal (every video of one type) share one picture, and the cache keeps
// the kMaxPaths paths asked for last: a list scrolled through tens of thousands of files does not keep
// them all. A failed drawing leaves no entry, so the next request retries. Main thread only.
class AppIconCache : public QObject {
    Q_OBJECT

public:
    static constexpr int kPixels = 72;
    static constexpr qreal kPixelRatio = 2.0;
    // Icons that only the main thread can draw are drawn this many at a time, so the window keeps running.
    static constexpr int kMainThreadBatch = 4;
    // How many paths keep their icon; the ones asked for longest ago go first.
    static constexpr int kMaxPaths = 4096;

    // The process-wide instance with the desktop's icons, made on first use.
    static AppIconCache& shared();

    explicit AppIconCache(std::shared_ptr<const FileIconRenderer> renderer,
                             QPixmap fallbackIcon = defaultFallbackIcon(), QObject* parent = nullptr);
    // Stops the workers between two icons and waits for them.
    ~AppIconCache() override;

    // The cached icon, or the placeholder while the icon is drawn.
    QPixmap icon(const QString& path);
    // Starts drawing, on one worker, the paths that are neither cached nor being drawn. Returns at once.
    void prewarm(const QStringList& paths);

    const QPixmap& fallbackIcon() const { return fallbackIcon_; }
    bool isCached(const QString& path) const { return cache_.contains(path); }
    // How many different pictures the cached paths share.
    qsizetype distinctIcons() const { return distinct_.size(); }
    bool isInFlight(const QString& path) const { return inFlight_.contains(path); }
    // Whether some icon asked for is still being drawn.
    bool isDrawing() const { return !inFlight_.isEmpty(); }

    // The desktop's generic application icon, else a blank 32 by 32 point image.
    static QPixmap defaultFallbackIcon();

signals:
    void iconReady(const QString& path);
    // Once per batch of results that stored at least one icon.
    void changed();

private:
    void applyWorkerResults(const QList<QPair<QString, IconRender>>& results);
    void drainMainThreadQueue();
    // Keeps the image as the path's icon; false when it cannot be made into one.
    bool store(const QString& path, const QImage& image);

    std::shared_ptr<const FileIconRenderer> renderer_;
    // The picture kept for `image`: an equal one already kept, else `image` made into one.
    QPixmap sharedPixmap(const QImage& image);

    QCache<QString, QPixmap> cache_{kMaxPaths};
    // Every picture the paths share, with the image it was made from, by a hash of its pixels (equal
    // hashes are compared pixel by pixel).
    struct Picture {
        QImage image;
        QPixmap pixmap;
    };
    QMultiHash<size_t, Picture> distinct_;
    QSet<QString> inFlight_;
    QPixmap fallbackIcon_;
    QStringList mainThreadQueue_;
    bool drainScheduled_ = false;
    std::stop_source stop_;
    QThreadPool pool_;
};
