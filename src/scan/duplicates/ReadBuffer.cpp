#include "scan/duplicates/ReadBuffer.h"

namespace ReadBuffer {
namespace {

struct Kept {
    std::unique_ptr<unsigned char[]> bytes;
    std::size_t size = 0;
};

thread_local Kept kept;

}  // namespace

unsigned char* forThisThread(std::size_t bytes) {
    if (kept.size < bytes) {
        kept.bytes.reset();
        kept.bytes = std::make_unique_for_overwrite<unsigned char[]>(bytes);
        kept.size = bytes;
    }
    return kept.bytes.get();
}

}  // namespace ReadBuffer
