#include "core/measure/OpenFolder.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

}  // namespace

OpenFolder::~OpenFolder() {
    if (fd_ >= 0) close(fd_);
}

int OpenFolder::openChild(const char* name) {
    {
        const std::shared_lock lock(mutex_);
        if (fd_ >= 0) return openat(fd_, name, kFolderFlags);
    }
    const std::unique_lock lock(mutex_);
    if (fd_ < 0) {
        const int fd = open(path_.c_str(), kFolderFlags);
        if (fd < 0) return -1;
        struct stat st {};
        if (fstat(fd, &st) != 0 || st.st_dev != device_ || st.st_ino != inode_) {
            close(fd);  // moved or replaced since: its sub-folders are no longer where they were
            errno = ENOENT;
            return -1;
        }
        fd_ = fd;
    }
    return openat(fd_, name, kFolderFlags);
}

bool OpenFolder::release() {
    const std::unique_lock lock(mutex_);
    if (fd_ < 0) return false;
    char link[40];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd_);
    std::string path(PATH_MAX, '\0');
    const ssize_t length = readlink(link, path.data(), path.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) return false;
    path.resize(static_cast<std::size_t>(length));
    struct stat held {};
    struct stat named {};
    if (fstat(fd_, &held) != 0 || lstat(path.c_str(), &named) != 0 || held.st_dev != named.st_dev ||
        held.st_ino != named.st_ino) {
        return false;
    }
    close(fd_);
    fd_ = -1;
    path_ = std::move(path);
    device_ = held.st_dev;
    inode_ = held.st_ino;
    return true;
}
