#include <gtest/gtest.h>

#include "CleanTestValues.h"
#include "Ids.h"
#include "clean/pruning/ResultPruning.h"

using namespace CleanTest;
namespace RP = ResultPruning;

namespace {

TEST(ResultPruning, RuleCards) {
    QList<SafeCacheRuleCard> cards{card("card-a", {sub("/h/a1", 1, selected), sub("/h/a2", 2)}),
                                   card("card-b", {sub("/h/b1", 1, selected), sub("/h/b2", 2, safe | selected),
                                                   sub("/h/b3", 3)}),
                                   card("card-c", {sub("/h/c1", 1)})};
    cards[1].isExpanded = true;
    RP::pruneRuleCards(cards, {"/h/a1", "/h/a2", "/h/b1", "/h/b3/.", "/h/c"});
    ASSERT_EQ(ids(cards), (QStringList{"card-b", "card-c"}));
    EXPECT_EQ(ids(cards[0].subItems), (QStringList{"/h/b2", "/h/b3"}));  // exact text only
    EXPECT_TRUE(cards[0].subItems[0].isSelected);
    EXPECT_TRUE(cards[0].isExpanded);
    EXPECT_EQ(ids(cards[1].subItems), QStringList{"/h/c1"});  // no containment either
}

TEST(ResultPruning, DuplicateGroups) {
    struct Case {
        const char* name;
        QSet<QString> cleaned;
        QStringList remainingMembers;  // empty: the group is gone
    };
    const Case cases[] = {
        {"both copies cleaned", {"/d/b", "/d/c"}, {}},
        {"one copy cleaned", {"/d/c"}, {"/d/a", "/d/b"}},
        {"the original cleaned: not re-locked", {"/d/a"}, {"/d/b", "/d/c"}},
        {"nothing cleaned", {}, {"/d/a", "/d/b", "/d/c"}},
    };
    for (const Case& c : cases) {
        QList<DuplicateFileGroup> groups{group("dup-1", {"/d/a", "/d/b", "/d/c"}, 9), group("dup-2", {"/e/a", "/e/b"}, 4)};
        groups[0].members[2].isSelectedForDelete = false;
        const DuplicateFileGroup before = groups[0];
        RP::pruneDuplicateGroups(groups, c.cleaned);
        if (c.remainingMembers.isEmpty()) {
            EXPECT_EQ(ids(groups), QStringList{"dup-2"}) << c.name;
            continue;
        }
        ASSERT_EQ(ids(groups), (QStringList{"dup-1", "dup-2"})) << c.name;
        EXPECT_EQ(ids(groups[0].members), c.remainingMembers) << c.name;
        for (const DuplicateFileMember& m : groups[0].members) {
            EXPECT_TRUE(before.members.contains(m)) << c.name << " flags kept for " << m.id.toStdString();
        }
    }
}

TEST(ResultPruning, BloatsAndLargeFiles) {
    QList<ProjectBloatItem> bloats{bloat("/p/a", 1, true), bloat("/p/b", 2, true), bloat("/p/c", 3, false)};
    QList<LargeFileItem> files{largeFile("/f/a", 1, true), largeFile("/f/b", 2, false)};
    RP::pruneBloats(bloats, {"/p/b"});
    RP::pruneLargeFiles(files, {"/f/a", "/p/c"});
    EXPECT_EQ(ids(bloats), (QStringList{"/p/a", "/p/c"}));
    EXPECT_EQ(ids(files), QStringList{"/f/b"});
}

TEST(ResultPruning, InstalledApps) {
    const QStringList three{"/h/L/x1", "/h/L/x2", "/h/L/x3"};
    struct Case {
        const char* name;
        InstalledAppItem app;
        QSet<QString> cleaned;
        bool cleanOrphansOnly;
        std::optional<InstalledAppItem> expected;  // none: removed
    };
    InstalledAppItem rebuilt = app("/A/X.app", 500, {"/h/L/x1", "/h/L/x3"}, 666, false);
    InstalledAppItem rebuiltUntouched = app("/A/X.app", 500, three, 999, false);
    InstalledAppItem rebuiltEmpty = app("/A/X.app", 500, {}, 0, false);
    const InstalledAppItem orphan = app("/h/L/x1", 0, three, 1000, true, true);
    const InstalledAppItem full = app("/A/X.app", 500, three, 1000, true);
    const InstalledAppItem cacheFolder = app("/h/L/x1", 0, three, 1000, true);
    const InstalledAppItem unselected = app("/A/X.app", 500, three, 1000, false);
    // Folders the scan measured one by one: what is left counts what the remaining ones hold.
    const auto withFigures = [](InstalledAppItem item, const QList<qint64>& figures) {
        for (qsizetype i = 0; i < figures.size(); ++i) item.scannedPlaces[item.orphanURLs[i].path()].sizeBytes = figures[i];
        return item;
    };
    const InstalledAppItem measured = withFigures(app("/A/X.app", 500, three, 1380, true), {500, 270, 610});
    const InstalledAppItem measuredRest = withFigures(app("/A/X.app", 500, {"/h/L/x1", "/h/L/x2"}, 770, false), {500, 270});
    const Case cases[] = {
        {"cache-only, folders of unequal figures, one cleaned", measured, {"/h/L/x3"}, true, measuredRest},
        {"cache-only, one of three cleaned", full, {"/h/L/x2"}, true, rebuilt},
        {"cache-only, nothing cleaned is still rebuilt", full, {}, true, rebuiltUntouched},
        {"cache-only, every leftover cleaned stays with 0", full, QSet<QString>(three.begin(), three.end()), true,
         rebuiltEmpty},
        {"leftovers-only, two of three cleaned", orphan, {"/h/L/x1", "/h/L/x2"}, false, orphan},
        {"leftovers-only, all cleaned", orphan, QSet<QString>(three.begin(), three.end()), false, std::nullopt},
        {"leftovers-only, all cleaned, cache-only", orphan, QSet<QString>(three.begin(), three.end()), true,
         std::nullopt},
        {"no bundle bytes in cache-only mode, some cleaned", cacheFolder, {"/h/L/x3"}, true, cacheFolder},
        {"full uninstall, bundle skipped", full, {"/h/L/x1", "/h/L/x2"}, false, full},
        {"full uninstall, bundle moved", full, {"/A/X.app"}, false, std::nullopt},
        {"unselected entry is left alone", unselected, {"/A/X.app", "/h/L/x1"}, true, unselected},
    };
    for (const Case& c : cases) {
        const InstalledAppItem neighbour = app("/A/N.app", 7, {"/h/L/n"}, 8, false);
        QList<InstalledAppItem> apps{neighbour, c.app};
        RP::pruneInstalledApps(apps, c.cleaned, c.cleanOrphansOnly);
        ASSERT_FALSE(apps.isEmpty()) << c.name;
        EXPECT_EQ(apps[0], neighbour) << c.name;
        if (!c.expected) {
            EXPECT_EQ(apps.size(), 1) << c.name;
        } else {
            ASSERT_EQ(apps.size(), 2) << c.name;
            EXPECT_EQ(apps[1], *c.expected) << c.name;
        }
    }
}

// A cache cleaned on its card is no longer shown as offered there; the entry keeps everything else.
TEST(ResultPruning, CleanedCardPlacesLeaveTheApplicationsThatShowThem) {
    InstalledAppItem chromium;
    chromium.id = "/usr/share/applications/chromium.desktop";
    chromium.orphanURLs = {QUrl::fromLocalFile("/h/.cache/chromium/Crashpad")};
    chromium.orphanSizeBytes = 9;
    const CardOfferedPlace disk{QUrl::fromLocalFile("/h/.cache/chromium/Default/Cache"), 40, "Browser"};
    const CardOfferedPlace gpu{QUrl::fromLocalFile("/h/.config/chromium/Default/GPUCache"), 30, "Browser"};
    chromium.cardOfferedPlaces = {disk, gpu};
    QList<InstalledAppItem> apps{chromium};
    RP::pruneCardOfferedPlaces(apps, {"/h/.cache/chromium/Default/Cache", "/h/.cache/chromium/Crashpad"});
    InstalledAppItem expected = chromium;
    expected.cardOfferedPlaces = {gpu};
    EXPECT_EQ(apps, QList<InstalledAppItem>{expected});
}

// A removal takes an application's data folders whole: the card places at or inside them went too, and
// nothing beside them (a neighbour that only begins with the same name stays).
TEST(ResultPruning, CardPlacesInsideRemovedFoldersAreTheOnesTheRemovalTook) {
    const QList<SafeCacheRuleCard> cards{
        card("card-browsers", {sub("/h/.config/chromium/Default/GPUCache", 30), sub("/h/.cache/chromium/Default/Cache", 40)}),
        card("card-apps", {sub("/h/.config/Code", 9), sub("/h/.config/Code - Insiders/Cache", 5)}),
    };
    EXPECT_EQ(RP::cardPlacesInside(cards, {"/h/.config/chromium", "/h/.config/Code"}),
              (QSet<QString>{"/h/.config/chromium/Default/GPUCache", "/h/.config/Code"}));
    EXPECT_TRUE(RP::cardPlacesInside(cards, {"/h/.local/share/chromium"}).isEmpty());
}

}  // namespace
