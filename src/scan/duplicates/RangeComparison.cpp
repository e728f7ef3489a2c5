#include "scan/duplicates/RangeComparison.h"

#include "platform/Cancellation.h"
#include "scan/duplicates/HashingIO.h"

#include <fcntl.h>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>

namespace RangeComparison {
namespace {

struct OpenFile {
    std::optional<HashingIO::FileDescriptor> file;
    unsigned char* block = nullptr;
    qint64 got = 0;
    bool reading = false;  // still shares everything so far with another file and has not ended
};

}  // namespace

std::vector<std::size_t> equalFilesInRange(const std::vector<const char*>& paths, qint64 start, qint64 end) {
    const std::size_t count = paths.size();
    std::vector<std::size_t> leader(count, kAlone);
    std::vector<OpenFile> files(count);
    // One allocation for every file's block, left unfilled: each step overwrites what it compares.
    const auto blocks = std::make_unique_for_overwrite<unsigned char[]>(count * static_cast<std::size_t>(kBlock));
    for (std::size_t i = 0; i < count; ++i) {
        files[i].file.emplace(paths[i]);
        if (files[i].file->fd < 0) continue;
        ::posix_fadvise(files[i].file->fd, start, end < 0 ? 0 : end - start, POSIX_FADV_SEQUENTIAL);
        files[i].block = blocks.get() + i * static_cast<std::size_t>(kBlock);
        files[i].reading = true;
        leader[i] = 0;  // every readable file starts in one class; fixed at the first step
    }
    const qint64 stop = end < 0 ? std::numeric_limits<qint64>::max() : end;

    // Each step reads the next block of every file still reading and splits each class by that block:
    // a file joins the first earlier file of its class that read the same bytes.
    for (qint64 position = start; position < stop; position += kBlock) {
        if (isTaskCancelled()) return leader;
        const qint64 step = std::min(kBlock, stop - position);
        bool anyReading = false;
        for (std::size_t i = 0; i < count; ++i) {
            if (!files[i].reading) continue;
            files[i].got = HashingIO::readAt(*files[i].file, files[i].block, step, position);
            anyReading = true;
        }
        if (!anyReading) break;

        std::vector<std::size_t> next(count, kAlone);
        std::vector<std::size_t> members(count, 0);
        for (std::size_t i = 0; i < count; ++i) {
            if (!files[i].reading || files[i].got < 0) continue;
            next[i] = i;
            for (std::size_t j = 0; j < i; ++j) {
                if (next[j] != j || leader[j] != leader[i]) continue;
                if (files[j].got == files[i].got &&
                    std::memcmp(files[j].block, files[i].block, static_cast<size_t>(files[i].got)) == 0) {
                    next[i] = j;
                    break;
                }
            }
            ++members[next[i]];
        }
        for (std::size_t i = 0; i < count; ++i) {
            if (!files[i].reading) continue;
            // Files nobody shares bytes with are done; so are classes whose files all ended here.
            if (next[i] == kAlone || members[next[i]] < 2) {
                leader[i] = kAlone;
                files[i].reading = false;
                continue;
            }
            leader[i] = next[i];
            if (files[i].got < step) files[i].reading = false;
        }
    }
    return leader;
}

}  // namespace RangeComparison
