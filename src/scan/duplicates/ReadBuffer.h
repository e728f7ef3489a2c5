#pragma once

#include <cstddef>
#include <memory>

// The bytes a hashing thread reads into, kept by that thread from one file to the next. A block asked
// for file after file would otherwise be taken from the allocator and zero-filled every time, and, if
// the allocator maps blocks of its size on their own, faulted in page by page and unmapped again.
namespace ReadBuffer {

// At least `bytes` bytes of this thread's buffer, their content unspecified. Valid until the next call
// on the same thread; the memory is freed when the thread ends (the helper threads of a hashing pass
// end with the pass).
unsigned char* forThisThread(std::size_t bytes);

}  // namespace ReadBuffer
