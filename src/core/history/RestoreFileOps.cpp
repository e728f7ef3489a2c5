#include "core/history/RestoreFileOps.h"

#include <sys/stat.h>

#include <QFile>
#include <cerrno>

#include "platform/Paths.h"
#include "platform/files/ItemExists.h"

namespace MacPurgeHistoryStore {

int TrashFileOps::createDirectories(const QString& path) {
    const QString folder = Paths::standardizedPath(path);
    if (!folder.startsWith(u'/')) return EINVAL;
    if (folder == QLatin1String("/")) return 0;
    if (::mkdir(QFile::encodeName(folder).constData(), 0777) == 0) return 0;
    int error = errno;
    if (error == ENOENT) {
        if (const int parentError = createDirectories(Paths::parentPath(folder)); parentError != 0) return parentError;
        if (::mkdir(QFile::encodeName(folder).constData(), 0777) == 0) return 0;
        error = errno;
    }
    if (error == EEXIST) {
        struct stat st {};
        // An existing folder, or a link to one, is what was asked for.
        if (::stat(QFile::encodeName(folder).constData(), &st) == 0 && S_ISDIR(st.st_mode)) return 0;
        return ENOTDIR;
    }
    return error;
}

bool TrashFileOps::itemExists(const QString& path) { return ItemExists::at(path); }

int TrashFileOps::moveItem(const QString& from, const QString& to) { return trash_.restore(from, to); }

}  // namespace MacPurgeHistoryStore
