#include "platform/sound/PlatformSound.h"

#include <QFileInfo>
#include <mutex>

namespace PlatformSound {
namespace {

std::mutex& playerLock() {
    static std::mutex lock;
    return lock;
}

std::function<void(const QString&)>& installedPlayer() {
    static std::function<void(const QString&)> player;
    return player;
}

}  // namespace

std::optional<QString> themeFile(const QString& name, const QString& themeRoot) {
    QString base;
    if (name == QLatin1String("Glass")) base = QStringLiteral("complete");
    else if (name == QLatin1String("Funk")) base = QStringLiteral("dialog-warning");
    else return std::nullopt;
    const QString file = themeRoot + u'/' + base + QStringLiteral(".oga");
    if (!QFileInfo(file).isFile()) return std::nullopt;
    return file;
}

void setPlayer(std::function<void(const QString& file)> player) {
    const std::lock_guard guard(playerLock());
    installedPlayer() = std::move(player);
}

void play(const QString& name) {
    std::function<void(const QString&)> player;
    {
        const std::lock_guard guard(playerLock());
        player = installedPlayer();
    }
    if (!player) return;
    if (const auto file = themeFile(name)) player(*file);
}

}  // namespace PlatformSound
