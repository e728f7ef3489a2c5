#include "platform/files/AtomicFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

#include "platform/Paths.h"

namespace AtomicFile {

int writeAll(int fd, const QByteArray& data) {
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t written = ::write(fd, data.constData() + done, static_cast<size_t>(data.size() - done));
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (written == 0) return EIO;
        done += written;
    }
    return 0;
}

int write(const QString& path, const QByteArray& data) {
    const QString target = Paths::standardizedPath(path);
    if (!target.startsWith(u'/') || target == QLatin1String("/")) return EINVAL;
    const QByteArray targetBytes = QFile::encodeName(target);
    QByteArray temporary = QFile::encodeName(Paths::parentPath(target)) + "/." +
                           QFile::encodeName(Paths::lastPathComponent(target)) + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return errno;

    int error = writeAll(fd, data);
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.constData(), targetBytes.constData()) != 0) error = errno;
    if (error != 0) ::unlink(temporary.constData());
    return error;
}

}  // namespace AtomicFile
