#pragma once

// Hands the pages of memory that were freed but are still held by the allocator back to the system.
// The allocator keeps such pages for reuse, and raises the size from which it maps a block on its own
// to the largest block freed so far: after big lists and pictures went, the next ones are cut from its
// heaps, whose pages it keeps. So wherever thousands of objects or a big list go at once (a view torn
// down, a scan's results replaced, a window closed), the pages are given back there, once.
namespace FreedMemory {

// Gives the free pages back now, on the calling thread; takes a few milliseconds.
void returnToSystem();

// The same on a thread of its own, so the window's thread never waits for it. Requests made while one
// is waiting to run are served by that one.
void returnToSystemSoon();

}  // namespace FreedMemory
