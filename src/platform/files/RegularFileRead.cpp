#include "platform/files/RegularFileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>

namespace RegularFileRead {
namespace {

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

// The regular file at `native` opened without blocking, `opened` its fstat; invalid when there is none,
// or when it holds more than `maxBytes` (none: any size).
OwnedFd openChecked(const QByteArray& native, Links links, std::optional<qint64> maxBytes, struct stat& opened) {
    if (native.isEmpty() || native.contains('\0')) return {};
    const bool follow = links == Links::followed;

    // Looked at before opening: opening some devices has effects of its own.
    struct stat before {};
    if ((follow ? ::stat(native.constData(), &before) : ::lstat(native.constData(), &before)) != 0) return {};
    if (!S_ISREG(before.st_mode) || (maxBytes && before.st_size > *maxBytes)) return {};

    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (follow ? 0 : O_NOFOLLOW);
    OwnedFd fd(::open(native.constData(), flags));
    if (!fd.valid()) return {};
    // The file opened must be the one looked at, or a pipe swapped in meanwhile would pass.
    if (::fstat(fd.get(), &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_dev != before.st_dev ||
        opened.st_ino != before.st_ino) {
        return {};
    }
    return fd;
}

}  // namespace

std::optional<QByteArray> readAll(const QString& path, qint64 maxBytes, Links links) {
    return readAllNative(QFile::encodeName(path), maxBytes, links);
}

std::optional<QByteArray> readAllNative(const QByteArray& native, qint64 maxBytes, Links links) {
    if (maxBytes < 0) return std::nullopt;
    struct stat opened {};
    const OwnedFd fd = openChecked(native, links, maxBytes, opened);
    if (!fd.valid()) return std::nullopt;
    return readCapped(fd.get(), opened, maxBytes);
}

OwnedFd openRegular(const QString& path, Links links) {
    struct stat opened {};
    return openChecked(QFile::encodeName(path), links, std::nullopt, opened);
}

std::optional<QByteArray> readOpened(int fd, qint64 maxBytes) {
    if (fd < 0 || maxBytes < 0) return std::nullopt;
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) return std::nullopt;
    return readCapped(fd, opened, maxBytes);
}

}  // namespace RegularFileRead
