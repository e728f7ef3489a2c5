#pragma once

#include <QFuture>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <optional>

#include "explorer/values/MaintenanceResult.h"

namespace ExplorerEngine {

// The search path every maintenance command runs with, in place of the inherited one.
inline constexpr const char* kMaintenanceSearchPath = "/opt/homebrew/bin:/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin";

// Longest detail taken from a command's output, in user-perceived characters.
inline constexpr int kMaintenanceDetailLength = 240;

// Runs `executable` (an absolute path) with `arguments` as they are, never through a shell, with the
// program's environment but the fixed search path, an empty standard input, and each output stream
// read to its end. Blocks until the child has exited. Never fails: a child that cannot be started
// gives its start error as the detail, with `succeeded` false. `title` comes back unchanged.
// With a deadline (milliseconds; negative: none), a child still running then is killed, and the result
// fails and says that it did not finish in time.
MaintenanceResult runShellMaintenanceBlocking(const QString& executable, const QStringList& arguments,
                                                 const LanguageTexts& title, int deadlineMs = -1);

// The same on a pool thread; the caller continues with QFuture::then and is never blocked.
QFuture<MaintenanceResult> runShellMaintenance(const QString& executable, const QStringList& arguments,
                                                  const LanguageTexts& title, int deadlineMs = -1);

// The detail of a command killed at its deadline of `deadlineMs`, in every language.
LanguageTexts pastDeadlineDetail(const QString& executable, int deadlineMs);

// The result for a child's output streams and exit status: each stream decoded as strict UTF-8 (a
// stream that is not valid UTF-8 counts as empty), joined as stdout, line feed, stderr and trimmed;
// a non-empty text gives its first 240 user-perceived characters and success on status 0, an empty
// one "Exit code <status>" or "Completed successfully" (in every language).
MaintenanceResult maintenanceResultFromOutput(const LanguageTexts& title, const QByteArray& standardOutput,
                                                 const QByteArray& standardError, int status);

// `bytes` as UTF-8 text, or none when they are not valid UTF-8 (including a sequence cut at the end).
std::optional<QString> decodeStrictUtf8(const QByteArray& bytes);

// The first `count` grapheme clusters of `text` (all of it when it has fewer).
QString firstGraphemes(const QString& text, int count);

}  // namespace ExplorerEngine
