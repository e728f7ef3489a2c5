#pragma once

#include <QList>
#include <QString>

#include "core/guard/RunningAppGuard.h"
#include "rules/conventions/CardRoots.h"
#include "rules/conventions/RuleText.h"
#include "rules/conventions/SubItemMaker.h"

// What a cache item says while the application that keeps it runs: it waits unticked, naming the
// application ("<app> is running — quit <app> first or confirm manually", "Active App · Quit First").
namespace RunningNote {

// "<app> is running — quit <app> first or confirm manually", naming the application twice in English.
BiText quitFirstOrConfirm(const QString& app);

// Each candidate whose place RunningAppGuard::busyOwnerApp gives to a running application (looked up
// under the desktop folders of `roots`) gets that application's running note, the "Active App · Quit
// First" label, and is not selected.
void markBusy(QList<CandidateLocation>& candidates, const CardRoots& roots,
              const RunningAppGuard::RunningAppsSnapshot& running);

}  // namespace RunningNote
