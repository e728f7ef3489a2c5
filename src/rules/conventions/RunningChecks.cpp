#include "rules/conventions/RunningChecks.h"

namespace RunningChecks {

bool isAnyRunning(const RunningAppGuard::RunningAppsSnapshot& snapshot,
                  std::initializer_list<const char*> bundleIds, std::initializer_list<const char*> namesLower) {
    for (const char* id : bundleIds) {
        if (snapshot.bundleIDs.contains(QString::fromUtf8(id))) return true;
    }
    for (const char* name : namesLower) {
        if (snapshot.appNamesLower.contains(QString::fromUtf8(name))) return true;
    }
    return false;
}

bool folderNamesRunningApp(const RunningAppGuard::RunningAppsSnapshot& snapshot, const QString& name) {
    return RunningAppGuard::runsUnderName(snapshot, name);
}

}  // namespace RunningChecks
