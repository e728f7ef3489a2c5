#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdlib>
#include <cstring>

#include "platform/ProcessSetup.h"

// After the program's process set-up, a block of a read buffer's size that is freed and asked for again,
// as happens file after file, is cut from the allocator's heap the second time: a fixed mapping bound would
// map it afresh every time, zero-filled and faulted in page by page.
TEST(ProcessSetup, ALargeBlockFreedAndAskedForAgainIsNotMappedAgain) {
    ProcessSetup::beforeAnything();
    constexpr std::size_t kBlock = 1024 * 1024;
    void* first = std::malloc(kBlock);
    ASSERT_NE(first, nullptr);
    std::memset(first, 1, kBlock);
    std::free(first);
    const std::size_t mappedBefore = mallinfo2().hblkhd;
    void* second = std::malloc(kBlock);
    ASSERT_NE(second, nullptr);
    std::memset(second, 2, kBlock);
    const std::size_t mappedAfter = mallinfo2().hblkhd;
    std::free(second);
    EXPECT_LT(mappedAfter, mappedBefore + kBlock);
}
