#include "scan/survey/CloneHint.h"

#include "scan/duplicates/HashingIO.h"

#include <linux/fiemap.h>
#include <linux/fs.h>
#include <sys/ioctl.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace CloneHint {
namespace {
constexpr unsigned kExtentsPerCall = 64;
// A badly fragmented file is looked at in slices; this bounds the cost of one answer.
constexpr int kMaxCalls = 64;
}  // namespace

bool mayShareStorage(const char* nativePath) {
    // Only a regular file is asked, never through a link and never a pipe that would block the scan.
    const HashingIO::FileDescriptor file(nativePath);
    const int fd = file.fd;
    if (fd < 0) return false;

    const std::size_t bytes = sizeof(struct fiemap) + kExtentsPerCall * sizeof(struct fiemap_extent);
    auto* map = static_cast<struct fiemap*>(std::calloc(1, bytes));
    bool shared = false;
    std::uint64_t start = 0;
    for (int call = 0; map && call < kMaxCalls; ++call) {
        std::memset(map, 0, bytes);
        map->fm_start = start;
        map->fm_length = FIEMAP_MAX_OFFSET - start;
        map->fm_extent_count = kExtentsPerCall;
        if (::ioctl(fd, FS_IOC_FIEMAP, map) != 0 || map->fm_mapped_extents == 0) break;
        bool last = false;
        for (unsigned i = 0; i < map->fm_mapped_extents; ++i) {
            const struct fiemap_extent& extent = map->fm_extents[i];
            if (extent.fe_flags & FIEMAP_EXTENT_SHARED) shared = true;
            if (extent.fe_flags & FIEMAP_EXTENT_LAST) last = true;
        }
        if (shared || last) break;
        const struct fiemap_extent& tail = map->fm_extents[map->fm_mapped_extents - 1];
        start = tail.fe_logical + tail.fe_length;
    }
    std::free(map);
    return shared;
}

}  // namespace CloneHint
