#pragma once

#include <QtGlobal>
#include <sys/stat.h>

// What folder measurement asks of an entry it lists or stats, in one place for the measurement and
// the walk under it.
namespace ListedEntry {

// The bytes a file takes on disk (st_blocks * 512), which is what cleaning it gives back.
inline qint64 allocatedBytes(const struct stat& st) { return static_cast<qint64>(st.st_blocks) * 512; }

// True for the "." and ".." entries every listing holds.
inline bool isDotOrDotDot(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

}  // namespace ListedEntry
