#pragma once

#include <QStringList>
#include <QUrl>

#include "core/measure/SizeWalk.h"

// Folder measurement: every size the program shows rests on directorySize.
namespace DirectoryMeasure {

// Allocated bytes (st_blocks * 512) of the file at `url`, or of the regular files of the folder at
// `url` down to `maxDepth` levels below it (1 = its direct files; 0 or less = nothing). Symbolic
// links are neither counted nor followed, also when `url` itself is one (it measures 0);
// a file with several hard links counts once per call; hidden files and bundle contents count;
// unreadable folders contribute nothing. 0 when nothing exists at `url`. Polls isTaskCancelled()
// before every entry and returns the total reached so far when the job is cancelled.
qint64 directorySize(const QUrl& url, int maxDepth);

// The same measurement with the number of folders that could not be read (the folder at `url` itself
// included), whose contents are missing from the bytes.
SizeWalk::Size measure(const QUrl& url, int maxDepth);

// The same for a location given as file-system bytes, for entries whose name has no exact text.
qint64 directorySizeAtNativePath(const QByteArray& path, int maxDepth);
SizeWalk::Size measureAtNativePath(const QByteArray& path, int maxDepth);

// Up to four lines "name (size)" for the largest of the first 12 listed children of a folder that
// are above 100,000 bytes (each measured to depth 4, links measuring 0), largest first; one
// "Single file: name" line in the active language for anything that is not a folder (a symbolic link
// included); empty when nothing exists or the folder cannot be listed.
QStringList buildTopContentPreview(const QUrl& url);

}  // namespace DirectoryMeasure
