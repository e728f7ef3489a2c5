#pragma once

#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <optional>
#include <vector>

// Full SHA-256 of files that are expected to be equal (same size, same fingerprint), without hashing
// each one: the files are read side by side, block by block, split into sets as soon as their bytes
// differ, and every set is hashed once, from its first file's blocks. Equal bytes give the hash that
// FileHashing::fullFileSHA256 gives each file on its own, so grouping by these hashes finds the same
// groups, at the cost of one hash per distinct content instead of one per file.
namespace SharedContentHashing {

// Files read side by side at most: each holds a descriptor and a block buffer while the set is read.
inline constexpr std::size_t kMaxFilesSideBySide = 32;
// Bytes read from each file per step.
inline constexpr qint64 kBlock = 256 * 1024;

// For each path, the SHA-256 of its whole content (64 lower-case hex digits) when at least one other
// path has the same content; nothing for a file whose content no other file shares, for a file that
// cannot be opened or read, and for every file once the current job is cancelled. Takes at most
// kMaxFilesSideBySide paths.
std::vector<std::optional<QString>> sharedContentSHA256(const std::vector<const char*>& paths);

}  // namespace SharedContentHashing
