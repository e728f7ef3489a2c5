// Kestrale: a disk-space cleaner. Arguments are not read.
#include <QApplication>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>

#include <QFile>
#include <QGuiApplication>

#include "platform/BackgroundPools.h"
#include "platform/ProcessSetup.h"
#include "platform/RealHome.h"
#include "platform/instance/SingleInstance.h"
#include "window/KestraleApplication.h"

namespace {

int quitPipe[2] = {-1, -1};

// A termination signal becomes an ordinary quit on the main thread, so a running purge finishes and
// its history is saved before the process ends.
void requestQuit(int) {
    const char byte = 1;
    [[maybe_unused]] ssize_t written = ::write(quitPipe[1], &byte, 1);
}

}  // namespace

int main(int argc, char** argv) {
    ProcessSetup::beforeAnything();
    QApplication application(argc, argv);
    // The start-and-quit test scans a fixture home; a desktop start never runs offscreen.
    if (const QByteArray home = qgetenv("KESTRALE_TEST_HOME");
        home.startsWith('/') && QGuiApplication::platformName() == QLatin1String("offscreen")) {
        RealHome::useForTesting(QFile::decodeName(home));
    }
    // One program per user: a second start only asks the running one for a window.
    SingleInstance instance(SingleInstance::defaultSocketPath());
    if (instance.role() == SingleInstance::Role::handedOn) return instance.acknowledged() ? 0 : 1;
    int code = 0;
    {
        KestraleApplication app;
        QObject::connect(&instance, &SingleInstance::windowRequested, &app, [&app] { app.openWindow(); });

        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, quitPipe) == 0) {
            auto* notifier = new QSocketNotifier(quitPipe[0], QSocketNotifier::Read, &application);
            QObject::connect(notifier, &QSocketNotifier::activated, &application, [] {
                char byte = 0;
                [[maybe_unused]] ssize_t got = ::read(quitPipe[0], &byte, 1);
                QApplication::quit();
            });
            struct sigaction action = {};
            action.sa_handler = requestQuit;
            sigemptyset(&action.sa_mask);
            action.sa_flags = SA_RESTART;
            ::sigaction(SIGTERM, &action, nullptr);
            ::sigaction(SIGINT, &action, nullptr);
        }

        app.openWindow();
        code = QApplication::exec();
    }
    // The windows are gone; their workers end now, while Qt and ICU still have everything they use.
    BackgroundPools::finishAll();
    return code;
}
