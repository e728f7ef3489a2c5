#include "core/icons/AppIconCache.h"

#include <QCoreApplication>
#include <QIcon>
#include <QMetaObject>

#include "platform/BackgroundPools.h"
#include "platform/Cancellation.h"
#include "platform/icons/IconRaster.h"
#include "platform_ui/icons/DesktopFileIconRenderer.h"

AppIconCache& AppIconCache::shared() {
    // Lives for the whole process; never destroyed, so no view outlives it. Its workers read images
    // through the application's image plugins, so they stop while the application object still exists.
    static AppIconCache* instance = [] {
        auto* made = new AppIconCache(desktopFileIconRenderer());
        BackgroundPools::adopt(&made->pool_, [made] { made->stop_.request_stop(); });
        return made;
    }();
    return *instance;
}

AppIconCache::AppIconCache(std::shared_ptr<const FileIconRenderer> renderer, QPixmap fallbackIcon,
                                 QObject* parent)
    : QObject(parent), renderer_(std::move(renderer)), fallbackIcon_(std::move(fallbackIcon)) {
    // Icons are background work: they yield to the scan and to the window.
    pool_.setThreadPriority(QThread::LowPriority);
    pool_.setMaxThreadCount(2);
}

AppIconCache::~AppIconCache() {
    stop_.request_stop();
    pool_.waitForDone();
}

QPixmap AppIconCache::defaultFallbackIcon() {
    const QIcon themed = QIcon::fromTheme(QStringLiteral("application-x-executable"));
    if (!themed.isNull()) {
        QPixmap pixmap = themed.pixmap(QSize(kPixels, kPixels), 1.0);
        if (!pixmap.isNull()) {
            pixmap.setDevicePixelRatio(kPixelRatio);
            return pixmap;
        }
    }
    QPixmap blank(32, 32);
    blank.fill(Qt::transparent);
    return blank;
}

QPixmap AppIconCache::icon(const QString& path) {
    // Asking keeps the path among the recent ones.
    if (const QPixmap* found = cache_.object(path)) return *found;
    prewarm({path});
    return fallbackIcon_;
}

void AppIconCache::prewarm(const QStringList& paths) {
    // Judged against the state before this call: a path given twice here is drawn twice, which is harmless.
    QStringList kept;
    for (const QString& path : paths) {
        if (!cache_.contains(path) && !inFlight_.contains(path)) kept << path;
    }
    if (kept.isEmpty()) return;
    for (const QString& path : kept) inFlight_.insert(path);

    // The worker gets the paths and the renderer, never the cache; its results come back in one queued call.
    runOff(stop_.get_token(), [this, renderer = renderer_, kept] {
        QList<QPair<QString, IconRender>> results;
        results.reserve(kept.size());
        for (const QString& path : kept) {
            if (isTaskCancelled()) break;
            results.append({path, renderer->renderOffMainThread(path, kPixels)});
        }
        // The destructor waits for this worker, so `this` is alive here; the queued call is dropped if the
        // cache is gone by the time the main thread gets to it.
        QMetaObject::invokeMethod(this, [this, results] { applyWorkerResults(results); }, Qt::QueuedConnection);
    }, &pool_);
}

void AppIconCache::applyWorkerResults(const QList<QPair<QString, IconRender>>& results) {
    bool stored = false;
    for (const auto& [path, render] : results) {
        switch (render.kind) {
        case IconRender::Kind::image:
            inFlight_.remove(path);
            stored = store(path, render.image) || stored;
            break;
        case IconRender::Kind::needsMainThread:
            mainThreadQueue_.append(path);  // stays in flight until drawn
            break;
        case IconRender::Kind::failed:
            inFlight_.remove(path);
            break;
        }
    }
    if (stored) emit changed();
    if (!mainThreadQueue_.isEmpty() && !drainScheduled_) {
        drainScheduled_ = true;
        QMetaObject::invokeMethod(this, &AppIconCache::drainMainThreadQueue, Qt::QueuedConnection);
    }
}

void AppIconCache::drainMainThreadQueue() {
    drainScheduled_ = false;
    bool stored = false;
    for (int i = 0; i < kMainThreadBatch && !mainThreadQueue_.isEmpty(); ++i) {
        const QString path = mainThreadQueue_.takeFirst();
        inFlight_.remove(path);
        if (const std::optional<QImage> image = renderer_->renderOnMainThread(path, kPixels)) {
            stored = store(path, *image) || stored;
        }
    }
    if (stored) emit changed();
    // The rest waits behind whatever else the window has to do.
    if (!mainThreadQueue_.isEmpty()) {
        drainScheduled_ = true;
        QMetaObject::invokeMethod(this, &AppIconCache::drainMainThreadQueue, Qt::QueuedConnection);
    }
}

QPixmap AppIconCache::sharedPixmap(const QImage& image) {
    const size_t key = qHashBits(image.constBits(), size_t(image.sizeInBytes()), size_t(image.width()));
    for (auto it = distinct_.constFind(key); it != distinct_.cend() && it.key() == key; ++it) {
        if (it.value().image == image) return it.value().pixmap;
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    if (pixmap.isNull()) return pixmap;
    pixmap.setDevicePixelRatio(kPixelRatio);
    // Pictures no path uses any more go, once there are as many as paths could use.
    if (distinct_.size() >= kMaxPaths) {
        for (auto it = distinct_.begin(); it != distinct_.end();) {
            it = it.value().pixmap.isDetached() ? distinct_.erase(it) : std::next(it);
        }
    }
    distinct_.insert(key, {image, pixmap});
    return pixmap;
}

bool AppIconCache::store(const QString& path, const QImage& image) {
    if (image.isNull()) return false;
    const QPixmap pixmap =
        sharedPixmap(image.size() == QSize(kPixels, kPixels) ? image : IconRaster::fitted(image, kPixels));
    if (pixmap.isNull()) return false;
    cache_.insert(path, new QPixmap(pixmap));
    emit iconReady(path);
    return true;
}
