#include "platform/StoredRoots.h"

#include <QDir>
#include <QStringList>
#include <QtGlobal>

#include "platform/PreferredLanguages.h"
#include "platform/RealHome.h"
#include "platform/UserDefaults.h"

namespace StoredRoots {

void redirectTo(const QString& root) {
    // The XDG folders are followed only when they are real folders inside the user's home, so the root
    // stands in for the home as well, and the folders exist before anything resolves them.
    for (const char* folder : {"config", "data", "cache", "state"}) QDir().mkpath(root + u'/' + QLatin1String(folder));
    RealHome::useForTesting(root);
    qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (root + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (root + QStringLiteral("/cache")).toLocal8Bit());
    qputenv("XDG_STATE_HOME", (root + QStringLiteral("/state")).toLocal8Bit());
    UserDefaults::setFilePath(root + QStringLiteral("/settings/Kestrale.ini"));
    PreferredLanguages::setProvider([] { return QStringList{QStringLiteral("en-US")}; });
}

}  // namespace StoredRoots
