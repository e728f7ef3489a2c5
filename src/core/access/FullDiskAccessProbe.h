#pragma once

#include <QString>

// Whether the process may read what the system's privacy protection guards, judged from a home folder.
namespace FullDiskAccessProbe {

// Where macOS keeps its privacy database.
QString defaultPrivacyDatabasePath();

// The three macOS checks, first success wins: the home folder's ".Trash" can be listed; the privacy
// database can be opened for reading; the home folder's "Library/Safari" can be listed. Any failure
// only moves on to the next check; all three failing answers false.
bool probeMacHome(const QString& homePath, const QString& privacyDatabasePath = defaultPrivacyDatabasePath());

// On Linux no privacy database gates reads, so the process always has what macOS calls Full Disk Access.
bool probeThisSystem(const QString& homePath);

}  // namespace FullDiskAccessProbe
