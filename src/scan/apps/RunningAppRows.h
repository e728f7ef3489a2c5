#pragma once

#include <QList>

#include "core/guard/RunningAppGuard.h"
#include "core/models/InstalledAppItem.h"

// An application that runs is left whole: its row says so and waits unticked, and no clean takes any of it.
namespace RunningAppRows {

// Each entry of `apps` with a place (its application, a cache, a data folder) that `busy` gives to a running
// application gets that application in runningApp (the entry's own name when the application itself is
// what runs) and is not selected; the others are left as they are.
void markRunning(QList<InstalledAppItem>& apps, const RunningAppGuard::BusyPlaces& busy);

}  // namespace RunningAppRows
