#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "clean/ignore/IgnoreFromResults.h"

namespace {

QUrl at(const char* path) { return QUrl::fromLocalFile(QString::fromUtf8(path)); }

// The id is taken from the URL's path, so expectations further down can compare ids with plain
// path strings.
CacheSubItem sub(const char* path, bool selected) {
    CacheSubItem s;
    s.url = at(path);
    s.id = s.url.path();
    s.isSelected = selected;
    return s;
}

SafeCacheRuleCard card(const char* id, QList<CacheSubItem> subs) {
    SafeCacheRuleCard c;
    c.id = QString::fromLatin1(id);
    c.subItems = std::move(subs);
    return c;
}

// The two flags are independent here, so a test can build a group with no kept copy at all, as
// dup-4 does.
DuplicateFileMember member(const char* path, bool kept, bool marked) {
    DuplicateFileMember m;
    m.url = at(path);
    m.id = m.url.path();
    m.isLockedOriginal = kept;
    m.isSelectedForDelete = marked;
    return m;
}

DuplicateFileGroup group(const char* id, QList<DuplicateFileMember> members) {
    DuplicateFileGroup g;
    g.id = QString::fromLatin1(id);
    g.members = std::move(members);
    return g;
}

template <typename T>
T withUrl(const char* path) {
    T item;
    item.url = at(path);
    item.id = item.url.path();
    return item;
}

InstalledAppItem app(const char* id, const char* appPath, QList<QUrl> leftovers) {
    InstalledAppItem a;
    a.id = QString::fromLatin1(id);
    a.appURL = at(appPath);
    a.orphanURLs = std::move(leftovers);
    // A fixed non-zero figure; a test that wants no orphan size has to reset it after the call.
    a.orphanSizeBytes = 4096;
    return a;
}

// Records the groups handed to the keep policy and locks their first member, as the policy does.
struct RecordingRelock {
    QList<QList<QString>> calls;
    // The returned function captures this, so the recorder must outlive each call made through it.
    IgnoreFromResults::Relock fn() {
        return [this](QList<DuplicateFileMember>& members) {
            QList<QString> ids;
            // Flags are overwritten for each member, so marks set before the call do not survive
            // it. The first member is then locked and unmarked, which needs a list that is not
            // empty.
            for (auto& m : members) {
                ids.append(m.id);
                m.isLockedOriginal = false;
                m.isSelectedForDelete = true;
            }
            calls.append(ids);
            members.first().isLockedOriginal = true;
            members.first().isSelectedForDelete = false;
        };
    }
};

}  // namespace

TEST(IgnoreFromResults, TakesTheLocationAndWhatLiesBelowItOnly) {
    // The pairs sit on both sides of the boundary: /h/proj2 shares the leading characters of
    // /h/proj but is a sibling, while /h/proj/../proj/x lies below it once the dots are resolved.
    const struct {
        const char* path;
        bool taken;
    } cases[] = {
        {"/h/proj", true},         {"/h/proj/node_modules", true}, {"/h/proj/../proj/x", true},
        {"/h/proj2", false},       {"/h/pro", false},              {"/h/other", true},
        {"/h/other/deep/a", true}, {"/h/otherwise", false},
    };
    IgnoreFromResults::Lists lists;
    for (const auto& c : cases) lists.largeFiles.append(withUrl<LargeFileItem>(c.path));
    // The second location ends in a slash, yet /h/other itself is expected to go. The empty
    // callback is enough because there are no duplicate groups.
    IgnoreFromResults::apply(lists, {at("/h/proj"), at("/h/other/")}, {});
    for (const auto& c : cases) {
        const bool left = std::any_of(lists.largeFiles.begin(), lists.largeFiles.end(),
                                      [&](const LargeFileItem& file) { return file.url == at(c.path); });
        EXPECT_EQ(left, !c.taken) << c.path;
    }
}

