#include "rules/conventions/ChildListing.h"

#include <dirent.h>

#include <QFile>
#include <cstring>

QStringList listChildNames(const QString& folderPath) {
    QStringList names;
    DIR* dir = ::opendir(QFile::encodeName(folderPath).constData());
    if (dir == nullptr) return names;
    while (const dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
        names.append(QFile::decodeName(name));
    }
    ::closedir(dir);
    return names;
}
