#pragma once

#include <QList>
#include <QSet>
#include <QStringList>
#include <QString>
#include <functional>
#include <optional>

#include "explorer/values/LaunchAgentEntry.h"

// The user's own startup entries on a Linux desktop: the autostart entries and the systemd user units
// of the config home. Nothing outside that folder is read as an entry or offered.
namespace StartupEntries {

// Whether a user unit is active now; none when that cannot be read.
using UnitActivity = std::function<std::optional<bool>(const QString& unitName)>;

// $XDG_CONFIG_HOME/autostart/*.desktop: labelled by Name (else the file name without ".desktop"),
// summarised by the program Exec starts; enabled unless Hidden=true or X-GNOME-Autostart-enabled=false;
// running when enabled and a process of that program's name runs (`runningNamesLower`). Then
// $XDG_CONFIG_HOME/systemd/user/*.service and *.timer: labelled by the unit's name, summarised by the
// program of ExecStart (a timer: the unit it starts), leaving out a masked unit (a link to /dev/null or
// an empty file, which starts nothing); enabled when a *.wants folder there links it;
// running as `activity` says, unknown when it cannot say; its enable links are the entries named after it
// in the *.wants, *.requires and *.upholds folders there (listed, never followed). Each kind sorted by lower-cased label.
// Links are listed as themselves; names that would not survive the trip to text are left out.
QList<LaunchAgentEntry> scan(const QString& configHome, const QSet<QString>& runningNamesLower,
                             const UnitActivity& activity);

// The folders scan() reads for `configHome`: its autostart folder, then its user units folder.
QStringList folders(const QString& configHome);

// This session's answer: a service is active when the user manager's control group holds a group of
// its name (/sys/fs/cgroup/user.slice/user-<uid>.slice/user@<uid>.service, two levels down); a timer,
// or any unit where that group cannot be read, is unknown. Reads files only; runs no program. The
// groups are listed once, at the first question, so take a new answer for every scan.
UnitActivity cgroupUnitActivity();
// The same answer from the control group folder `managerGroup` (a test hands it a temporary tree).
UnitActivity cgroupUnitActivity(const QString& managerGroup);

}  // namespace StartupEntries
