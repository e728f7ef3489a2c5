#pragma once

// Whether a file may share its storage blocks with another file (a reflink copy on Btrfs or XFS), so
// that removing it alone may free less than its size. Asks the file system for a shared extent;
// false whenever the file system cannot tell or the file cannot be opened.
namespace CloneHint {

bool mayShareStorage(const char* nativePath);

}  // namespace CloneHint
