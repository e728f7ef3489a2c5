#pragma once

// What the program sets for its whole process before anything else runs. The program's `main` and
// every benchmark call it first, so that what a benchmark times is what the program does.
//
// It fixes no allocator bound: a fixed mmap threshold gave memory back at every free, but made every
// block of its size a fresh, zero-filled mapping (hashing ran 1.85 times as long, the window faulted
// in pages all the time). Memory goes back where big things are freed instead (FreedMemory).
namespace ProcessSetup {

void beforeAnything();

}  // namespace ProcessSetup
