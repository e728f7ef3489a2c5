/*
 * Checks the parts the workspaces share without opening a window: their texts, the plans behind
 * the context menus, the state of a card row, the item a chip tap inspects and the shortening of
 * paths. Small builders at the top make cards and files with just the fields a case depends on.
 * The tests pass these to plain functions and compare the returned values, so no test relies on
 * another or on an order of running. Texts are compared exactly, so a change of wording has to be
 * made here as well.
 */
#include <gtest/gtest.h>

#include "QStringPrinting.h"
#include "core/models/Models.h"
#include "workspaces/media/LargeMediaModel.h"
#include "workspaces/safe/SafeCardRowModel.h"
#include "workspaces/shared/ContextMenus.h"
#include "workspaces/shared/InspectorPathRow.h"
#include "workspaces/shared/WorkspaceTexts.h"

namespace {

// Guidance and its opposite go in as the last two constructor arguments, so a sub-item made here
// is one or the other and never both.
CacheSubItem subItem(const QString& path, qint64 size, bool guidance, bool selected) {
    CacheSubItem item(QStringLiteral("n"), {}, QUrl::fromLocalFile(path), size, QStringLiteral("safe"), {}, {}, {},
                      !guidance, guidance);
    // Guidance stays unticked even when a case asks for a tick, so no case can build a ticked
    // guidance row.
    item.isSelected = selected && !guidance;
    return item;
}

// Id and title are the same for each card, so cards differ only in their sub-items.
SafeCacheRuleCard card(QList<CacheSubItem> items) {
    SafeCacheRuleCard result;
    result.id = QStringLiteral("card-x");
    result.title = QStringLiteral("Browser");
    result.subItems = std::move(items);
    return result;
}

// The path serves as both id and location, which lets a test predict the url from the id it
// passed.
LargeFileItem file(const QString& id, bool selected) {
    LargeFileItem item;
    item.id = id;
    item.url = QUrl::fromLocalFile(id);
    item.isSelected = selected;
    return item;
}

using Action = ContextMenus::Entry::Action;

// Reduces a menu to its actions in order, dividers included, so the layout is checked apart from
// the wording.
QList<Action> actions(const QList<ContextMenus::Entry>& entries) {
    QList<Action> result;
    for (const auto& entry : entries) result << entry.action;
    return result;
}

}  // namespace

TEST(WorkspaceTexts, SelectAllFollowsStateInEveryLanguage) {
    struct Case {
        AppLanguage language;
        bool allChecked;
        const char* text;
    };
    const Case cases[] = {
        {AppLanguage::en, false, "Select All"},   {AppLanguage::en, true, "Deselect All"},
        {AppLanguage::zhHans, false, "全选本页"}, {AppLanguage::zhHans, true, "取消全选"},
        {AppLanguage::zhHant, false, "全選本頁"}, {AppLanguage::zhHant, true, "取消全選"},
        {AppLanguage::ja, false, "すべて選択"},   {AppLanguage::ja, true, "全選択解除"},
    };
    for (const Case& c : cases) EXPECT_EQ(WorkspaceTexts::selectAll(c.language, c.allChecked), QString::fromUtf8(c.text));
    EXPECT_EQ(WorkspaceTexts::selectAllSymbol(false), QStringLiteral("circle"));
    EXPECT_EQ(WorkspaceTexts::selectAllSymbol(true), QStringLiteral("checkmark.circle.fill"));
}

TEST(WorkspaceTexts, ProgressTitleDropsTheFraction) {
    // The percentage is cut down, not rounded: 0.999 gives 99%, so 100% appears only once the work
    // is complete. Progress above 1.0 is held at 100%.
    const std::pair<double, const char*> cases[] = {
        {0.12, "Scanning Disk... 12%"}, {0.999, "Scanning Disk... 99%"}, {1.0, "Scanning Disk... 100%"},
        {0.0, "Scanning Disk... 0%"},   {0.28, "Scanning Disk... 28%"},  {1.5, "Scanning Disk... 100%"},
    };
    for (const auto& [progress, text] : cases) {
        EXPECT_EQ(WorkspaceTexts::progressTitleText(AppLanguage::en, progress), QString::fromUtf8(text)) << progress;
    }
    EXPECT_EQ(WorkspaceTexts::progressTitleText(AppLanguage::ja, 0.56), QStringLiteral("スキャン中... 56%"));
}

