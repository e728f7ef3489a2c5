#include "platform/files/ItemExists.h"

#include <sys/stat.h>

#include <QFile>
#include <cerrno>

#include "platform/Paths.h"

namespace ItemExists {

bool at(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

bool goneFromItsFolder(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) == 0 || errno != ENOENT) return false;
    return ::stat(QFile::encodeName(Paths::parentPath(path)).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace ItemExists
