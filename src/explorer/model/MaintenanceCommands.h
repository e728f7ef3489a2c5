#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "core/text/LanguageTexts.h"

// The three maintenance commands of the power tools and their texts, each title and detail in every
// language (chosen() gives the words of the language active when it is asked for).
namespace MaintenanceCommands {

struct Command {
    QString executable;
    QStringList arguments;
};

// The resolver cache flush, `resolvectl flush-caches`, from the first resolvectl of /usr/bin and /bin
// that is executable; none when systemd-resolved's tool is not installed.
std::optional<Command> dnsFlush(const std::function<bool(const QString&)>& isExecutable);
// What the flush runs, as typed, whether or not it is installed here.
QString dnsCommandLine();
// What a person would type: the program's file name and the arguments, space-separated.
QString commandLine(const Command& command);
// Docker's arguments; its executable is the first candidate that is an executable file.
QStringList dockerPruneArguments();

LanguageTexts dockerTitle();
LanguageTexts dnsTitle();
// The titles of the same commands when they fail or cannot start.
LanguageTexts dockerFailedTitle();
LanguageTexts dnsFailedTitle();
LanguageTexts dockerMissingTitle();
LanguageTexts dockerMissingDetail();
// Why nothing ran when resolvectl is missing: the package that provides it.
LanguageTexts dnsMissingDetail();
// The simulator clean-up needs another desktop's developer tools; asked for here, it says so.
LanguageTexts simulatorUnavailableTitle();
LanguageTexts simulatorUnavailableDetail();

// Stops a running systemd user unit: `systemctl --user stop -- <unit>`, from the first systemctl of /usr/bin
// and /bin that is executable; none without systemctl, and none for a name that is not a well-formed unit
// name (it came from a file name in the home). Stopping removes nothing: the unit's file and enable links
// go to the Trash by themselves, where Undo brings them back.
std::optional<Command> stopUserUnit(const QString& unitName, const std::function<bool(const QString&)>& isExecutable);
// The result's title when the unit stopped, and when it did not.
LanguageTexts stopUnitTitle(const QString& unitName);
LanguageTexts stopUnitFailedTitle(const QString& unitName);
// How long `systemctl --user stop` may take before it is killed and the stop counts as failed. A unit's
// own stop normally takes a moment; a systemctl that has not answered by then is stuck on the bus or
// waiting for a unit that will not end, and the power tools must not wait on it for good.
inline constexpr int kUnitStopDeadlineMs = 30'000;
// The result's title when a unit's removal was asked for but could not start now (nothing was stopped
// or removed), and why: another command of the power tools runs, or a scan or a clean runs.
LanguageTexts unitNotRemovedTitle(const QString& unitName);
LanguageTexts anotherCommandRunsDetail();
LanguageTexts cleaningRunsDetail();
// Why a unit's removal did not start: a part of it is in use by a running program or kept by the safety
// rules, so nothing was stopped or moved.
LanguageTexts unitKeptDetail();

// The confirm button of the folder chooser.
QString inspectFolderButton();

// Where a Docker command-line tool is looked for, in order: the usual macOS installs, then
// Debian's own package location.
QStringList defaultDockerCandidates();

// An existing regular file (symbolic links followed) the user may execute.
bool isExecutableFile(const QString& path);

// The first of `candidates` for which `isExecutable` holds.
std::optional<QString> firstExecutable(const QStringList& candidates,
                                       const std::function<bool(const QString&)>& isExecutable);

}  // namespace MaintenanceCommands
