#include "platform/files/AtomicFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

#include "platform/Paths.h"
#include "platform/files/NoReplaceMove.h"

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

namespace {

// Writes `data` to a temporary file beside `path`, flushed to disk, and hands it to `place`, which puts it
// at `path` and answers 0 or the errno of its failure; the temporary file goes on any failure.
template <typename Place>
int writeThen(const QString& path, const QByteArray& data, Place place) {
    const QString target = Paths::standardizedPath(path);
    if (!target.startsWith(u'/') || target == QLatin1String("/")) return EINVAL;
    QByteArray temporary = QFile::encodeName(Paths::parentPath(target)) + "/." +
                           QFile::encodeName(Paths::lastPathComponent(target)) + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return errno;

    int error = writeAll(fd, data);
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0) error = place(temporary, target);
    if (error != 0) ::unlink(temporary.constData());
    return error;
}

}  // namespace

int write(const QString& path, const QByteArray& data) {
    return writeThen(path, data, [](const QByteArray& temporary, const QString& target) {
        return ::rename(temporary.constData(), QFile::encodeName(target).constData()) != 0 ? errno : 0;
    });
}

int create(const QString& path, const QByteArray& data) {
    return writeThen(path, data, [](const QByteArray& temporary, const QString& target) {
        return NoReplaceMove::move(QFile::decodeName(temporary), target);
    });
}

}  // namespace AtomicFile
