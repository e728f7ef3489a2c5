#include "platform/files/ItemExists.h"

#include <sys/stat.h>

#include <QFile>

namespace ItemExists {

bool at(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

}  // namespace ItemExists
