#pragma once

#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <optional>
#include <vector>

// Full SHA-256 of files that are expected to be equal (same size, same fingerprint), without hashing
// each one: the files of a set are compared byte for byte, range by range, and each distinct content
// that two or more files share is hashed once, from one of its files. Equal bytes give the hash that
// FileHashing::fullFileSHA256 gives each file on its own, so grouping by these hashes finds the same
// groups, at the cost of one hash per shared content instead of one per file.
//
// The work of every set is spread over the threads together: ranges of one large set are compared
// side by side on several threads while another thread already hashes the set's first file, which is
// the content the other files nearly always turn out to share.
namespace SharedContentHashing {

// Files of one set compared together at most: each holds a descriptor and a block buffer while a range
// is compared. Larger sets are hashed file by file.
inline constexpr std::size_t kMaxFilesSideBySide = 32;
// Bytes of each file compared as one piece of work.
inline constexpr qint64 kRange = 16 * 1024 * 1024;

// Files expected to be equal, and the size they were seen with.
struct FileSet {
    std::vector<const char*> paths;
    qint64 size = 0;
};

// For each set, for each of its paths: the SHA-256 of the file's whole content (64 lower-case hex
// digits) when another path of the set has the same content; nothing for content no other file of the
// set shares, for a file that cannot be opened or read, and for every file once the current job is
// cancelled. In a set of more than kMaxFilesSideBySide files, every readable file gets its own hash.
// Runs on up to `threads` threads; the answer does not depend on their number.
std::vector<std::vector<std::optional<QString>>> sharedContentSHA256(const std::vector<FileSet>& sets,
                                                                     unsigned threads, qint64 rangeBytes = kRange);

}  // namespace SharedContentHashing
