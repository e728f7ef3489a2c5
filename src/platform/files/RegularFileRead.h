#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "platform/files/OwnedFd.h"

// Reading a small input file that someone else controls (an application's Info.plist, a launch agent,
// an icon) without ever blocking on it: a pipe, a socket or a device standing where a file is expected
// is never read, and neither is anything larger than the caller's limit.
namespace RegularFileRead {

enum class Links {
    notFollowed,  // a symbolic link at the path itself counts as no file
    followed,     // a link is followed to what it names (icon themes are built of links)
};

// The whole content of the regular file at `path`; none when nothing is there, when it is not a
// regular file, when it holds more than `maxBytes`, or when it cannot be read. The file is opened
// without blocking (O_NONBLOCK) and checked again once open, so a pipe swapped in meanwhile is not
// read either.
std::optional<QByteArray> readAll(const QString& path, qint64 maxBytes, Links links = Links::notFollowed);
// The same for a path kept as the file system's bytes (a name that need not be valid UTF-8).
std::optional<QByteArray> readAllNative(const QByteArray& nativePath, qint64 maxBytes,
                                        Links links = Links::notFollowed);

// The regular file at `path` opened for reading, checked as readAll checks it: a pipe, a socket or a
// device is never opened, nor one swapped in between the look and the open. An invalid descriptor when
// there is no such file. For a file the caller reads in part or streams (the head of a text, a picture
// decoded at reduced size, a document's first pages) rather than whole.
OwnedFd openRegular(const QString& path, Links links = Links::notFollowed);

// The whole content of the file already open on `fd`, from its first byte whatever the descriptor's
// offset; none when it is not a regular file, holds more than `maxBytes` or cannot be read. For a file
// the caller had to open in its own way (to lock it, say); the descriptor stays open.
std::optional<QByteArray> readOpened(int fd, qint64 maxBytes);

}  // namespace RegularFileRead
