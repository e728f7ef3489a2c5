#pragma once

// Hands the pages of memory that were freed but are still held by the allocator back to the system.
// Worth calling after thousands of objects went at once (a big view torn down): the allocator keeps
// such pages for reuse, and the process would go on holding them. Takes a few milliseconds.
namespace FreedMemory {

void returnToSystem();

}  // namespace FreedMemory
