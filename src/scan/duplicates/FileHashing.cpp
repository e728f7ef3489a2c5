#include "scan/duplicates/FileHashing.h"

#include "platform/Cancellation.h"
#include "platform/text/Decimal.h"
#include "scan/duplicates/HashingIO.h"
#include "scan/duplicates/ReadBuffer.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>

namespace FileHashing {

using HashingIO::FileDescriptor;
using HashingIO::readAt;

std::optional<QString> fastFileFingerprint(const QString& path, qint64 fileSize) {
    return fastFileFingerprint(QFile::encodeName(path).constData(), fileSize);
}

std::optional<QString> fastFileFingerprint(const char* nativePath, qint64 fileSize) {
    if (isTaskCancelled()) return std::nullopt;
    FileDescriptor file(nativePath);
    if (file.fd < 0) return std::nullopt;

    unsigned char buffer[2 * kFingerprintBlock];
    // A failed read counts as no data; the full hash decides in the end.
    const qint64 head = std::max<qint64>(readAt(file, buffer, kFingerprintBlock, 0), 0);
    qint64 tail = 0;
    if (fileSize >= kTailThreshold) {
        if (isTaskCancelled()) return std::nullopt;
        tail = std::max<qint64>(readAt(file, buffer + head, kFingerprintBlock, fileSize - kFingerprintBlock), 0);
    }

    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestLength = 0;
    if (EVP_Digest(buffer, static_cast<size_t>(head + tail), digest, &digestLength, EVP_sha256(), nullptr) != 1) {
        return std::nullopt;
    }
    return Decimal::text(fileSize) + QLatin1Char('-') + HashingIO::hex(digest, 8);
}

std::optional<QString> fullFileSHA256(const QString& path) {
    return fullFileSHA256(QFile::encodeName(path).constData());
}

std::optional<QString> fullFileSHA256(const char* nativePath) {
    if (isTaskCancelled()) return std::nullopt;
    FileDescriptor file(nativePath);
    if (file.fd < 0) return std::nullopt;
    ::posix_fadvise(file.fd, 0, 0, POSIX_FADV_SEQUENTIAL);

    HashingIO::Sha256 digest;
    if (!digest.ok) return std::nullopt;
    unsigned char* const block = ReadBuffer::forThisThread(kFullHashBlock);
    for (qint64 offset = 0;; ) {
        if (isTaskCancelled()) return std::nullopt;
        const qint64 got = readAt(file, block, kFullHashBlock, offset);
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        digest.update(block, got);
        offset += got;
    }
    QString text = digest.finalHex();
    if (text.isEmpty()) return std::nullopt;
    return text;
}

}  // namespace FileHashing
