#pragma once

#include <QByteArray>
#include <QString>

// Replaces a file's whole content so that a reader sees either the old file or the new one, never a part:
// the data goes to a temporary file in the same folder, is flushed to disk and renamed over the file. Every
// write is checked, a short one included (a full disk), and on any failure the temporary file is removed and
// the old file is left untouched.
namespace AtomicFile {

// 0 on success, else the errno of the step that failed. The new file is readable by its owner only.
int write(const QString& path, const QByteArray& data);

// The same for a file that must not be there yet: the new file takes the path only while nothing is
// there, and EEXIST says something was (it is left as it is).
int create(const QString& path, const QByteArray& data);

// Writes all of `data` to the open descriptor, going on after short writes and interruptions; 0 on
// success, else the errno of the write that failed (EIO when a write makes no progress).
int writeAll(int fd, const QByteArray& data);

}  // namespace AtomicFile
