#include "platform/dirs/XdgHomes.h"

#include <QFile>

#include "platform/Paths.h"

namespace {

QString folderOf(const std::function<QByteArray(const char*)>& getenv, const char* variable, const QString& fallback) {
    const QByteArray value = getenv ? getenv(variable) : QByteArray();
    if (!value.startsWith('/')) return fallback;
    return Paths::standardizedPath(QFile::decodeName(value));
}

}  // namespace

XdgHomes XdgHomes::defaultsFor(const QString& home) { return resolve(home, {}); }

XdgHomes XdgHomes::resolve(const QString& home, const std::function<QByteArray(const char*)>& getenv) {
    XdgHomes homes;
    homes.home = home;
    homes.cacheHome = folderOf(getenv, "XDG_CACHE_HOME", Paths::appending(home, QStringLiteral(".cache")));
    homes.configHome = folderOf(getenv, "XDG_CONFIG_HOME", Paths::appending(home, QStringLiteral(".config")));
    homes.dataHome = folderOf(getenv, "XDG_DATA_HOME", Paths::appending(home, QStringLiteral(".local/share")));
    homes.stateHome = folderOf(getenv, "XDG_STATE_HOME", Paths::appending(home, QStringLiteral(".local/state")));
    return homes;
}

XdgHomes XdgHomes::fromEnvironment(const QString& home) {
    return resolve(home, [](const char* name) { return qgetenv(name); });
}

XdgHomes XdgHomes::forHome(const QString& otherHome) const {
    if (Paths::standardizedPath(otherHome) == Paths::standardizedPath(home)) return *this;
    return defaultsFor(otherHome);
}
