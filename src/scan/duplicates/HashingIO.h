#pragma once

#include <QString>
#include <QtGlobal>

#include <openssl/evp.h>

class DiskGate;

// Small POSIX and digest helpers shared by the content hashes.
namespace HashingIO {

// A read-only descriptor of a regular file, closed on every way out; fd < 0 when the path could not be
// opened or is not a regular file (a link, a folder, a pipe, a device). `gate` is the gate of the
// rotating disk the file lies on, if it does.
struct FileDescriptor {
    int fd = -1;
    DiskGate* gate = nullptr;
    explicit FileDescriptor(const char* path);
    ~FileDescriptor();
    FileDescriptor(FileDescriptor&& other) noexcept : fd(other.fd), gate(other.gate) { other.fd = -1; }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor& operator=(FileDescriptor&&) = delete;
};

// A running SHA-256; `ok` is false when the digest could not be set up.
struct Sha256 {
    EVP_MD_CTX* ctx = nullptr;
    bool ok = false;
    Sha256();
    ~Sha256();
    Sha256(Sha256&& other) noexcept : ctx(other.ctx), ok(other.ok) { other.ctx = nullptr; other.ok = false; }
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;
    Sha256& operator=(Sha256&&) = delete;
    void update(const unsigned char* bytes, qint64 count);
    // Lower-case hex of the whole digest; empty when any step failed.
    QString finalHex();
};

// Reads `count` bytes from `offset` on, fewer when the file ends first; -1 when a read fails. On a
// rotating disk, what the page cache cannot answer is read through the disk's gate.
qint64 readAt(const FileDescriptor& file, unsigned char* buffer, qint64 count, qint64 offset);

// Lower-case hex digits of `count` bytes.
QString hex(const unsigned char* bytes, int count);

}  // namespace HashingIO
