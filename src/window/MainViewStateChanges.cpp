#include "window/MainViewState.h"

StateChanges stateChangesBetween(const MainViewState& before, const MainViewState& after) {
    StateChanges changes;
    const auto mark = [&changes](bool differs, StateChange change) {
        if (differs) changes |= change;
    };
    mark(before.selectedWorkspace != after.selectedWorkspace, StateChange::workspace);
    mark(before.selectedSafeCategory != after.selectedSafeCategory, StateChange::safeCategory);
    mark(before.devSubTab != after.devSubTab, StateChange::devSubTab);
    mark(before.visibleDuplicateLimit != after.visibleDuplicateLimit, StateChange::duplicateLimit);
    mark(before.selectedLargeCategory != after.selectedLargeCategory ||
             before.largeFileSearchQuery != after.largeFileSearchQuery,
         StateChange::largeFilter);
    mark(before.appSlimmingOnlyCache != after.appSlimmingOnlyCache, StateChange::appMode);
    mark(before.appSearchQuery != after.appSearchQuery || before.appSortMode != after.appSortMode,
         StateChange::appFilter);
    if (before.inspectedItem != after.inspectedItem) {
        const bool sameItem = before.inspectedItem && after.inspectedItem &&
                              before.inspectedItem->kind() == after.inspectedItem->kind() &&
                              before.inspectedItem->id() == after.inspectedItem->id();
        changes |= sameItem ? StateChange::inspectedValues : StateChange::inspectedItem;
    }
    mark(before.qlURL != after.qlURL, StateChange::quickLook);
    mark(before.thumbnails != after.thumbnails, StateChange::thumbnails);
    mark(before.showSafetyPopover != after.showSafetyPopover ||
             before.showRestoreHistoryPopover != after.showRestoreHistoryPopover ||
             before.showLanguageMatrixPopover != after.showLanguageMatrixPopover,
         StateChange::popovers);
    mark(before.pendingConfirmation.has_value() != after.pendingConfirmation.has_value() ||
             (before.pendingConfirmation && after.pendingConfirmation &&
              before.pendingConfirmation->id != after.pendingConfirmation->id) ||
             before.showEmptyTrashConfirm != after.showEmptyTrashConfirm,
         StateChange::confirmation);
    mark(before.grantNotice != after.grantNotice || before.grantJustSucceeded != after.grantJustSucceeded ||
             before.onboardingPulse != after.onboardingPulse,
         StateChange::onboarding);
    return changes;
}
