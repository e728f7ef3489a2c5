#include "core/access/FullDiskAccessProbe.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

#include "platform/Paths.h"

namespace FullDiskAccessProbe {
namespace {

// Listing means opening the folder and reading its first entry: a protected folder may open and
// still refuse to be read.
bool canList(const QString& folder) {
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    if (!dir) return false;
    errno = 0;
    const bool ok = readdir(dir) != nullptr || errno == 0;
    closedir(dir);
    return ok;
}

bool canRead(const QString& file) {
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

}  // namespace

QString defaultPrivacyDatabasePath() {
    return QStringLiteral("/Library/Application Support/com.apple.TCC/TCC.db");
}

bool probeMacHome(const QString& homePath, const QString& privacyDatabasePath) {
    if (canList(Paths::appending(homePath, QStringLiteral(".Trash")))) return true;
    if (canRead(privacyDatabasePath)) return true;
    return canList(Paths::appending(homePath, QStringLiteral("Library/Safari")));
}

bool probeThisSystem(const QString&) { return true; }

}  // namespace FullDiskAccessProbe