TEST(IgnoreFromResults, AnEmptyLocationCoversNothing) {
    IgnoreFromResults::Lists lists;
    lists.largeFiles = {withUrl<LargeFileItem>("/h/Movies/m.mov")};
    lists.projectBloats = {withUrl<ProjectBloatItem>("/h/proj/node_modules")};
    // apply changes its argument, so the comparison needs a copy taken beforehand.
    const IgnoreFromResults::Lists before = lists;
    // Covers a default-made URL and one made from a null path; if either counted as a parent of
    // everything, both lists would be emptied.
    IgnoreFromResults::apply(lists, {QUrl(), QUrl::fromLocalFile(QString())}, {});
    EXPECT_EQ(lists, before);
}

TEST(IgnoreFromResults, TakesTheLocationOutOfEveryList) {
    IgnoreFromResults::Lists lists;
    // One card for each outcome: card-a loses one of two entries, card-b loses its only entry and
    // goes with it, and card-c is not touched.
    lists.ruleCards = {card("card-a", {sub("/h/proj/.cache", true), sub("/h/proj2/.cache", true)}),
                       card("card-b", {sub("/h/proj/build-cache", true)}),
                       card("card-c", {sub("/h/Library/Caches/x", false)})};
    lists.projectBloats = {withUrl<ProjectBloatItem>("/h/proj/node_modules"), withUrl<ProjectBloatItem>("/h/proj2/node_modules")};
    lists.largeFiles = {withUrl<LargeFileItem>("/h/proj/big.iso"), withUrl<LargeFileItem>("/h/Movies/m.mov")};
    lists.duplicateGroups = {
        // kept copy ignored: two left, relocked by the policy whatever the user had marked
        group("dup-1", {member("/h/proj/a", true, false), member("/h/x/a", false, false), member("/h/y/a", false, true)}),
        // a marked copy ignored: the kept copy stays, marks unchanged
        group("dup-2", {member("/h/x/b", true, false), member("/h/proj/b", false, true), member("/h/y/b", false, false)}),
        // one of two ignored: the group goes
        group("dup-3", {member("/h/x/c", true, false), member("/h/proj/c", false, true)}),
        // untouched, no kept copy: relocked too
        group("dup-4", {member("/h/x/d", false, true), member("/h/y/d", false, true)}),
    };
    // The app's own location decides here: orphan-b goes because it lies under /h/proj, while
    // com.a and orphan-c stay although one of their orphan URLs does.
    lists.installedApps = {app("com.a", "/Applications/A.app", {at("/h/proj/leftover")}),
                           app("orphan-b", "/h/proj/Library/B", {at("/h/proj/Library/B"), at("/h/z/B")}),
                           app("orphan-c", "/h/z/C", {at("/h/z/C"), at("/h/proj/C")})};

    RecordingRelock relock;
    IgnoreFromResults::apply(lists, {at("/h/proj")}, relock.fn());

    // Sizes are asserted before indexing, so a wrong count ends the test instead of reading past
    // the end of a list.
    ASSERT_EQ(lists.ruleCards.size(), 2);
    EXPECT_EQ(lists.ruleCards[0].id, QStringLiteral("card-a"));
    ASSERT_EQ(lists.ruleCards[0].subItems.size(), 1);
    EXPECT_EQ(lists.ruleCards[0].subItems[0].id, QStringLiteral("/h/proj2/.cache"));
    EXPECT_TRUE(lists.ruleCards[0].subItems[0].isSelected);
    EXPECT_EQ(lists.ruleCards[1].id, QStringLiteral("card-c"));

    ASSERT_EQ(lists.projectBloats.size(), 1);
    EXPECT_EQ(lists.projectBloats[0].id, QStringLiteral("/h/proj2/node_modules"));
    ASSERT_EQ(lists.largeFiles.size(), 1);
    EXPECT_EQ(lists.largeFiles[0].id, QStringLiteral("/h/Movies/m.mov"));

    ASSERT_EQ(lists.duplicateGroups.size(), 3);
    EXPECT_EQ(lists.duplicateGroups[0].id, QStringLiteral("dup-1"));
    // With /h/proj/a gone, the recorder locks /h/x/a, now first, and marks /h/y/a.
    EXPECT_TRUE(lists.duplicateGroups[0].members[0].isLockedOriginal);
    EXPECT_TRUE(lists.duplicateGroups[0].members[1].isSelectedForDelete);
    EXPECT_EQ(lists.duplicateGroups[1].id, QStringLiteral("dup-2"));
    EXPECT_EQ(lists.duplicateGroups[1].members,
              (QList<DuplicateFileMember>{member("/h/x/b", true, false), member("/h/y/b", false, false)}));
    EXPECT_EQ(lists.duplicateGroups[2].id, QStringLiteral("dup-4"));
    // dup-4 is recorded before dup-1, so this also fixes the order of the calls, last group first.
    // dup-2 is absent because it still has its kept copy, and dup-3 because one member is no
    // longer a group.
    EXPECT_EQ(relock.calls, (QList<QList<QString>>{{"/h/x/d", "/h/y/d"}, {"/h/x/a", "/h/y/a"}}));

    ASSERT_EQ(lists.installedApps.size(), 2);
    EXPECT_EQ(lists.installedApps[0].id, QStringLiteral("com.a"));
    EXPECT_EQ(lists.installedApps[0].orphanURLs.size(), 1) << "leftover lists stay until the next scan";
    EXPECT_EQ(lists.installedApps[1].id, QStringLiteral("orphan-c"));
}

