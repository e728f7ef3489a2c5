#include "scan/duplicates/HashingIO.h"

#include "scan/duplicates/DiskGate.h"

#include <fcntl.h>
#include <sys/uio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace HashingIO {

FileDescriptor::FileDescriptor(const char* path)
    // A path can be swapped for something else between the walk and the hashing: a link is not
    // followed out of the scanned folders, and a pipe or device must not block the scan (opening a
    // pipe would wait for a writer, where cancellation cannot reach it). Only regular files are read.
    : fd(::open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK)) {
    struct stat info {};
    if (fd < 0) return;
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        fd = -1;
        return;
    }
    gate = DiskGate::forDevice(info.st_dev);
}

FileDescriptor::~FileDescriptor() {
    if (fd >= 0) ::close(fd);
}

Sha256::Sha256() : ctx(EVP_MD_CTX_new()) { ok = ctx && EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr) == 1; }

Sha256::~Sha256() { EVP_MD_CTX_free(ctx); }

void Sha256::update(const unsigned char* bytes, qint64 count) {
    if (ok && count > 0) ok = EVP_DigestUpdate(ctx, bytes, static_cast<size_t>(count)) == 1;
}

QString Sha256::finalHex() {
    unsigned char result[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!ok || EVP_DigestFinal_ex(ctx, result, &length) != 1) {
        ok = false;
        return {};
    }
    ok = false;  // a finished digest takes no more data
    return hex(result, static_cast<int>(length));
}

namespace {

// One read at `offset`. Behind a gate the page cache is asked first without waiting for the disk; only
// a read that has to wait takes a seat at the gate.
ssize_t readOnce(const FileDescriptor& file, unsigned char* buffer, qint64 count, qint64 offset) {
    if (file.gate) {
        iovec piece{buffer, static_cast<size_t>(count)};
        const ssize_t cached = ::preadv2(file.fd, &piece, 1, static_cast<off_t>(offset), RWF_NOWAIT);
        // EAGAIN: the data is not in memory; EOPNOTSUPP/EINVAL: the kernel or file system cannot tell.
        if (cached >= 0 || (errno != EAGAIN && errno != EOPNOTSUPP && errno != EINVAL)) return cached;
        const DiskGate::Pass pass(*file.gate);
        return ::pread(file.fd, buffer, static_cast<size_t>(count), static_cast<off_t>(offset));
    }
    return ::pread(file.fd, buffer, static_cast<size_t>(count), static_cast<off_t>(offset));
}

}  // namespace

qint64 readAt(const FileDescriptor& file, unsigned char* buffer, qint64 count, qint64 offset) {
    qint64 total = 0;
    while (total < count) {
        const ssize_t got = readOnce(file, buffer + total, count - total, offset + total);
        if (got < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (got == 0) break;
        total += got;
    }
    return total;
}

QString hex(const unsigned char* bytes, int count) {
    static constexpr char kDigits[] = "0123456789abcdef";
    QString text(count * 2, Qt::Uninitialized);
    QChar* out = text.data();
    for (int i = 0; i < count; ++i) {
        out[2 * i] = QLatin1Char(kDigits[bytes[i] >> 4]);
        out[2 * i + 1] = QLatin1Char(kDigits[bytes[i] & 0x0f]);
    }
    return text;
}

}  // namespace HashingIO
