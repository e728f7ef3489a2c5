#include "rules/shared/OfferablePlace.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>

#include "platform/Paths.h"

namespace ExtendedRulesEngine {

namespace {

// Where `path` really is once every link on its way is followed; the path itself when it cannot be
// resolved. A user folder may be a link to a folder elsewhere in the home, and what it points at holds
// the user's files just as much.
QString realLocation(const QString& path) {
    const QString real = QFileInfo(path).canonicalFilePath();
    return real.isEmpty() ? path : real;
}

}  // namespace

bool mayOffer(const QString& path, const QString& home, const QStringList& userFolders, uid_t uid) {
    const QString standardized = Paths::standardizedPath(path);
    const QString homePath = Paths::standardizedPath(home);
    if (homePath.isEmpty() || standardized == homePath || !Paths::isSameOrInside(standardized, homePath)) return false;
    const QString real = realLocation(standardized);
    for (const QString& folder : userFolders) {
        if (folder.isEmpty()) continue;
        if (Paths::isSameOrInside(Paths::standardizedPath(folder), standardized)) return false;
        if (Paths::isSameOrInside(realLocation(folder), real)) return false;
    }
    struct stat st {};
    return ::lstat(QFile::encodeName(standardized).constData(), &st) == 0 && st.st_uid == uid;
}

}  // namespace ExtendedRulesEngine
