#pragma once

// How many threads read and hash duplicate candidates side by side.
namespace HashThreads {

// Every core the process may use: warm caches and solid-state storage leave the hashing bound by the
// cores. Reads that wait for a rotating disk are held back at the disk's gate instead (DiskGate).
unsigned defaultCount();

}  // namespace HashThreads
