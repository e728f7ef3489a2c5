#pragma once

// Hands the pages of memory that were freed but are still held by the allocator back to the system.
// Worth calling after thousands of objects went at once (a big view torn down): the allocator keeps
// such pages for reuse, and the process would go on holding them. Takes a few milliseconds.
namespace FreedMemory {

void returnToSystem();

// From now on, every block of 128 KiB or more (a list of thousands of entries, a picture, a window's
// backing store) is mapped on its own and goes back to the system as soon as it is freed. Call it once,
// first thing in the process. The allocator otherwise raises that bound to the largest block freed so
// far (up to 32 MiB): after the first big picture or list goes, the next ones are cut from its heaps,
// whose pages it keeps once they are freed, and a process that scanned and showed a few windows held
// about 30 MB more than one that had just started.
void returnLargeBlocksWhenFreed();

}  // namespace FreedMemory
