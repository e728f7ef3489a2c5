#pragma once

#include <sys/types.h>

// How many threads read and hash duplicate candidates side by side.
namespace HashThreads {

// Every core the process may use: warm caches and solid-state storage leave the hashing bound by the
// cores. Reads that wait for a rotating disk are held back at the disk's gate instead (DiskGate).
unsigned defaultCount();

// True when the block device holding the file system `device` reports a rotating disk (its
// queue/rotational flag); false when it is solid-state or there is no such device (memory, network).
bool isRotating(dev_t device);

}  // namespace HashThreads
