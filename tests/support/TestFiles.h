#pragma once

#include <QByteArray>
#include <QString>

// Small questions tests ask about files on disk.

// The whole content of a file; empty when it cannot be opened.
QByteArray readAll(const QString& path);

// Whether anything stands at the path, a link counted as itself (lstat), so a dangling link exists too.
bool existsNoFollow(const QString& path);

// Whether both places exist and lie on different file systems (a test that needs a second one skips
// when the machine has none).
bool onAnotherDevice(const QString& a, const QString& b);
