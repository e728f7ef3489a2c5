#include "scan/apps/ResolvedPath.h"

#include <QFile>
#include <climits>
#include <cstdlib>

std::optional<QString> resolvedPath(const QString& path) {
    char buffer[PATH_MAX];
    if (::realpath(QFile::encodeName(path).constData(), buffer) == nullptr) return std::nullopt;
    return QFile::decodeName(buffer);
}
