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

namespace {

bool missing(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) != 0 && errno == ENOENT;
}

bool isFolder(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

bool GoneFromFolders::operator()(const QString& path) {
    if (!missing(path)) return false;
    const QString folder = Paths::parentPath(path);
    auto known = folderIsThere_.constFind(folder);
    if (known == folderIsThere_.cend()) known = folderIsThere_.insert(folder, isFolder(folder));
    return *known;
}

}  // namespace ItemExists