TEST(WorkspaceTexts, PurgeStatusAndUndoTexts) {
    // Sizes count in decimal units: 1'230'000'000 bytes read as 1.23 GB.
    EXPECT_EQ(WorkspaceTexts::purgeStatusLine(AppLanguage::en, 3, 12, 1'230'000'000),
              QStringLiteral("Purging Fast (3/12) · +1.23 GB"));
    // A total of 0 is shown as 1, so the line never reads 0/0. The section call keeps what stands
    // before the first closing bracket, which leaves the byte part out of the comparison.
    EXPECT_EQ(WorkspaceTexts::purgeStatusLine(AppLanguage::en, 0, 0, 0).section(QLatin1Char(')'), 0, 0),
              QStringLiteral("Purging Fast (0/1"));
    EXPECT_TRUE(WorkspaceTexts::purgeStatusLine(AppLanguage::en, 1, 1, 0).startsWith(QStringLiteral("Purging Fast (1/1)")));
    // Traditional Chinese uses the Simplified words for purging and dismiss.
    EXPECT_TRUE(WorkspaceTexts::purgeStatusLine(AppLanguage::zhHant, 1, 2, 0).startsWith(QStringLiteral("正在高速清理 (1/2)")));
    EXPECT_EQ(WorkspaceTexts::dismiss(AppLanguage::zhHant), WorkspaceTexts::dismiss(AppLanguage::zhHans));
    // Bringing items back has its own words, with the bytes back so far.
    const std::pair<AppLanguage, const char*> restoring[] = {
        {AppLanguage::en, "Restoring (3/12) · 1.23 GB"},
        {AppLanguage::zhHans, "正在还原 (3/12) · 1.23 GB"},
        {AppLanguage::zhHant, "正在還原 (3/12) · 1.23 GB"},
        {AppLanguage::ja, "復元中 (3/12) · 1.23 GB"},
    };
    // Unlike the purge line, the restore line puts no plus sign before the bytes.
    for (const auto& [language, text] : restoring) {
        EXPECT_EQ(WorkspaceTexts::restoreStatusLine(language, 3, 12, 1'230'000'000), QString::fromUtf8(text));
    }
    // The total is raised from 0 to 1 here too.
    EXPECT_TRUE(WorkspaceTexts::restoreStatusLine(AppLanguage::en, 0, 0, 0).startsWith(QStringLiteral("Restoring (0/1)")));
    EXPECT_EQ(WorkspaceTexts::undoRestoreText(AppLanguage::en, 4), QStringLiteral("↺ Undo Restore (4)"));
    EXPECT_EQ(WorkspaceTexts::undoRestoreText(AppLanguage::ja, 1), QStringLiteral("↺ 元に戻す (1)"));
}

TEST(ContextMenus, EntriesPerMenu) {
    EXPECT_EQ(actions(ContextMenus::rowMenuEntries(AppLanguage::en)),
              (QList<Action>{Action::quickLook, Action::reveal, Action::divider, Action::ignorePath}));
    EXPECT_EQ(actions(ContextMenus::batchMenuEntries(AppLanguage::en, true)),
              (QList<Action>{Action::quickLook, Action::reveal, Action::divider, Action::ignoreGroup}));
    // No preview: only the group ignore, without a divider above it.
    EXPECT_EQ(actions(ContextMenus::batchMenuEntries(AppLanguage::en, false)), (QList<Action>{Action::ignoreGroup}));
    // Entry 2 is the divider, so the texts are checked at 0, 1 and 3.
    const auto row = ContextMenus::rowMenuEntries(AppLanguage::en);
    EXPECT_EQ(row[0].text, QStringLiteral("Preview (Space)"));
    EXPECT_EQ(row[1].text, QStringLiteral("Show in Files"));
    EXPECT_EQ(row[3].text, QStringLiteral("Always Ignore Path"));
    EXPECT_EQ(row[3].symbol, QStringLiteral("hand.raised.shield"));
    // Without a preview the group ignore moves up to entry 0.
    EXPECT_EQ(ContextMenus::batchMenuEntries(AppLanguage::zhHant, false)[0].text, QStringLiteral("整組加入白名單免掃"));
}

TEST(ContextMenus, CardBatchPreviewsFirstActionableAndIgnoresEverySubItem) {
    // The guidance sub-item stands first on purpose: a preview taken simply from the first
    // position would give /h/guide instead of /h/a.
    const SafeCacheRuleCard mixed = card({subItem("/h/guide", 10, true, false), subItem("/h/a", 5, false, true),
                                          subItem("/h/b", 5, false, false)});
    const auto plan = ContextMenus::cardBatchMenuPlan(mixed, QStringLiteral("Title"));
    EXPECT_EQ(plan.preview, QUrl::fromLocalFile(QStringLiteral("/h/a")));
    // Ignoring covers all three sub-items, ticked or not, and keeps the card's order, so the
    // guidance one comes first.
    EXPECT_EQ(plan.ignoreURLs.size(), 3);
    EXPECT_EQ(plan.ignoreURLs.first(), QUrl::fromLocalFile(QStringLiteral("/h/guide")));
    EXPECT_EQ(plan.label, QStringLiteral("Title"));
    // Only guidance: the first sub-item previews. No sub-items: no preview.
    EXPECT_EQ(ContextMenus::cardBatchMenuPlan(card({subItem("/h/g", 1, true, false)}), {}).preview,
              QUrl::fromLocalFile(QStringLiteral("/h/g")));
    EXPECT_FALSE(ContextMenus::cardBatchMenuPlan(card({}), {}).preview);
}

TEST(ContextMenus, DuplicateGroupIgnoresTheKeptOriginalToo) {
    DuplicateFileGroup group;
    group.title = QStringLiteral("clip.mov");
    for (const char* path : {"/h/keep.mov", "/h/copy.mov"}) {
        DuplicateFileMember member;
        member.url = QUrl::fromLocalFile(QString::fromUtf8(path));
        group.members << member;
    }
    // The locked original is member 0. It is both the one previewed and part of the ignore list,
    // so the lock does not take it out of either.
    group.members[0].isLockedOriginal = true;
    const auto plan = ContextMenus::dupGroupBatchMenuPlan(group);
    EXPECT_EQ(plan.preview, group.members[0].url);
    EXPECT_EQ(plan.ignoreURLs, (QList<QUrl>{group.members[0].url, group.members[1].url}));
    EXPECT_EQ(plan.label, QStringLiteral("clip.mov"));
    // A group without members has nothing to preview.
    EXPECT_FALSE(ContextMenus::dupGroupBatchMenuPlan(DuplicateFileGroup{}).preview);
}

// Each kind of row keeps its location in a field of its own, such as appURL for an app; the
// overloads of rowMenuURL pick the right one.
TEST(ContextMenus, RowMenuLocationPerRowKind) {
    ProjectBloatItem folder;
    folder.url = QUrl::fromLocalFile(QStringLiteral("/h/p/node_modules"));
    InstalledAppItem app;
    app.appURL = QUrl::fromLocalFile(QStringLiteral("/Applications/A.app"));
    const CacheSubItem sub = subItem("/h/c", 1, false, false);
    EXPECT_EQ(ContextMenus::rowMenuURL(folder), folder.url);
    EXPECT_EQ(ContextMenus::rowMenuURL(file(QStringLiteral("/h/f.iso"), false)), QUrl::fromLocalFile(QStringLiteral("/h/f.iso")));
    EXPECT_EQ(ContextMenus::rowMenuURL(app), app.appURL);
    EXPECT_EQ(ContextMenus::rowMenuURL(sub), sub.url);
}

TEST(SafeCardRowModel, SizeStateAndPill) {
    struct Case {
        const char* name;
        SafeCacheRuleCard card;
        // Once something is ticked only the ticked bytes count: 100 of 100 + 50 gives 100. With
        // nothing ticked all the bytes count, as the 4096 of guidance and the 70 of the last case
        // show.
        qint64 size;
        // True when a card has bytes but none of them ticked. A card that measured 0 bytes is not
        // marked so and shows its item count instead.
        bool protectedOptional;
        bool ticked;
        const char* pill;
    };
    const Case cases[] = {
        {"guidance only", card({subItem("/h/g", 4096, true, false)}), 4096, true, false, "Protected · Optional"},
        {"ticked", card({subItem("/h/a", 100, false, true), subItem("/h/b", 50, false, false)}), 100, false, true,
         "2 items"},
        {"nothing measured, one item", card({subItem("/h/a", 0, false, false)}), 0, false, false, "1 item"},
        {"unticked bytes", card({subItem("/h/a", 70, false, false)}), 70, true, false, "Protected · Optional"},
    };
    for (const Case& c : cases) {
        const SafeCardRowModel model = safeCardRowModel(c.card);
        EXPECT_EQ(model.size, c.size) << c.name;
        EXPECT_EQ(model.protectedOptional, c.protectedOptional) << c.name;
        EXPECT_EQ(model.ticked, c.ticked) << c.name;
        EXPECT_EQ(SafeCachesTexts::statePill(AppLanguage::en, model), QString::fromUtf8(c.pill)) << c.name;
        // The symbol follows protectedOptional alone: the card with nothing measured gets the
        // checkmark although it is not ticked.
        EXPECT_EQ(SafeCachesTexts::statePillSymbol(model),
                  c.protectedOptional ? QStringLiteral("lock.shield") : QStringLiteral("checkmark.shield.fill"));
    }
    // The other fields keep their defaults, which lead to the counting pill. Only English has a
    // singular to get right; these three languages put the number before fixed words.
    SafeCardRowModel seven;
    seven.itemCount = 7;
    EXPECT_EQ(SafeCachesTexts::statePill(AppLanguage::zhHans, seven), QStringLiteral("7 项规则"));
    EXPECT_EQ(SafeCachesTexts::statePill(AppLanguage::zhHant, seven), QStringLiteral("7 項規則"));
    EXPECT_EQ(SafeCachesTexts::statePill(AppLanguage::ja, seven), QStringLiteral("7 件"));
}

TEST(SafeCardRowModel, ChipLabelsAreNotTheRawValues) {
    const QStringList en = {QStringLiteral("All Caches"), QStringLiteral("Browsers & Apps"), QStringLiteral("Dev & AI"),
                            QStringLiteral("Creator & Containers"), QStringLiteral("Per-App & Logs")};
    const QList<CleanCategoryFilter> filters = allCleanCategoryFilters();
    // Stops here on a different count, since the loop below indexes both lists by the same
    // position and would read past the end of the shorter one.
    ASSERT_EQ(filters.size(), en.size());
    for (int i = 0; i < en.size(); ++i) EXPECT_EQ(localizeCleanFilter(AppLanguage::en, filters[i]), en[i]);
    EXPECT_EQ(localizeCleanFilter(AppLanguage::zhHant, CleanCategoryFilter::systemTemp), QStringLiteral("獨立快取與日誌"));
}

TEST(ChipTaps, AnEmptyFilterKeepsTheInspectedItem) {
    // A large file is the current item for both functions, so the safe chip is also checked with
    // an inspected item of another kind.
    const InspectedItem current{file(QStringLiteral("/h/x"), false)};
    EXPECT_EQ(safeChipTap({}, current), current);
    EXPECT_EQ(largeChipTap({}, current), current);
    const SafeCacheRuleCard first = card({});
    // A filter that lists something moves the inspector to its first entry, replacing the current
    // item even when that is of another kind.
    EXPECT_EQ(safeChipTap({first}, current), InspectedItem{first});
    const LargeFileItem a = file(QStringLiteral("/h/a"), false);
    // With nothing inspected before, the first of the two files is still chosen.
    EXPECT_EQ(largeChipTap({a, file(QStringLiteral("/h/b"), false)}, std::nullopt), InspectedItem{a});
}

// The state is true only when each file passed in is ticked; one unticked file is enough to make
// it false.
TEST(LargeMediaModel, SelectAllReadsTheVisibleList) {
    EXPECT_TRUE(largeSelectAllState({file(QStringLiteral("/a"), true), file(QStringLiteral("/b"), true)}));
    EXPECT_FALSE(largeSelectAllState({file(QStringLiteral("/a"), true), file(QStringLiteral("/b"), false)}));
    EXPECT_EQ(LargeMediaTexts::relay(AppLanguage::en), QStringLiteral("App Slim & Uninstall"));
    EXPECT_EQ(LargeMediaTexts::searchPlaceholder(AppLanguage::en), QStringLiteral("Filter files..."));
}

TEST(InspectorPathRow, HomeIsShownAsTildeOnlyAtTheStartOnASlashBoundary) {
    // The home folder is a parameter, so the result does not depend on who runs the test.
    // /home/alice/x begins with the same characters as /home/al, but an "i" follows where a slash
    // is needed, so it stays whole. /backup/home/al/x has the home path in the middle and is left
    // alone too.
    const QString home = QStringLiteral("/home/al");
    const std::pair<const char*, const char*> cases[] = {
        {"/home/al", "~"},
        {"/home/al/notes.txt", "~/notes.txt"},
        {"/home/alice/x", "/home/alice/x"},
        {"/backup/home/al/x", "/backup/home/al/x"},
        {"/mnt/disk/file", "/mnt/disk/file"},
    };
    for (const auto& [path, shown] : cases) {
        EXPECT_EQ(displayPathWithTilde(QString::fromUtf8(path), home), QString::fromUtf8(shown)) << path;
    }
}
