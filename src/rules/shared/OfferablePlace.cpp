#include "rules/shared/OfferablePlace.h"

#include <sys/stat.h>

#include <QFile>

#include "platform/Paths.h"

namespace ExtendedRulesEngine {

bool mayOffer(const QString& path, const QString& home, const QStringList& userFolders, uid_t uid) {
    const QString standardized = Paths::standardizedPath(path);
    const QString homePath = Paths::standardizedPath(home);
    if (homePath.isEmpty() || standardized == homePath || !Paths::isSameOrInside(standardized, homePath)) return false;
    for (const QString& folder : userFolders) {
        if (!folder.isEmpty() && Paths::isSameOrInside(Paths::standardizedPath(folder), standardized)) return false;
    }
    struct stat st {};
    return ::lstat(QFile::encodeName(standardized).constData(), &st) == 0 && st.st_uid == uid;
}

}  // namespace ExtendedRulesEngine
