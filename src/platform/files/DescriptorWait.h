#pragma once

#include <cerrno>

// Opening a folder can fail only because the process (EMFILE) or the system (ENFILE) has no
// descriptor left for it right now. That says nothing about the folder: a walk that took it for
// unreadable would silently measure short. These helpers tell the two apart and wait for a
// descriptor to come free instead.
namespace DescriptorWait {

// True for the errors that mean "no descriptor left", not "this item cannot be opened".
inline bool isOutOfDescriptors(int error) { return error == EMFILE || error == ENFILE; }

// Calls `open` (which answers a descriptor or -1 with errno set) until it answers anything but a lack
// of descriptors, sleeping a little longer after each try. Gives up, answering -1 with errno EMFILE,
// when the current job is cancelled or when no descriptor came free for about half a minute (the
// process itself holds them all). Other errors come back at once.
template <typename Open>
int retrying(Open open);

// Sleeps before the `attempt`-th retry (0 first); false once the job is cancelled or the wait is over.
bool pause(int attempt);

template <typename Open>
int retrying(Open open) {
    for (int attempt = 0;; ++attempt) {
        const int fd = open();
        if (fd >= 0 || !isOutOfDescriptors(errno)) return fd;
        if (!pause(attempt)) {
            errno = EMFILE;
            return -1;
        }
    }
}

}  // namespace DescriptorWait
