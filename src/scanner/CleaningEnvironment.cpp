#include "scanner/CleaningEnvironment.h"

#include <QProcess>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "clean/purge/PurgePacing.h"
#include "platform/sound/PlatformSound.h"
#include "platform/workspace/PlatformWorkspace.h"

CleaningEnvironment CleaningEnvironment::system() {
    CleaningEnvironment environment;
    environment.playSound = [](const QString& name) { PlatformSound::play(name); };
    environment.reveal = [](const QUrl& location) { PlatformWorkspace::reveal(location.toLocalFile()); };
    environment.open = [](const QUrl& location) { PlatformWorkspace::open(location.toLocalFile()); };
    // Each purge gets its own copy, so its cadence starts with its first pause.
    environment.pause = [end = std::optional<std::chrono::steady_clock::time_point>()](qint64 ns) mutable {
        end = PurgePacing::pauseEnd(end, std::chrono::steady_clock::now(), std::chrono::nanoseconds(ns));
        std::this_thread::sleep_until(*end);
    };
    environment.temporaryPrefixes = {QStringLiteral("/private/var/"), QStringLiteral("/tmp/")};
    environment.runCommand = [](const QString& program, const QStringList& arguments,
                                std::function<void(bool)> done) {
        auto* process = new QProcess;
        process->setProgram(program);
        process->setArguments(arguments);
        process->setStandardInputFile(QProcess::nullDevice());
        auto finish = std::make_shared<std::function<void(bool)>>(std::move(done));
        QObject::connect(process, &QProcess::finished, process, [process, finish](int code, QProcess::ExitStatus status) {
            if (*finish) (*finish)(status == QProcess::NormalExit && code == 0);
            *finish = nullptr;
            process->deleteLater();
        });
        QObject::connect(process, &QProcess::errorOccurred, process, [process, finish](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart) return;
            if (*finish) (*finish)(false);
            *finish = nullptr;
            process->deleteLater();
        });
        process->start();
    };
    return environment;
}
