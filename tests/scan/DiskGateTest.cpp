#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "PatternedContent.h"
#include "scan/duplicates/DiskGate.h"
#include "scan/duplicates/HashThreads.h"
#include "scan/duplicates/HashingIO.h"

#include <fcntl.h>
#include <sys/sysmacros.h>
#include <sys/uio.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <chrono>
#include <future>

namespace {

QByteArray readThrough(const HashingIO::FileDescriptor& file, qint64 size, qint64 step) {
    QByteArray bytes(static_cast<qsizetype>(size), '\0');
    auto* out = reinterpret_cast<unsigned char*>(bytes.data());
    for (qint64 offset = 0; offset < size; offset += step) {
        const qint64 got = HashingIO::readAt(file, out + offset, std::min(step, size - offset), offset);
        if (got != std::min(step, size - offset)) return {};
    }
    return bytes;
}

}  // namespace

TEST(DiskGate, HashingUsesEveryCoreAndOnlyRotatingDisksGetAGate) {
    EXPECT_GE(HashThreads::defaultCount(), 1u);
    // A file system with no block device under it (memory, network) is no rotating disk.
    const dev_t noBlockDevice = makedev(0, 4242);
    EXPECT_FALSE(DiskGate::isRotating(noBlockDevice));
    EXPECT_EQ(DiskGate::forDevice(noBlockDevice), nullptr);
}

// Behind a gate, a read first asks the page cache and takes a seat only when it has to wait for the
// disk. Either way the bytes are the file's, whether they were cached or not.
TEST(DiskGate, ReadsBehindAGateGiveTheFilesBytes) {
    HomeFixture home;
    const qint64 size = 3 * 1024 * 1024 + 123;
    const QByteArray content = patterned(size, 'g');
    const QByteArray native = QFile::encodeName(home.writeFile("Documents/gated.bin", content));

    DiskGate gate(1);
    HashingIO::FileDescriptor file(native.constData());
    ASSERT_GE(file.fd, 0);
    file.gate = &gate;
    EXPECT_EQ(readThrough(file, size, 256 * 1024), content);

    // Dropped from the cache (where the file system allows it), the reads must go to the disk.
    ::fdatasync(file.fd);
    ::posix_fadvise(file.fd, 0, 0, POSIX_FADV_DONTNEED);
    EXPECT_EQ(readThrough(file, size, 1024 * 1024), content);
    // Past the end nothing comes back, and a short last read is the rest of the file.
    unsigned char tail[64];
    EXPECT_EQ(HashingIO::readAt(file, tail, sizeof tail, size), 0);
    EXPECT_EQ(HashingIO::readAt(file, tail, sizeof tail, size - 10), 10);
}

// Warm data must not queue behind readers that wait for the disk: with every seat of the gate taken,
// a read of a cached file still finishes.
TEST(DiskGate, CachedReadsNeverWaitAtTheGate) {
    HomeFixture home;
    const QByteArray content = patterned(512 * 1024, 'w');
    const QByteArray native = QFile::encodeName(home.writeFile("Documents/warm.bin", content));
    HashingIO::FileDescriptor file(native.constData());
    ASSERT_GE(file.fd, 0);
    {
        unsigned char probe[16];
        iovec piece{probe, sizeof probe};
        if (::preadv2(file.fd, &piece, 1, 0, RWF_NOWAIT) < 0 && errno == EOPNOTSUPP) {
            GTEST_SKIP() << "this file system cannot read from the cache without waiting";
        }
    }
    EXPECT_EQ(readThrough(file, content.size(), content.size()), content);  // warm it

    DiskGate gate(1);
    file.gate = &gate;
    std::optional<DiskGate::Pass> everySeat(std::in_place, gate);
    auto read = std::async(std::launch::async, [&] { return readThrough(file, content.size(), 64 * 1024); });
    const bool finished = read.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    everySeat.reset();  // lets a read that did queue finish, so the test ends either way
    EXPECT_TRUE(finished);
    EXPECT_EQ(read.get(), content);
}
