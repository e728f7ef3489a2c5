#include "platform/StoredRoots.h"

#include <QStringList>
#include <QtGlobal>

#include "platform/PreferredLanguages.h"
#include "platform/UserDefaults.h"

namespace StoredRoots {

void redirectTo(const QString& root) {
    qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (root + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (root + QStringLiteral("/cache")).toLocal8Bit());
    UserDefaults::setFilePath(root + QStringLiteral("/settings/Kestrale.ini"));
    PreferredLanguages::setProvider([] { return QStringList{QStringLiteral("en-US")}; });
}

}  // namespace StoredRoots
