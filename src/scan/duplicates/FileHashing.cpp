#include "scan/duplicates/FileHashing.h"

#include "platform/Cancellation.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <memory>

namespace FileHashing {
namespace {

// Closes the descriptor on every way out.
struct FileDescriptor {
    int fd = -1;
    explicit FileDescriptor(const char* path) : fd(::open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY)) {}
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
};

struct DigestContext {
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    ~DigestContext() { EVP_MD_CTX_free(ctx); }
    DigestContext(const DigestContext&) = delete;
    DigestContext& operator=(const DigestContext&) = delete;
    DigestContext() = default;
    bool init() { return ctx && EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr) == 1; }
};

// Reads until `count` bytes arrived or the file ended; -1 when a read fails.
qint64 readUpTo(int fd, unsigned char* buffer, qint64 count) {
    qint64 total = 0;
    while (total < count) {
        const ssize_t got = ::read(fd, buffer + total, static_cast<size_t>(count - total));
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

}  // namespace

std::optional<QString> fastFileFingerprint(const QString& path, qint64 fileSize) {
    return fastFileFingerprint(QFile::encodeName(path).constData(), fileSize);
}

std::optional<QString> fastFileFingerprint(const char* nativePath, qint64 fileSize) {
    if (isTaskCancelled()) return std::nullopt;
    FileDescriptor file(nativePath);
    if (file.fd < 0) return std::nullopt;

    unsigned char buffer[2 * kFingerprintBlock];
    // A failed read counts as no data; the full hash decides in the end.
    const qint64 head = std::max<qint64>(readUpTo(file.fd, buffer, kFingerprintBlock), 0);
    qint64 tail = 0;
    if (fileSize >= kTailThreshold) {
        if (isTaskCancelled()) return std::nullopt;
        // A failed seek leaves the tail to be read from wherever the descriptor stands.
        ::lseek(file.fd, static_cast<off_t>(fileSize - kFingerprintBlock), SEEK_SET);
        tail = std::max<qint64>(readUpTo(file.fd, buffer + head, kFingerprintBlock), 0);
    }

    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestLength = 0;
    if (EVP_Digest(buffer, static_cast<size_t>(head + tail), digest, &digestLength, EVP_sha256(), nullptr) != 1) {
        return std::nullopt;
    }
    char sizeText[24];
    const auto end = std::to_chars(sizeText, sizeText + sizeof sizeText, fileSize).ptr;
    return QString::fromLatin1(sizeText, end - sizeText) + QLatin1Char('-') + hex(digest, 8);
}

std::optional<QString> fullFileSHA256(const QString& path) {
    return fullFileSHA256(QFile::encodeName(path).constData());
}

std::optional<QString> fullFileSHA256(const char* nativePath) {
    if (isTaskCancelled()) return std::nullopt;
    FileDescriptor file(nativePath);
    if (file.fd < 0) return std::nullopt;
    ::posix_fadvise(file.fd, 0, 0, POSIX_FADV_SEQUENTIAL);

    DigestContext digest;
    if (!digest.init()) return std::nullopt;
    const auto block = std::make_unique<unsigned char[]>(kFullHashBlock);
    for (;;) {
        if (isTaskCancelled()) return std::nullopt;
        const qint64 got = readUpTo(file.fd, block.get(), kFullHashBlock);
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        if (EVP_DigestUpdate(digest.ctx, block.get(), static_cast<size_t>(got)) != 1) return std::nullopt;
    }
    unsigned char result[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(digest.ctx, result, &length) != 1) return std::nullopt;
    return hex(result, static_cast<int>(length));
}

}  // namespace FileHashing
