#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// Content hashes used to tell duplicate candidates apart. Both read with plain POSIX calls, poll the
// current job's cancellation, and give nothing when the job is cancelled or the file cannot be read;
// a missing hash simply leaves the file out of its group.
namespace FileHashing {

// Bytes read from each end of a file for the quick fingerprint.
inline constexpr qint64 kFingerprintBlock = 32'768;
// Smallest size whose fingerprint also reads the tail (a smaller file's tail would overlap its head).
inline constexpr qint64 kTailThreshold = 65'537;
// Block size of the full hash.
inline constexpr qint64 kFullHashBlock = 1'048'576;

// "<fileSize>-<16 lower-case hex digits>": the first 8 bytes of SHA-256 over the first 32 KiB followed,
// for files of 65,537 bytes or more, by the 32 KiB that end at `fileSize`. Only narrows the candidates.
std::optional<QString> fastFileFingerprint(const QString& path, qint64 fileSize);
std::optional<QString> fastFileFingerprint(const char* nativePath, qint64 fileSize);

// SHA-256 of the whole content as 64 lower-case hex digits, streamed in 1 MiB blocks.
std::optional<QString> fullFileSHA256(const QString& path);
std::optional<QString> fullFileSHA256(const char* nativePath);

}  // namespace FileHashing
