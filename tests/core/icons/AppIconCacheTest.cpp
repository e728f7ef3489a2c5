#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QMetaObject>
#include <QThread>
#include <atomic>
#include <functional>
#include <mutex>

#include "EventLoopWait.h"
#include "core/icons/AppIconCache.h"
#include "platform/Cancellation.h"

namespace {

QImage solid(QColor colour) {
    QImage image(AppIconCache::kPixels, AppIconCache::kPixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

// A renderer whose answer per path a test chooses, recording how often and on which thread each
// path was drawn.
class ScriptedRenderer : public FileIconRenderer {
public:
    enum class Behaviour { image, fail, mainThreadImage, mainThreadFail };

    void set(const QString& path, Behaviour b) {
        std::lock_guard lock(mutex_);
        behaviour_[path] = b;
    }
    int offMainCount(const QString& path) const {
        std::lock_guard lock(mutex_);
        return offMain_.value(path);
    }
    int onMainCount(const QString& path) const {
        std::lock_guard lock(mutex_);
        return onMain_.value(path);
    }
    bool offMainRanOnMainThread() const { return offMainOnMainThread_; }

    // Called inside the worker's render, before it answers.
    std::function<void(const QString&)> whileRendering;
    // Called inside each main-thread render.
    std::function<void(const QString&)> whileRenderingOnMain;

    IconRender renderOffMainThread(const QString& path, int pixels) const override {
        if (QThread::currentThread() == QCoreApplication::instance()->thread()) offMainOnMainThread_ = true;
        Behaviour b;
        {
            std::lock_guard lock(mutex_);
            ++offMain_[path];
            b = behaviour_.value(path, Behaviour::image);
        }
        if (whileRendering) whileRendering(path);
        switch (b) {
        case Behaviour::image: return IconRender::drawn(solid(Qt::blue).scaled(pixels, pixels));
        case Behaviour::fail: return IconRender::failure();
        default: return IconRender::mainThread();
        }
    }

    std::optional<QImage> renderOnMainThread(const QString& path, int) const override {
        Behaviour b;
        {
            std::lock_guard lock(mutex_);
            ++onMain_[path];
            b = behaviour_.value(path, Behaviour::image);
        }
        if (whileRenderingOnMain) whileRenderingOnMain(path);
        if (b == Behaviour::mainThreadFail) return std::nullopt;
        return solid(Qt::green);
    }

private:
    mutable std::mutex mutex_;
    QHash<QString, Behaviour> behaviour_;
    mutable QHash<QString, int> offMain_;
    mutable QHash<QString, int> onMain_;
    mutable std::atomic<bool> offMainOnMainThread_{false};
};

QPixmap placeholder() {
    QPixmap p(8, 8);
    p.fill(Qt::red);
    return p;
}

bool isPlaceholder(const QPixmap& p) { return p.size() == QSize(8, 8); }

}  // namespace

TEST(AppIconCache, FirstRequestStartsOneRenderAndLaterRequestsGetTheIcon) {
    auto renderer = std::make_shared<ScriptedRenderer>();
    AppIconCache cache(renderer, placeholder());
    QStringList ready;
    QObject::connect(&cache, &AppIconCache::iconReady, [&](const QString& p) { ready << p; });

    EXPECT_TRUE(isPlaceholder(cache.icon("/a")));
    EXPECT_TRUE(cache.isInFlight("/a"));
    EXPECT_TRUE(isPlaceholder(cache.icon("/a")));
    ASSERT_TRUE(spinUntil([&] { return cache.isCached("/a"); }));

    EXPECT_EQ(renderer->offMainCount("/a"), 1);
    EXPECT_FALSE(cache.isInFlight("/a"));
    EXPECT_EQ(ready, QStringList{"/a"});
    const QPixmap icon = cache.icon("/a");
    EXPECT_EQ(icon.size(), QSize(72, 72));
    EXPECT_EQ(icon.deviceIndependentSize(), QSizeF(36, 36));
    EXPECT_EQ(icon.toImage().pixelColor(36, 36), QColor(Qt::blue));
    EXPECT_EQ(renderer->offMainCount("/a"), 1);
    EXPECT_FALSE(renderer->offMainRanOnMainThread());
}

TEST(AppIconCache, AFailedRenderLeavesNoEntryAndIsRetriedOnTheNextRequest) {
    auto renderer = std::make_shared<ScriptedRenderer>();
    renderer->set("/bad", ScriptedRenderer::Behaviour::fail);
    renderer->set("/main-bad", ScriptedRenderer::Behaviour::mainThreadFail);
    AppIconCache cache(renderer, placeholder());
    for (const QString path : {"/bad", "/main-bad"}) {
        for (int attempt = 1; attempt <= 2; ++attempt) {
            EXPECT_TRUE(isPlaceholder(cache.icon(path)));
            ASSERT_TRUE(spinUntil([&] { return !cache.isInFlight(path); }));
            EXPECT_FALSE(cache.isCached(path));
            EXPECT_EQ(renderer->offMainCount(path), attempt) << path.toStdString();
        }
    }
    EXPECT_EQ(renderer->onMainCount("/main-bad"), 2);
}

TEST(AppIconCache, PrewarmSkipsWhatIsCachedOrInFlight) {
    auto renderer = std::make_shared<ScriptedRenderer>();
    AppIconCache cache(renderer, placeholder());
    cache.prewarm({"/a", "/b"});
    cache.prewarm({"/a", "/b"});  // both in flight: nothing new
    ASSERT_TRUE(spinUntil([&] { return cache.isCached("/a") && cache.isCached("/b"); }));
    cache.prewarm({"/a", "/b"});  // both cached: nothing new
    cache.prewarm({"/c", "/c"});  // judged before the call: drawn twice, harmlessly
    ASSERT_TRUE(spinUntil([&] { return cache.isCached("/c") && !cache.isInFlight("/c"); }));
    QThread::msleep(20);
    QCoreApplication::processEvents();
    EXPECT_EQ(renderer->offMainCount("/a"), 1);
    EXPECT_EQ(renderer->offMainCount("/b"), 1);
    EXPECT_EQ(renderer->offMainCount("/c"), 2);
}

TEST(AppIconCache, OneWorkersResultsArriveTogether) {
    auto renderer = std::make_shared<ScriptedRenderer>();
    AppIconCache cache(renderer, placeholder());
    int changes = 0;
    QObject::connect(&cache, &AppIconCache::changed, [&] { ++changes; });
    std::vector<int> cachedAtChange;
    QObject::connect(&cache, &AppIconCache::changed, [&] {
        cachedAtChange.push_back(int(cache.isCached("/1")) + int(cache.isCached("/2")) + int(cache.isCached("/3")));
    });
    cache.prewarm({"/1", "/2", "/3"});
    ASSERT_TRUE(spinUntil([&] { return changes > 0; }));
    EXPECT_EQ(cachedAtChange, std::vector<int>{3});
}

TEST(AppIconCache, TheMainThreadStaysFreeWhileIconsAreDrawn) {
    auto renderer = std::make_shared<ScriptedRenderer>();
    std::atomic<bool> release{false};
    std::atomic<bool> entered{false};
    renderer->whileRendering = [&](const QString&) {
        entered = true;
        while (!release) QThread::msleep(1);
    };
    AppIconCache cache(renderer, placeholder());
    cache.prewarm({"/slow"});
    ASSERT_TRUE(spinUntil([&] { return entered.load(); }));

    // The worker is stuck in the middle of a render; the main thread still answers and runs its events.
    bool eventRan = false;
    QMetaObject::invokeMethod(&cache, [&] { eventRan = true; }, Qt::QueuedConnection);
    ASSERT_TRUE(spinUntil([&] { return eventRan; }));
    EXPECT_TRUE(isPlaceholder(cache.icon("/slow")));
    EXPECT_FALSE(cache.isCached("/slow"));

    release = true;
    ASSERT_TRUE(spinUntil([&] { return cache.isCached("/slow"); }));
    EXPECT_FALSE(renderer->offMainRanOnMainThread());
}

TEST(AppIconCache, MainThreadDrawingIsDoneInSmallBatches) {
    auto renderer = std::make_shared<ScriptedRenderer>();
    QStringList paths;
    for (int i = 0; i < 3 * AppIconCache::kMainThreadBatch; ++i) {
        paths << QStringLiteral("/m%1").arg(i);
        renderer->set(paths.last(), ScriptedRenderer::Behaviour::mainThreadImage);
    }
    AppIconCache cache(renderer, placeholder());
    // On the first main-thread drawing, queue an event and note how many drawings happened before it ran.
    int drawn = 0;
    int drawnBeforeOtherEvent = -1;
    renderer->whileRenderingOnMain = [&](const QString&) {
        if (drawn++ == 0) {
            QMetaObject::invokeMethod(&cache, [&] { drawnBeforeOtherEvent = drawn; }, Qt::QueuedConnection);
        }
    };
    cache.prewarm(paths);
    ASSERT_TRUE(spinUntil([&] {
        return std::all_of(paths.cbegin(), paths.cend(), [&](const QString& p) { return cache.isCached(p); });
    }));
    EXPECT_GE(drawnBeforeOtherEvent, 1);
    EXPECT_LE(drawnBeforeOtherEvent, AppIconCache::kMainThreadBatch);
    EXPECT_EQ(cache.icon(paths.first()).toImage().pixelColor(36, 36), QColor(Qt::green));
    for (const QString& p : paths) EXPECT_FALSE(cache.isInFlight(p));
}

TEST(AppIconCache, ClosingStopsWorkersBetweenIcons) {
    auto renderer = std::make_shared<ScriptedRenderer>();
    std::atomic<bool> entered{false};
    // The first render lasts until the cache asks its workers to stop.
    renderer->whileRendering = [&](const QString&) {
        entered = true;
        QElapsedTimer clock;
        clock.start();
        while (!isTaskCancelled() && clock.elapsed() < 20000) QThread::msleep(1);
    };
    auto cache = std::make_unique<AppIconCache>(renderer, placeholder());
    cache->prewarm({"/1", "/2", "/3"});
    ASSERT_TRUE(spinUntil([&] { return entered.load(); }));
    cache.reset();
    QCoreApplication::processEvents();  // a late result for a closed cache is dropped
    EXPECT_EQ(renderer->offMainCount("/1"), 1);
    EXPECT_EQ(renderer->offMainCount("/2"), 0);
    EXPECT_EQ(renderer->offMainCount("/3"), 0);
}

TEST(AppIconCache, TheDefaultPlaceholderIsAnImage) {
    EXPECT_FALSE(AppIconCache::defaultFallbackIcon().isNull());
}

TEST(AppIconCache, PathsWithEqualIconsShareOnePictureAndOnlyTheRecentPathsStay) {
    auto renderer = std::make_shared<ScriptedRenderer>();
    AppIconCache cache(renderer, placeholder());
    const auto pathsFrom = [](int first, int count) {
        QStringList paths;
        for (int i = first; i < first + count; ++i) paths << QStringLiteral("/movies/clip-%1.mov").arg(i);
        return paths;
    };
    const QStringList full = pathsFrom(0, AppIconCache::kMaxPaths);
    cache.prewarm(full);
    ASSERT_TRUE(spinUntil([&] { return cache.isCached(full.last()); }, 20000));
    EXPECT_EQ(cache.distinctIcons(), 1) << "every clip has the same icon";

    // The first path is asked for again, so the second is now the one asked for longest ago.
    EXPECT_FALSE(isPlaceholder(cache.icon(full.first())));
    const QStringList more = pathsFrom(AppIconCache::kMaxPaths, 2);
    renderer->set(more.last(), ScriptedRenderer::Behaviour::mainThreadImage);
    cache.prewarm(more);
    ASSERT_TRUE(spinUntil([&] { return cache.isCached(more.first()) && cache.isCached(more.last()); }, 20000));
    EXPECT_TRUE(cache.isCached(full.first()));
    EXPECT_FALSE(cache.isCached(full[1]));
    EXPECT_FALSE(cache.isCached(full[2]));
    EXPECT_TRUE(cache.isCached(full.last()));
    EXPECT_EQ(cache.distinctIcons(), 2) << "the one drawn on the main thread looks different";
    EXPECT_EQ(cache.icon(more.last()).toImage().pixelColor(36, 36), QColor(Qt::green));
    EXPECT_EQ(cache.icon(more.first()).toImage().pixelColor(36, 36), QColor(Qt::blue));

    // A path that went is drawn again when it is asked for.
    EXPECT_TRUE(isPlaceholder(cache.icon(full[1])));
    ASSERT_TRUE(spinUntil([&] { return cache.isCached(full[1]); }));
    EXPECT_EQ(renderer->offMainCount(full[1]), 2);
}
