#include "platform/files/ChildListing.h"

#include <dirent.h>

#include <QFile>
#include <cstring>

#include "platform/Paths.h"

QStringList listChildNames(const QString& folderPath) {
    QStringList names;
    const QByteArray folder = QFile::encodeName(folderPath);
    DIR* dir = ::opendir(folder.constData());
    if (dir == nullptr) return names;
    QByteArray path = folder.endsWith('/') ? folder : folder + '/';
    const qsizetype folderLength = path.size();
    while (const dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
        path.truncate(folderLength);
        path.append(name);
        if (!Paths::pathSurvivesAsText(path)) continue;
        names.append(QFile::decodeName(name));
    }
    ::closedir(dir);
    return names;
}
