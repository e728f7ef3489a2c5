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

// What may stand where a small file of the home is expected, none of them a file a plain read gets to
// the end of: a named pipe without a writer blocks the open, a device never ends.
enum class StandIn { pipe, linkToPipe, linkToEndlessDevice };
inline constexpr StandIn kStandIns[] = {StandIn::pipe, StandIn::linkToPipe, StandIn::linkToEndlessDevice};
const char* standInName(StandIn kind);
// Puts `kind` at `path`, its folder made first (the pipe a link points to lies beside it, at path +
// ".pipe"); false when it could not.
bool placeStandIn(const QString& path, StandIn kind);
