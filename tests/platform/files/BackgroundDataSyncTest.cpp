#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <cerrno>

#include "platform/files/BackgroundDataSync.h"

TEST(BackgroundDataSync, AFlushOfAFileSucceedsAndOneThatCannotBeDoneIsTakenOnce) {
    QTemporaryDir dir;
    const int file = ::open(QFile::encodeName(dir.filePath("journal")).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(file, 0);
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);

    struct Case {
        const char* what;
        int fd;
        int error;
    };
    // A pipe has no data to put on a disk: fdatasync refuses it.
    for (const Case& c : {Case{"a file", file, 0}, Case{"a pipe", pipeEnds[1], EINVAL}}) {
        BackgroundDataSync sync(c.fd);
        EXPECT_EQ(sync.drain(), 0) << c.what << ": nothing asked yet";
        sync.request();
        sync.request();
        EXPECT_EQ(sync.drain(), c.error) << c.what;
        EXPECT_EQ(sync.takeError(), 0) << c.what << ": an error is told once";
        // The thread keeps serving after a drain, and its end does not hang on what was asked last.
        sync.request();
    }
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    ::close(file);
}
