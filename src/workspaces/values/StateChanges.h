#pragma once

#include <QFlags>

// Which parts of a window's state one change touched, so that a view refreshes only for what it shows:
// a tick on the inspected row gives the inspector a new copy of the same item, which none of the lists
// and none of the window's pieces show.
enum class StateChange : unsigned {
    workspace = 1u << 0,        // the workspace in view
    safeCategory = 1u << 1,     // the cache workspace's category chip
    devSubTab = 1u << 2,        // build folders or duplicate groups
    duplicateLimit = 1u << 3,   // how many duplicate groups the clones list shows
    largeFilter = 1u << 4,      // the media workspace's category chip and search text
    appMode = 1u << 5,          // leftovers only, or the full uninstall
    appFilter = 1u << 6,        // the app workspace's search text and order
    inspectedItem = 1u << 7,    // another item is inspected (or none, or one where there was none)
    inspectedValues = 1u << 8,  // the inspected item is the same one with new values (a tick, a size)
    quickLook = 1u << 9,        // the file in the preview window
    thumbnails = 1u << 10,      // a thumbnail arrived for the inspectors
    popovers = 1u << 11,        // a popover opened or closed
    confirmation = 1u << 12,    // a clean or the emptying of the Trash waits for the user, or no longer
    onboarding = 1u << 13,      // the folder-access onboarding's own fields
    grants = 1u << 14,          // the folder grants (kept by the access manager, announced with the state)
};
Q_DECLARE_FLAGS(StateChanges, StateChange)
Q_DECLARE_OPERATORS_FOR_FLAGS(StateChanges)
