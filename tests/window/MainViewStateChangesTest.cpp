#include <gtest/gtest.h>

#include <functional>

#include "window/MainViewState.h"

namespace {

LargeFileItem file(const QString& id, bool selected = false) {
    LargeFileItem f;
    f.id = id;
    f.url = QUrl::fromLocalFile(id);
    f.isSelected = selected;
    return f;
}

ProjectBloatItem bloat(const QString& id) {
    ProjectBloatItem b;
    b.id = id;
    return b;
}

}  // namespace

// Views refresh by what changed: a tick on the inspected item is a new copy of the same item, which
// only the inspector shows; another item, or one of a different kind with the same id, is a new pick.
TEST(MainViewStateChanges, EachFieldNamesItsOwnChange) {
    struct Case {
        const char* what;
        std::function<void(MainViewState&)> change;
        StateChanges expected;
    };
    const QList<Case> cases = {
        {"nothing", [](MainViewState&) {}, {}},
        {"workspace", [](MainViewState& s) { s.selectedWorkspace = Workspace::largeMedia; }, StateChange::workspace},
        {"search text", [](MainViewState& s) { s.largeFileSearchQuery = QStringLiteral("c"); },
         StateChange::largeFilter},
        {"app order", [](MainViewState& s) { s.appSortMode = 2; }, StateChange::appFilter},
        {"mode", [](MainViewState& s) { s.appSlimmingOnlyCache = false; }, StateChange::appMode},
        {"tick on the inspected file",
         [](MainViewState& s) { s.inspectedItem = InspectedItem{file(QStringLiteral("/m/a.mov"), true)}; },
         StateChange::inspectedValues},
        {"another file", [](MainViewState& s) { s.inspectedItem = InspectedItem{file(QStringLiteral("/m/b.mov"))}; },
         StateChange::inspectedItem},
        {"another kind with the same id",
         [](MainViewState& s) { s.inspectedItem = InspectedItem{bloat(QStringLiteral("/m/a.mov"))}; },
         StateChange::inspectedItem},
        {"nothing inspected", [](MainViewState& s) { s.inspectedItem.reset(); }, StateChange::inspectedItem},
        {"preview", [](MainViewState& s) { s.qlURL = QUrl::fromLocalFile(QStringLiteral("/m/a.mov")); },
         StateChange::quickLook},
        {"thumbnail", [](MainViewState& s) { s.thumbnails.insert(QStringLiteral("/m/a.mov"), QImage(2, 2, QImage::Format_RGB32)); },
         StateChange::thumbnails},
        {"popover", [](MainViewState& s) { s.showLanguageMatrixPopover = true; }, StateChange::popovers},
        {"Trash question", [](MainViewState& s) { s.showEmptyTrashConfirm = true; }, StateChange::confirmation},
        {"chip and sub-tab at once",
         [](MainViewState& s) {
             s.selectedSafeCategory = CleanCategoryFilter::systemTemp;
             s.devSubTab = 1;
         },
         StateChanges(StateChange::safeCategory) | StateChange::devSubTab},
    };
    MainViewState before;
    before.inspectedItem = InspectedItem{file(QStringLiteral("/m/a.mov"))};
    for (const Case& c : cases) {
        MainViewState after = before;
        c.change(after);
        EXPECT_EQ(stateChangesBetween(before, after), c.expected) << c.what;
    }
    MainViewState none;
    MainViewState picked = none;
    picked.inspectedItem = InspectedItem{file(QStringLiteral("/m/a.mov"))};
    EXPECT_EQ(stateChangesBetween(none, picked), StateChanges(StateChange::inspectedItem)) << "a first pick";
}
