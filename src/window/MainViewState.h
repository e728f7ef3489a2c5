#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <QUrl>
#include <optional>

#include "core/access/SandboxGrantOutcome.h"
#include "core/confirm/PendingConfirmation.h"
#include "core/models/CleanCategoryFilter.h"
#include "core/models/LargeFileCategory.h"
#include "workspaces/values/InspectedItem.h"
#include "workspaces/values/StateChanges.h"
#include "workspaces/values/Workspace.h"

// Everything one window remembers while it is open: the workspace in view, its chips, search texts and
// pickers, the inspected item, the open preview and popovers, and the clean waiting for confirmation.
// Nothing of it is stored; the language and appearance live in the settings (AppSettings).
struct MainViewState {
    std::optional<SandboxGrantOutcome> grantNotice;
    bool grantJustSucceeded = false;
    bool onboardingPulse = false;
    Workspace selectedWorkspace = Workspace::oneClickSafe;
    CleanCategoryFilter selectedSafeCategory = CleanCategoryFilter::all;
    int devSubTab = 0;  // 0 build folders, any other value duplicate groups
    int visibleDuplicateLimit = 30;
    LargeFileCategory selectedLargeCategory = LargeFileCategory::all;
    QString largeFileSearchQuery;
    bool appSlimmingOnlyCache = true;  // leftovers only; false: full uninstall
    QString appSearchQuery;
    int appSortMode = 0;  // 0 total size, 1 leftover size, 2 uninstalled leftovers first
    std::optional<InspectedItem> inspectedItem;
    std::optional<QUrl> qlURL;  // the file in the preview window; none while it is closed
    bool showSafetyPopover = false;
    bool showRestoreHistoryPopover = false;
    bool showLanguageMatrixPopover = false;
    std::optional<PendingConfirmation> pendingConfirmation;
    bool showEmptyTrashConfirm = false;
    QHash<QString, QImage> thumbnails;  // by file path, rendered for the inspectors
};

// What differs between two states of one window (a question that waits counts by its identity).
StateChanges stateChangesBetween(const MainViewState& before, const MainViewState& after);
