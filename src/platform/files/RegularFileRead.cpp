#include "platform/files/RegularFileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>

namespace RegularFileRead {
namespace {

struct FdCloser {
    int fd;
    ~FdCloser() { ::close(fd); }
};

// Reads the regular file open on `fd`, whose fstat is `opened`, up to one byte past the limit: a file
// that grew since is refused like a large one.
std::optional<QByteArray> readCapped(int fd, const struct stat& opened, qint64 maxBytes) {
    if (opened.st_size > maxBytes) return std::nullopt;
    QByteArray content(static_cast<qsizetype>(opened.st_size) + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        if (filled == content.size()) {
            if (filled > maxBytes) return std::nullopt;
            content.resize(std::min<qsizetype>(filled * 2 + 4096, static_cast<qsizetype>(maxBytes) + 1));
        }
        const ssize_t got = ::pread(fd, content.data() + filled, static_cast<size_t>(content.size() - filled),
                                    static_cast<off_t>(filled));
        if (got < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (got == 0) break;
        filled += got;
    }
    if (filled > maxBytes) return std::nullopt;
    content.truncate(filled);
    return content;
}

}  // namespace

std::optional<QByteArray> readAll(const QString& path, qint64 maxBytes, Links links) {
    return readAllNative(QFile::encodeName(path), maxBytes, links);
}

std::optional<QByteArray> readAllNative(const QByteArray& native, qint64 maxBytes, Links links) {
    if (native.isEmpty() || native.contains('\0') || maxBytes < 0) return std::nullopt;
    const bool follow = links == Links::followed;

    // Looked at before opening: opening some devices has effects of its own.
    struct stat before {};
    if ((follow ? ::stat(native.constData(), &before) : ::lstat(native.constData(), &before)) != 0) return std::nullopt;
    if (!S_ISREG(before.st_mode) || before.st_size > maxBytes) return std::nullopt;

    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (follow ? 0 : O_NOFOLLOW);
    const int fd = ::open(native.constData(), flags);
    if (fd < 0) return std::nullopt;
    const FdCloser closer{fd};
    struct stat opened {};
    // The file opened must be the one looked at, or a pipe swapped in meanwhile would pass.
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_dev != before.st_dev ||
        opened.st_ino != before.st_ino) {
        return std::nullopt;
    }
    return readCapped(fd, opened, maxBytes);
}

std::optional<QByteArray> readOpened(int fd, qint64 maxBytes) {
    if (fd < 0 || maxBytes < 0) return std::nullopt;
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) return std::nullopt;
    return readCapped(fd, opened, maxBytes);
}

}  // namespace RegularFileRead
