#pragma once

#include <QtGlobal>
#include <cstddef>

// The walk under folder measurement: allocated bytes of the regular files below an open folder.
namespace SizeWalk {

// Sums st_blocks * 512 of the regular files down to `maxDepth` levels below the folder open on
// `folderFd` (1 = its direct entries), taking ownership of the descriptor. Links are neither counted
// nor followed, devices, sockets and pipes are skipped, a folder's own size never counts, a file with
// several hard links counts once, unreadable or vanished entries contribute nothing. Polls
// isTaskCancelled() before every entry and returns the total reached so far once it is set.
//
// A big walk brings in helper threads (see FolderWalk) once it has gone through a few thousand
// entries and still has sub-folders waiting; the caller's cancellation follows it onto them. The
// result is the same as a walk on one thread.
qint64 sizeOfFolder(int folderFd, int maxDepth);

// The same with the number of entries to go through before asking for help chosen by the caller.
qint64 sizeOfFolder(int folderFd, int maxDepth, std::size_t entriesBeforeHelp);

// What a measurement found: the bytes, how many folders below could not be read (their contents are
// missing from the bytes; a folder inside an unreadable one is never seen, so it is not counted), and
// how many folders lay at the depth bound and were not entered (their contents are missing too).
struct Size {
    qint64 bytes = 0;
    qint64 unreadableFolders = 0;
    qint64 foldersBeyondDepth = 0;

    // The bytes are a lower bound: something below was not counted.
    bool isCutShort() const { return unreadableFolders > 0 || foldersBeyondDepth > 0; }

    bool operator==(const Size&) const = default;
};

// The same walk, telling also how many folders could not be read or lay beyond the bound.
Size measureFolder(int folderFd, int maxDepth);
Size measureFolder(int folderFd, int maxDepth, std::size_t entriesBeforeHelp);

}  // namespace SizeWalk
