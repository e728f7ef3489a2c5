#include "scan/desktop/AppImageFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include "core/apps/AppImageName.h"
#include "platform/Paths.h"
#include "platform/files/ChildListing.h"

namespace AppImageFiles {
namespace {

bool isRegularFile(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool carriesMark(const QString& path) {
    // O_NONBLOCK: a pipe named like a program must never hold the scan.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    unsigned char head[11] = {};
    const ssize_t n = ::pread(fd, head, sizeof head, 0);
    ::close(fd);
    return n == ssize_t(sizeof head) && head[8] == 'A' && head[9] == 'I' && (head[10] == 1 || head[10] == 2);
}

}  // namespace

QStringList find(const QStringList& folders) {
    QStringList found;
    for (const QString& folder : folders) {
        for (const QString& name : listChildNames(folder)) {
            if (name.startsWith(u'.')) continue;
            const QString path = Paths::appending(folder, name);
            if (!isRegularFile(path)) continue;
            if (AppImageName::endsLikeOne(name) || carriesMark(path)) found << path;
        }
    }
    return found;
}

QString applicationName(const QString& fileName) { return AppImageName::applicationName(fileName); }

}  // namespace AppImageFiles