// Ignoring a place during a session takes out what holds it as a rescan would: a card's place, a build
// folder, an application's data folder (with its figure) or the application whose bundle holds it. Their
// neighbours whose names only begin alike stay, ticks and all.
TEST(IgnoreFromResults, TakesOutWhatHoldsTheLocation) {
    IgnoreFromResults::Lists before;
    before.ruleCards = {card("card-a", {sub("/h/.cache/pip", true), sub("/h/.cache/pip2", true)})};
    before.projectBloats = {withUrl<ProjectBloatItem>("/h/proj/node_modules"),
                            withUrl<ProjectBloatItem>("/h/proj2/node_modules")};
    InstalledAppItem tool = app("tool", "/h/Applications/Tool", {});
    // Clears the figure set by app(), as this item has leftovers but no orphan URLs.
    tool.orphanSizeBytes = 0;
    tool.leftoverURLs = {at("/h/.config/tool"), at("/h/.local/share/tool")};
    // Equals the sum of the two scanned places, 400 + 300, so dropping one place must lower it by
    // that place's size.
    tool.leftoverSizeBytes = 700;
    tool.scannedPlaces[QStringLiteral("/h/.config/tool")].sizeBytes = 400;
    tool.scannedPlaces[QStringLiteral("/h/.local/share/tool")].sizeBytes = 300;
    tool.isSelected = true;
    before.installedApps = {tool, app("other", "/h/Applications/Tool2", {})};
    // Builds an expected result by editing a copy of before, so whatever the edit leaves alone
    // must also come through apply unchanged.
    const auto without = [&](const std::function<void(IgnoreFromResults::Lists&)>& edit) {
        IgnoreFromResults::Lists lists = before;
        edit(lists);
        return lists;
    };
    const struct {
        const char* what;
        const char* ignored;
        IgnoreFromResults::Lists expected;
    } cases[] = {
        {"a file in a card's place", "/h/.cache/pip/wheels/keep.whl",
         without([](auto& l) { l.ruleCards[0].subItems.removeFirst(); })},
        {"a folder in a build folder", "/h/proj/node_modules/keep-me",
         without([](auto& l) { l.projectBloats.removeFirst(); })},
        {"a file in a data folder", "/h/.config/tool/notes/keep.md", without([](auto& l) {
             // Losing a data folder changes three fields together: the URL, its scanned entry and
             // the total, 700 - 400 = 300. The application stays, still selected.
             l.installedApps[0].leftoverURLs.removeFirst();
             l.installedApps[0].leftoverSizeBytes = 300;
             l.installedApps[0].scannedPlaces.remove(QStringLiteral("/h/.config/tool"));
         })},
        {"a folder in an application's own folder", "/h/Applications/Tool/plugins",
         without([](auto& l) { l.installedApps.removeFirst(); })},
        {"a name that only begins like each", "/h/proj/node_modules2/x", before},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh copy, so removals do not carry over to the next one.
        IgnoreFromResults::Lists lists = before;
        IgnoreFromResults::apply(lists, {at(c.ignored)}, {});
        EXPECT_EQ(lists, c.expected);
    }
}
