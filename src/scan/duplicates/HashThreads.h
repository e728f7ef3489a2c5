#pragma once

#include <sys/types.h>

#include <set>

// How many threads read and hash duplicate candidates side by side.
namespace HashThreads {

// Threads read at most this many files side by side from a rotating disk, where more readers only
// make the heads seek between them.
inline constexpr unsigned kRotatingDiskThreads = 2;

// Every core the process may use: on solid-state storage and warm caches the hashing is bound by the
// cores, not by the disk.
unsigned defaultCount();

// True when the block device holding the file system `device` reports a rotating disk (its
// queue/rotational flag); false when it is solid-state or there is no such device (memory, network).
bool isRotating(dev_t device);

// `wanted` (at least 1), lowered to kRotatingDiskThreads when any of `devices` is a rotating disk.
unsigned forDevices(unsigned wanted, const std::set<dev_t>& devices);

}  // namespace HashThreads
