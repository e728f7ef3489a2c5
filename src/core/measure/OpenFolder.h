#pragma once

#include <shared_mutex>
#include <string>
#include <sys/types.h>

// A listed folder kept open while sub-folders found in it wait to be opened relative to it, so every
// step down a walk goes through openat with O_NOFOLLOW and a folder swapped for a link is not entered.
// Shared by the sub-folders waiting on it (on any thread); the descriptor closes with the last of them.
//
// When the process runs out of descriptors, a walk can let a waiting folder go (release): its
// descriptor closes and its path is remembered; the next sub-folder opened there finds the folder
// again by that path, checked to lead to the same folder, and keeps it open again.
class OpenFolder {
public:
    // Takes ownership of `descriptor`.
    explicit OpenFolder(int descriptor) : fd_(descriptor) {}
    ~OpenFolder();
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;

    // Opens the sub-folder `name` (not through a link): a descriptor the caller owns, or -1 with errno
    // set (ENOENT when a released folder is no longer where it was).
    int openChild(const char* name);

    // Closes the descriptor once the folder's path is known to lead back to it; false when it stays
    // open (already released, or no path leads to it).
    bool release();

private:
    std::shared_mutex mutex_;
    int fd_;
    std::string path_;  // while released
    dev_t device_ = 0;
    ino_t inode_ = 0;
};
