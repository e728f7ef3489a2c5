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

OfferablePlaces::OfferablePlaces(const QString& home, const QStringList& userFolders, uid_t uid)
    : home_(Paths::standardizedPath(home)), uid_(uid) {
    for (const QString& folder : userFolders) {
        if (folder.isEmpty()) continue;
        userFolders_.append({Paths::standardizedPath(folder), realLocation(folder)});
    }
}

bool OfferablePlaces::mayOffer(const QString& path) const {
    const QString standardized = Paths::standardizedPath(path);
    if (home_.isEmpty() || standardized == home_ || !Paths::isSameOrInside(standardized, home_)) return false;
    const QString real = realLocation(standardized);
    for (const UserFolder& folder : userFolders_) {
        if (Paths::isSameOrInside(folder.standardized, standardized)) return false;
        if (Paths::isSameOrInside(folder.real, real)) return false;
    }
    struct stat st {};
    return ::lstat(QFile::encodeName(standardized).constData(), &st) == 0 && st.st_uid == uid_;
}

}  // namespace ExtendedRulesEngine
