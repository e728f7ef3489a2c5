#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtGlobal>

// What starts a program when the user logs in.
enum class StartupKind {
    launchAgent,     // a property list of ~/Library/LaunchAgents
    autostartEntry,  // a desktop entry of $XDG_CONFIG_HOME/autostart
    userUnit,        // a systemd user unit of $XDG_CONFIG_HOME/systemd/user
};

// One startup entry of the user's: a launch agent, an autostart entry or a user unit.
struct LaunchAgentEntry {
    QString id;              // absolute path of the property list
    QUrl url;                // the property-list file
    QString label;           // its "Label", or a name made from the file name
    QString programSummary;  // last path component of the program it starts, or the file name
    qint64 sizeBytes = 0;    // file size; 1024 when it cannot be read
    bool isRunning = false;  // a running application's bundle identifier equals the label, ignoring case
    StartupKind kind = StartupKind::launchAgent;
    bool isEnabled = true;      // an autostart entry not switched off, a unit linked from a .wants folder
    bool runningKnown = true;   // false: whether it runs could not be read
    // false: shown only; its name could not be handed safely to the command that stops it (a user unit
    // whose file name is not a well-formed unit name), so it is never offered for removal
    bool offersRemoval = true;
    // A user unit's enable links (the entries named after it in the *.wants, *.requires and *.upholds
    // folders beside it): they leave with its file, so that one Undo brings the unit back enabled.
    QStringList enableLinks;

    bool operator==(const LaunchAgentEntry&) const = default;
};

size_t qHash(const LaunchAgentEntry& entry, size_t seed = 0) noexcept;
