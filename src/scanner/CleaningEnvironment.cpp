#include "scanner/CleaningEnvironment.h"

#include <chrono>
#include <thread>

#include "platform/sound/PlatformSound.h"
#include "platform/workspace/PlatformWorkspace.h"

CleaningEnvironment CleaningEnvironment::system() {
    CleaningEnvironment environment;
    environment.playSound = [](const QString& name) { PlatformSound::play(name); };
    environment.reveal = [](const QUrl& location) { PlatformWorkspace::reveal(location.toLocalFile()); };
    environment.open = [](const QUrl& location) { PlatformWorkspace::open(location.toLocalFile()); };
    environment.pause = [](qint64 ns) { std::this_thread::sleep_for(std::chrono::nanoseconds(ns)); };
    environment.temporaryPrefixes = {QStringLiteral("/private/var/"), QStringLiteral("/tmp/")};
    return environment;
}
