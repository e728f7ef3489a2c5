#pragma once

#include <QtGlobal>

#include <cstddef>
#include <vector>

// Compares one byte range of files that are expected to be equal. Ranges are independent of each
// other, so the ranges of one large set can be compared on several threads at once, and two files
// are equal when they are equal in every range.
namespace RangeComparison {

// Bytes read from each file per step.
inline constexpr qint64 kBlock = 256 * 1024;

// Reads [start, end) of every file (end < 0: up to the end of the file, wherever that is) and gives,
// for each file, the position of the first file whose bytes there are the same, itself included;
// kAlone for a file nobody else matches or that cannot be opened or read. A file that ends earlier or
// later than another within the range differs from it. Only regular files are read (see
// HashingIO::FileDescriptor). When the current job is cancelled the answer is meaningless.
inline constexpr std::size_t kAlone = static_cast<std::size_t>(-1);
std::vector<std::size_t> equalFilesInRange(const std::vector<const char*>& paths, qint64 start, qint64 end);

}  // namespace RangeComparison
