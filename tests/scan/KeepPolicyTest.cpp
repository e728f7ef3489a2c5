/*
 * Checks how the copies in a duplicate group are ordered, which one is kept, and whether the kept
 * one is still good enough to delete the others. Sorting works in place: it orders members by
 * policy, locks the first, selects the rest for deletion and rewrites the folder names. These
 * cases use paths alone, with no files behind them. The check of the kept copy does look at the
 * disk and compares the file with the size and date recorded in the group.
 */
#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "scan/keep/KeepPolicy.h"

#include <QStringList>

namespace {

// A fixed date, so members given the same age get exactly equal dates and the tie-breaks come into
// play.
const Date kBase = Date::fromUnix(1'700'000'000, 0);

// A larger age means an older file: 9 days lies before 1 day. The folder name starts as "stale" so
// that a correct one afterwards must have been computed by the sort. All members have the same
// size, as copies do.
DuplicateFileMember member(const QString& path, double ageDays, bool locked = false, bool selected = false) {
    DuplicateFileMember m;
    m.id = path;
    m.url = QUrl::fromLocalFile(path);
    m.name = path.section(u'/', -1);
    m.folderName = QStringLiteral("stale");
    m.sizeBytes = 4'000'000;
    m.modifiedDate = Date{kBase.secondsSince2001 - ageDays * 86'400.0};
    m.isLockedOriginal = locked;
    m.isSelectedForDelete = selected;
    return m;
}

QStringList paths(const QList<DuplicateFileMember>& members) {
    QStringList list;
    for (const auto& m : members) list.append(m.url.toLocalFile());
    return list;
}

struct PolicyCase {
    const char* what;
    DupKeepPolicy policy;
    QList<DuplicateFileMember> members;
    QStringList expectedOrder;
};

}  // namespace

TEST(KeepPolicy, OrdersByPolicyWithItsTieBreaks) {
    const QString h = QStringLiteral("/home/ann");
    // Apart from the Downloads2 case and the last one, the input order differs from the expected
    // one, so leaving the list untouched would fail. 照片 is two characters but six bytes in UTF-8:
    // counted in bytes it would be longer than "abcd" and lose. The last case needs a stable sort,
    // since date and length are both equal and the first given must stay first.
    const PolicyCase cases[] = {
        {"copy outside Downloads beats an older one inside",
         DupKeepPolicy::preferNonDownloads,
         {member(h + "/Downloads/a.mov", 30), member(h + "/Documents/a.mov", 1)},
         {h + "/Documents/a.mov", h + "/Downloads/a.mov"}},
        {"both outside, equal dates: shorter path",
         DupKeepPolicy::preferNonDownloads,
         {member(h + "/Documents/deep/a.mov", 5), member(h + "/Desktop/a.mov", 5)},
         {h + "/Desktop/a.mov", h + "/Documents/deep/a.mov"}},
        {"both inside Downloads: the older",
         DupKeepPolicy::preferNonDownloads,
         {member(h + "/Downloads/b.mov", 1), member(h + "/Downloads/sub/b.mov", 9)},
         {h + "/Downloads/sub/b.mov", h + "/Downloads/b.mov"}},
        {"a folder merely named Downloads2 is not Downloads",
         DupKeepPolicy::preferNonDownloads,
         {member(h + "/Downloads2/c", 9), member(h + "/Documents/c", 1)},
         {h + "/Downloads2/c", h + "/Documents/c"}},
        {"oldest", DupKeepPolicy::oldest,
         {member(h + "/a", 1), member(h + "/b", 3), member(h + "/c", 2)},
         {h + "/b", h + "/c", h + "/a"}},
        {"oldest, equal dates: shorter path", DupKeepPolicy::oldest,
         {member(h + "/long/a", 2), member(h + "/a", 2)},
         {h + "/a", h + "/long/a"}},
        {"newest", DupKeepPolicy::newest,
         {member(h + "/a", 3), member(h + "/b", 1), member(h + "/c", 2)},
         {h + "/b", h + "/c", h + "/a"}},
        {"newest, equal dates: shorter path", DupKeepPolicy::newest,
         {member(h + "/long/a", 2), member(h + "/a", 2)},
         {h + "/a", h + "/long/a"}},
        {"shortest path", DupKeepPolicy::shortestPath,
         {member(h + "/Documents/x", 9), member(h + "/x", 1)},
         {h + "/x", h + "/Documents/x"}},
        {"shortest path, equal lengths: the older", DupKeepPolicy::shortestPath,
         {member(h + "/a/x", 1), member(h + "/b/x", 4)},
         {h + "/b/x", h + "/a/x"}},
        {"lengths count characters, not bytes", DupKeepPolicy::shortestPath,
         {member(h + "/abcd/x", 9), member(h + "/照片/x", 1)},
         {h + "/照片/x", h + "/abcd/x"}},
        {"nothing to tell apart keeps the order", DupKeepPolicy::oldest,
         {member(h + "/b", 2), member(h + "/a", 2)},
         {h + "/b", h + "/a"}},
    };
    for (const PolicyCase& c : cases) {
        // The cases are const and the sort works in place, hence the copy.
        QList<DuplicateFileMember> members = c.members;
        KeepPolicy::sortAndLockMembers(members, c.policy, h);
        EXPECT_EQ(paths(members), c.expectedOrder) << c.what;
    }
}

TEST(KeepPolicy, LocksTheFirstAndSelectsEveryOtherCopy) {
    // Flags left over from the user's own choices are overwritten.
    QList<DuplicateFileMember> members = {member("/home/ann/Documents/a", 9, false, false),
                                          member("/home/ann/Desktop/a", 1, true, true),
                                          member("/home/ann/a", 5, false, false)};
    // The ages 9, 1 and 5 days give the order Documents, home, Desktop. The Desktop copy came in
    // locked and selected; it must end up last, unlocked and still selected.
    KeepPolicy::sortAndLockMembers(members, DupKeepPolicy::oldest, QStringLiteral("/home/ann"));
    ASSERT_EQ(members.size(), 3);
    for (qsizetype i = 0; i < members.size(); ++i) {
        EXPECT_EQ(members[i].isLockedOriginal, i == 0) << i;
        EXPECT_EQ(members[i].isSelectedForDelete, i != 0) << i;
    }
    EXPECT_EQ(members[0].folderName, QStringLiteral("~/Documents"));
    EXPECT_EQ(members[2].folderName, QStringLiteral("~/Desktop"));

    // A lone member is the only copy, so a selection left on it has to be cleared even though
    // there is nothing to sort.
    QList<DuplicateFileMember> single = {member("/home/ann/a", 1, false, true)};
    KeepPolicy::sortAndLockMembers(single, DupKeepPolicy::newest, QStringLiteral("/home/ann"));
    EXPECT_TRUE(single[0].isLockedOriginal);
    EXPECT_FALSE(single[0].isSelectedForDelete);

    // With no first member to lock, the call must simply return.
    QList<DuplicateFileMember> none;
    KeepPolicy::sortAndLockMembers(none, DupKeepPolicy::newest, QStringLiteral("/home/ann"));
    EXPECT_TRUE(none.isEmpty());
}

// Only a leading home path on a "/" boundary becomes "~"; an empty home path changes nothing.
TEST(KeepPolicy, FolderNamesShortenOnlyALeadingHome) {
    struct Case {
        const char* path;
        const char* home;
        const char* folder;
    };
    // The folder is the path without its last part, shortened afterwards, so a file directly in
    // the home gives "~" with no slash. "/home/anna" shares its first nine characters with the
    // home "/home/ann", but the next one is not a slash, so it stays whole.
    const Case cases[] = {
        {"/home/ann/Documents/a", "/home/ann", "~/Documents"},
        {"/home/ann/a", "/home/ann", "~"},
        {"/home/ann/x/home/ann/y/a", "/home/ann", "~/x/home/ann/y"},
        {"/home/anna/a", "/home/ann", "/home/anna"},
        {"/srv/a", "", "/srv"},
    };
    for (const Case& c : cases) {
        QList<DuplicateFileMember> members = {member(QString::fromUtf8(c.path), 1)};
        KeepPolicy::sortAndLockMembers(members, DupKeepPolicy::oldest, QString::fromUtf8(c.home));
        EXPECT_EQ(members[0].folderName, QString::fromUtf8(c.folder)) << c.path << " / " << c.home;
    }
}

TEST(KeepPolicy, PerceivedLengthCountsGraphemeClusters) {
    EXPECT_EQ(KeepPolicy::perceivedLength(QStringLiteral("abc")), 3);
    EXPECT_EQ(KeepPolicy::perceivedLength(QStringLiteral("照片")), 2);
    // Two UTF-16 units that a reader sees as one letter. The emoji on the next line takes two
    // units as well, so with the x it has three units but a length of 2.
    EXPECT_EQ(KeepPolicy::perceivedLength(QStringLiteral("e\u0301")), 1);        // e + combining acute
    EXPECT_EQ(KeepPolicy::perceivedLength(QStringLiteral("\U0001F600x")), 2);  // a surrogate pair
    EXPECT_EQ(KeepPolicy::perceivedLength(QString()), 0);
}

TEST(KeepPolicy, IntactOriginalNeedsTheFileUnchanged) {
    HomeFixture home;
    const Date recorded = Date::fromUnix(1'700'000'000, 0);
    struct Case {
        const char* what;
        // Applied after the file and the group are set up. It changes either the file on disk or
        // the recorded member, so each case breaks one condition and leaves the others true.
        std::function<void(DuplicateFileGroup&)> change;
        bool intact;
    };
    // The date may be off by up to 2.0 seconds inclusive, in both directions; the extra
    // 100,000,000 ns make it 2.1 seconds and too much.
    const Case cases[] = {
        {"untouched", [](DuplicateFileGroup&) {}, true},
        {"touched 2.0 s later", [&](DuplicateFileGroup&) { home.setModified("Documents/keep.bin", Date::fromUnix(1'700'000'002, 0)); }, true},
        {"touched 2.0 s earlier", [&](DuplicateFileGroup&) { home.setModified("Documents/keep.bin", Date::fromUnix(1'699'999'998, 0)); }, true},
        {"touched 2.1 s later", [&](DuplicateFileGroup&) { home.setModified("Documents/keep.bin", Date::fromUnix(1'700'000'002, 100'000'000)); }, false},
        {"rewritten to another size", [&](DuplicateFileGroup&) { home.writeFile("Documents/keep.bin", 5000, 'x', recorded); }, false},
        {"deleted", [&](DuplicateFileGroup&) { QFile::remove(home.path("Documents/keep.bin")); }, false},
        {"replaced by a link to an equal file", [&](DuplicateFileGroup&) {
             // The link's target has the recorded size and date, so a check that followed the link
             // would find nothing wrong. The kept copy must be a file itself: a link holds no
             // content of its own.
             home.writeFile("Documents/other.bin", 4096, 'x', recorded);
             QFile::remove(home.path("Documents/keep.bin"));
             home.symlink(home.path("Documents/other.bin"), "Documents/keep.bin");
         }, false},
        {"recorded size zero", [](DuplicateFileGroup& g) { g.members[0].sizeBytes = 0; }, false},
        {"no locked member", [](DuplicateFileGroup& g) { g.members[0].isLockedOriginal = false; }, false},
        {"no members", [](DuplicateFileGroup& g) { g.members.clear(); }, false},
    };
    for (const Case& c : cases) {
        // Written anew for each case, since the one before may have resized, touched or removed
        // it.
        const QString path = home.writeFile("Documents/keep.bin", 4096, 'x', recorded);
        DuplicateFileGroup group;
        // The Desktop copy is never written to disk, and the untouched case still counts as
        // intact: only the locked member is looked up. Its size and date are then set to those of
        // the real file, in place of the helper's defaults.
        group.members = {member(path, 0, true, false), member(home.path("Desktop/copy.bin"), 0, false, true)};
        group.members[0].sizeBytes = 4096;
        group.members[0].modifiedDate = recorded;
        c.change(group);
        EXPECT_EQ(KeepPolicy::hasIntactLockedOriginal(group), c.intact) << c.what;
        // Also clears the link one case leaves behind; otherwise the next write could go through
        // it into the other file. Where the file is already gone, the failed removal does no harm.
        QFile::remove(home.path("Documents/keep.bin"));
    }
}
