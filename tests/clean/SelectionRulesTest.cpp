#include <gtest/gtest.h>

#include "CleanTestValues.h"
#include "clean/selection/SelectionRules.h"

using namespace CleanTest;
namespace SR = SelectionRules;

namespace {

// Card "mixed": a safe-default item, an item off by default, a guidance item.
SafeCacheRuleCard mixedCard(int safeFlags = safe | selected, int otherFlags = none) {
    return card("card-mixed", {sub("/h/c/safe", 100, safeFlags), sub("/h/c/other", 50, otherFlags),
                               sub("/h/c/hint", 900, guidance)});
}

// Card "archives": nothing safe by default, beside a read-only hint.
SafeCacheRuleCard archivesCard(int firstFlags = none) {
    return card("card-archives", {sub("/h/a/one", 10, firstFlags), sub("/h/a/two", 20), sub("/h/a/hint", 70, guidance)});
}

TEST(SelectionCards, CardDefault) {
    struct Case {
        const char* name;
        SafeCacheRuleCard card;
        QStringList expected;
    };
    const Case cases[] = {
        {"safe-default items only", mixedCard(safe, selected), {"/h/c/safe"}},
        {"nothing safe: every actionable item", archivesCard(), {"/h/a/one", "/h/a/two"}},
        {"guidance only: nothing", card("card-g", {sub("/h/g", 5, guidance | selected)}), {}},
    };
    for (Case c : cases) {
        SR::applyCardDefault(c.card);
        EXPECT_EQ(selectedIDs(c.card), c.expected) << c.name;
    }
}

TEST(SelectionCards, AllSafeItemsSelectedState) {
    struct Case {
        const char* name;
        QList<SafeCacheRuleCard> cards;
        bool expected;
    };
    const Case cases[] = {
        {"no cards", {}, false},
        {"nothing selected anywhere", {mixedCard(safe), archivesCard()}, false},
        {"selection weighing 0 bytes", {card("card-z", {sub("/h/z", 0, safe | selected)})}, false},
        {"safe items selected, extra selection does not spoil", {mixedCard(safe | selected, selected)}, true},
        {"safe item missing", {mixedCard(safe, selected)}, false},
        {"card without safe item needs all actionable", {mixedCard(), archivesCard(selected)}, false},
        {"guidance-only card passes", {mixedCard(), card("card-g", {sub("/h/g", 5, guidance)})}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(SR::areAllSafeItemsSelected(c.cards), c.expected) << c.name;
}

TEST(SelectionCards, SelectAllThenDeselectAll) {
    QList<SafeCacheRuleCard> cards{mixedCard(safe), archivesCard()};
    SR::setAllSafeCards(cards, true);
    EXPECT_EQ(selectedIDs(cards[0]), QStringList{"/h/c/safe"});
    EXPECT_EQ(selectedIDs(cards[1]), (QStringList{"/h/a/one", "/h/a/two"}));
    EXPECT_TRUE(SR::areAllSafeItemsSelected(cards));

    cards[0].subItems[1].isSelected = true;  // an extra, not safe by default
    SR::setAllSafeCards(cards, false);
    for (const SafeCacheRuleCard& c : cards) EXPECT_TRUE(selectedIDs(c).isEmpty()) << c.id.toStdString();
    EXPECT_FALSE(SR::areAllSafeItemsSelected(cards));
}

TEST(SelectionCards, ToggleCardDecidesByBytes) {
    struct Case {
        const char* name;
        SafeCacheRuleCard card;
        QStringList expected;
    };
    const Case cases[] = {
        {"selected card is cleared, extras too", mixedCard(safe | selected, selected), {}},
        {"unselected card gets its default", mixedCard(safe), {"/h/c/safe"}},
        {"archives get every actionable item, never the hint", archivesCard(), {"/h/a/one", "/h/a/two"}},
        {"a 0-byte selection counts as unselected",
         card("card-z", {sub("/h/z0", 0, selected), sub("/h/z1", 7, safe)}),
         {"/h/z1"}},
    };
    for (const Case& c : cases) {
        QList<SafeCacheRuleCard> cards{card("card-n", {sub("/h/n", 5, selected)}), c.card};
        const SafeCacheRuleCard untouched = cards[0];
        SR::toggleCard(cards, c.card.id);
        EXPECT_EQ(selectedIDs(cards[1]), c.expected) << c.name;
        EXPECT_EQ(cards[0], untouched) << c.name;
    }
}

TEST(SelectionCards, ToggleSubItem) {
    QList<SafeCacheRuleCard> cards{mixedCard(safe | selected)};
    SR::toggleSubItem(cards, "card-mixed", "/h/c/other");
    SR::toggleSubItem(cards, "card-mixed", "/h/c/safe");
    EXPECT_EQ(selectedIDs(cards[0]), QStringList{"/h/c/other"});

    const QList<SafeCacheRuleCard> before = cards;
    SR::toggleSubItem(cards, "card-mixed", "/h/c/hint");
    SR::toggleSubItem(cards, "card-other", "/h/c/other");
    SR::toggleSubItem(cards, "card-mixed", "/h/c/none");
    EXPECT_EQ(cards, before);
}

TEST(SelectionLists, UnknownIDsAndEmptyListsChangeNothing) {
    QList<SafeCacheRuleCard> cards{mixedCard()};
    QList<ProjectBloatItem> bloats{bloat("/p/node_modules", 5, false)};
    QList<DuplicateFileGroup> groups{group("dup-1", {"/d/a", "/d/b"}, 9)};
    QList<LargeFileItem> files{largeFile("/f/big", 9, false)};
    QList<InstalledAppItem> apps{app("/A/Foo.app", 9, {}, 0, false)};
    const auto c0 = cards;
    const auto b0 = bloats;
    const auto g0 = groups;
    const auto f0 = files;
    const auto a0 = apps;
    SR::toggleCard(cards, "card-none");
    SR::toggleProjectBloat(bloats, "/p/none");
    SR::toggleDuplicateGroup(groups, "dup-none");
    SR::swapDuplicateLockedOriginal(groups, "dup-none", "/d/b");
    SR::swapDuplicateLockedOriginal(groups, "dup-1", "/d/none");
    EXPECT_FALSE(SR::toggleLargeFile(files, "/f/none"));
    SR::toggleInstalledApp(apps, "/A/None.app");
    EXPECT_EQ(cards, c0);
    EXPECT_EQ(bloats, b0);
    EXPECT_EQ(groups, g0);
    EXPECT_EQ(files, f0);
    EXPECT_EQ(apps, a0);

    QList<SafeCacheRuleCard> noCards;
    QList<DuplicateFileGroup> noGroups;
    SR::setAllSafeCards(noCards, true);
    SR::setAllDuplicates(noGroups, true);
    EXPECT_TRUE(noCards.isEmpty());
    EXPECT_TRUE(SR::lockedOriginalPaths(noGroups).isEmpty());
}

TEST(SelectionLists, FirstMatchingIDIsTheOneChanged) {
    QList<ProjectBloatItem> bloats{bloat("/p/x", 1, false), bloat("/p/x", 2, false)};
    SR::toggleProjectBloat(bloats, "/p/x");
    EXPECT_TRUE(bloats[0].isSelected);
    EXPECT_FALSE(bloats[1].isSelected);
    SR::setAllProjectBloats(bloats, true);
    EXPECT_TRUE(bloats[0].isSelected && bloats[1].isSelected);
}

QList<bool> marks(const DuplicateFileGroup& g) {
    QList<bool> result;
    for (const DuplicateFileMember& m : g.members) result.append(m.isSelectedForDelete);
    return result;
}

QList<bool> locks(const DuplicateFileGroup& g) {
    QList<bool> result;
    for (const DuplicateFileMember& m : g.members) result.append(m.isLockedOriginal);
    return result;
}

TEST(SelectionDuplicates, SetAllAndToggleNeverMarkTheOriginal) {
    QList<DuplicateFileGroup> groups{group("dup-1", {"/d/a", "/d/b", "/d/c"}, 9), group("dup-2", {"/e/a", "/e/b"}, 4)};
    SR::setAllDuplicates(groups, false);
    EXPECT_EQ(marks(groups[0]), (QList<bool>{false, false, false}));
    SR::setAllDuplicates(groups, true);
    EXPECT_EQ(marks(groups[0]), (QList<bool>{false, true, true}));
    EXPECT_EQ(marks(groups[1]), (QList<bool>{false, true}));

    groups[0].members[2].isSelectedForDelete = false;  // only some copies marked
    SR::toggleDuplicateGroup(groups, "dup-1");
    EXPECT_EQ(marks(groups[0]), (QList<bool>{false, false, false}));
    SR::toggleDuplicateGroup(groups, "dup-1");
    EXPECT_EQ(marks(groups[0]), (QList<bool>{false, true, true}));
    EXPECT_EQ(marks(groups[1]), (QList<bool>{false, true}));
}

TEST(SelectionDuplicates, SwapKeepsOrderAndMovesTheLock) {
    QList<DuplicateFileGroup> groups{group("dup-1", {"/d/a", "/d/b", "/d/c"}, 9)};
    groups[0].members[2].isSelectedForDelete = false;
    SR::swapDuplicateLockedOriginal(groups, "dup-1", "/d/b");
    EXPECT_EQ(groups[0].members[1].id, "/d/b");
    EXPECT_EQ(locks(groups[0]), (QList<bool>{false, true, false}));
    EXPECT_EQ(marks(groups[0]), (QList<bool>{true, false, true}));
}

TEST(SelectionDuplicates, LockedOriginalPathsHoldStoredAndStandardizedPaths) {
    QList<DuplicateFileGroup> groups{group("dup-1", {"/d/x/../a", "/d/b"}, 9), group("dup-2", {"/e/./c", "/e/d"}, 4)};
    EXPECT_EQ(SR::lockedOriginalPaths(groups), (QSet<QString>{"/d/x/../a", "/d/a", "/e/./c", "/e/c"}));
    const QSet<QString> locked = SR::lockedOriginalPaths(groups);
    EXPECT_TRUE(SR::isLocked(at("/d/a"), locked));
    EXPECT_TRUE(SR::isLocked(at("/d/y/../a"), locked));
    EXPECT_FALSE(SR::isLocked(at("/d/b"), locked));
}

TEST(SelectionLargeFiles, SetAllByCategory) {
    struct Case {
        LargeFileCategory category;
        bool selected;
        QList<bool> expected;  // installer, video, model
    };
    const Case cases[] = {
        {LargeFileCategory::all, true, {true, true, true}},
        {LargeFileCategory::videoMedia, true, {true, true, false}},
        {LargeFileCategory::installerArchive, false, {false, false, false}},
        {LargeFileCategory::modelDatabase, true, {true, false, true}},
    };
    for (const Case& c : cases) {
        QList<LargeFileItem> files{largeFile("/f/a.dmg", 1, true, LargeFileCategory::installerArchive),
                                   largeFile("/f/b.mov", 2, false, LargeFileCategory::videoMedia),
                                   largeFile("/f/c.gguf", 3, false, LargeFileCategory::modelDatabase)};
        SR::setAllLargeFiles(files, c.selected, c.category);
        QList<bool> got;
        for (const LargeFileItem& f : files) got.append(f.isSelected);
        EXPECT_EQ(got, c.expected) << rawValue(c.category).toStdString();
    }
    QList<LargeFileItem> files{largeFile("/f/a", 1, false)};
    EXPECT_TRUE(SR::toggleLargeFile(files, "/f/a"));
    EXPECT_TRUE(files[0].isSelected);
}

TEST(SelectionApps, SetAllAndToggle) {
    struct Case {
        bool selected;
        bool onlyCacheMode;
        // with leftovers, without leftovers (was selected), a system package with caches
        QList<bool> expected;
    };
    const Case cases[] = {
        {true, true, {true, false, true}},
        {true, false, {true, true, false}},
        {false, true, {false, false, false}},
        {false, false, {false, false, false}},
    };
    for (const Case& c : cases) {
        InstalledAppItem system = app("/usr/share/applications/x.desktop", 10, {"/h/.cache/x"}, 5, true);
        system.origin = AppOrigin::systemPackage;
        QList<InstalledAppItem> apps{app("/A/Foo.app", 10, {"/h/L/foo"}, 5, false), app("/A/Bar.app", 10, {}, 0, true),
                                     system};
        SR::setAllInstalledApps(apps, c.selected, c.onlyCacheMode);
        EXPECT_EQ((QList<bool>{apps[0].isSelected, apps[1].isSelected, apps[2].isSelected}), c.expected)
            << c.selected << c.onlyCacheMode;
    }
    QList<InstalledAppItem> apps{app("/A/Foo.app", 10, {}, 0, false)};
    SR::toggleInstalledApp(apps, "/A/Foo.app");
    EXPECT_TRUE(apps[0].isSelected);
}

}  // namespace
