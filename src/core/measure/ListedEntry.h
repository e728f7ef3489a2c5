#pragma once

#include <QtGlobal>
#include <cstddef>
#include <dirent.h>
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

// Reads the folder open on `fd` through `buffer` (`size` bytes, a few hundred names per call) and calls
// `visit(const dirent64&)` for each entry but "." and "..", in listing order. Stops when `visit`
// answers false, and then answers false itself.
template <typename Visit>
bool forEachEntry(int fd, char* buffer, std::size_t size, Visit visit) {
    for (;;) {
        const ssize_t filled = getdents64(fd, buffer, size);
        if (filled <= 0) return true;
        for (ssize_t offset = 0; offset < filled;) {
            const auto* entry = reinterpret_cast<const struct dirent64*>(buffer + offset);
            offset += entry->d_reclen;
            if (!isDotOrDotDot(entry->d_name) && !visit(*entry)) return false;
        }
    }
}

}  // namespace ListedEntry
