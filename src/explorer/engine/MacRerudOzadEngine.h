#pragma once

// The folder-size explorer's engine: stateless functions on values, split by concern.
//   FolderListing     inspectDirectory: one folder's largest entries and their total
//   LaunchAgents      scanLaunchAgents: the user's launch-agent property lists
//   ShellMaintenance  runShellMaintenance: one maintenance command as a child process
#include "explorer/engine/FolderListing.h"
#include "explorer/engine/LaunchAgents.h"
#include "explorer/engine/ShellMaintenance.h"
