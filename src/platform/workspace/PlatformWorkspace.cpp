#include "platform/workspace/PlatformWorkspace.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QThreadPool>
#include <QUrl>
#include <functional>

#include "platform/BackgroundPools.h"
#include "platform/Paths.h"

namespace PlatformWorkspace {
namespace {

// One thread, so requests reach the desktop in order and a slow file manager delays only the requests
// after it, never the window. Lives as long as the process; a request under way when the application
// quits is finished first (the bus call gives up after 3 s), before the bus goes away.
QThreadPool& desktopQueue() {
    static QThreadPool* const queue = [] {
        QThreadPool* pool = BackgroundPools::make(1);
        if (QCoreApplication* app = QCoreApplication::instance()) {
            QObject::connect(app, &QCoreApplication::aboutToQuit, pool, [pool] { pool->waitForDone(); });
        }
        return pool;
    }();
    return *queue;
}

// Hands the URL to the desktop's opener on the application's thread, where Qt's desktop services
// belong (they may ask the focused window for an activation token). Posted from the queue's one
// thread, requests keep their order; starting the opener does not wait for it.
void openNow(const QUrl& url) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        QDesktopServices::openUrl(url);
        return;
    }
    QMetaObject::invokeMethod(app, [url] { QDesktopServices::openUrl(url); }, Qt::QueuedConnection);
}

// `item` is a location URL (see locationUrl): its path is standardised already.
void revealNow(const QUrl& item) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
        call << QStringList{item.toString(QUrl::FullyEncoded)} << QString();
        if (bus.call(call, QDBus::Block, 3000).type() != QDBusMessage::ErrorMessage) return;
    }
    // No file manager took it: the folder that holds the item opens instead.
    openNow(QUrl::fromLocalFile(Paths::parentPath(item.toLocalFile())));
}

void later(std::function<void()> work) { desktopQueue().start(std::move(work)); }

}  // namespace

QUrl locationUrl(const QString& path) {
    if (!path.startsWith(u'/') || path.contains(QChar(0))) return {};
    return QUrl::fromLocalFile(Paths::standardizedPath(path));
}

void reveal(const QString& path) {
    const QUrl url = locationUrl(path);
    if (url.isEmpty()) return;
    later([url] { revealNow(url); });
}

void open(const QString& path) {
    const QUrl url = locationUrl(path);
    if (url.isEmpty()) return;
    later([url] { openNow(url); });
}

}  // namespace PlatformWorkspace
