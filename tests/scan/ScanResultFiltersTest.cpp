/*
 * Checks the filters that take already cleaned or ignored places out of earlier scan results, so
 * that stale entries are not offered again. Applications, project folders, large files and
 * duplicate groups each have their own filter, and they differ in strictness: some compare exact
 * paths, others also look at parent folders or at what lies inside. Where an entry survives in
 * part, the tests also check what is recomputed: sizes, selection, and which duplicate copy is
 * locked as the original.
 */
#include <gtest/gtest.h>

#include <QUrl>

#include "scan/filters/ScanResultFilters.h"

namespace {

using namespace ScanResultFilters;

QUrl at(const QString& path) { return QUrl::fromLocalFile(path); }

// Builds either an installed application or, with orphanOnly, an entry for leftovers whose
// application is gone; the latter has no application size and an id made from its name. Every item
// starts selected, so a filter that fails to clear the selection is noticed.
InstalledAppItem app(const QString& path, const QString& name, const QList<QUrl>& leftovers, qint64 leftoverSize,
                     bool orphanOnly = false) {
    InstalledAppItem item;
    item.id = orphanOnly ? QStringLiteral("orphan-") + name : path;
    item.appURL = at(path);
    item.name = name;
    item.bundleId = QStringLiteral("com.example.") + name;
    item.appSizeBytes = orphanOnly ? 0 : 1000;
    item.orphanURLs = leftovers;
    item.orphanSizeBytes = leftoverSize;
    item.isUninstalledOrphan = orphanOnly;
    item.isSelected = true;
    return item;
}

// Leaves the folder name and both duplicate flags at their defaults, so values found there after
// filtering come from the filter unless a test set them.
DuplicateFileMember copy(const QString& path, double modified) {
    DuplicateFileMember m;
    m.id = path;
    m.url = at(path);
    m.name = path.section('/', -1);
    m.sizeBytes = 4096;
    m.modifiedDate = Date{modified};
    return m;
}

TEST(ScanResultFilters, ApplicationsLoseCleanedOrIgnoredPlaces) {
    const QUrl logA = at("/h/Library/Logs/A");
    const QUrl cacheA = at("/h/Library/Caches/A");
    struct Case {
        const char* what;
        InstalledAppItem input;
        QSet<QString> cleaned;
        QSet<QString> ignored;
        std::optional<InstalledAppItem> expected;
    };
    // The filter is expected to clear the selection of every application it keeps, even one that
    // lost nothing, so each surviving expectation passes through here.
    auto unselected = [](InstalledAppItem item) {
        item.isSelected = false;
        return item;
    };
    // Takes the size separately from the list because the filter does not recompute it per folder:
    // 900 stays 900 while at least one leftover remains, and becomes 0 once none does.
    auto withLeftovers = [](InstalledAppItem item, QList<QUrl> urls, qint64 size) {
        item.orphanURLs = std::move(urls);
        item.orphanSizeBytes = size;
        return item;
    };
    const InstalledAppItem installed = app("/Applications/A.app", "A", {logA, cacheA}, 900);
    // The entry's own URL is also its first leftover. It stays as long as one leftover folder
    // remains, whereas an installed application stays even with none.
    const InstalledAppItem orphan = app("/h/Library/Logs/A", "A", {logA, cacheA}, 900, true);
    const Case cases[] = {
        {"untouched", installed, {}, {}, unselected(installed)},
        {"bundle cleaned", installed, {"/Applications/A.app"}, {}, std::nullopt},
        {"bundle ignored by a parent entry", installed, {}, {"/Applications"}, std::nullopt},
        {"one leftover cleaned keeps the scanned size", installed, {"/h/Library/Logs/A"}, {},
         unselected(withLeftovers(installed, {cacheA}, 900))},
        {"every leftover gone keeps the app with size 0", installed, {"/h/Library/Logs/A"}, {"/h/Library/Caches"},
         unselected(withLeftovers(installed, {}, 0))},
        {"leftovers-only entry with one left", orphan, {"/h/Library/Caches/A"}, {},
         unselected(withLeftovers(orphan, {logA}, 900))},
        {"leftovers-only entry with none left", orphan, {"/h/Library/Caches/A"}, {"/h/Library/Logs/A"}, std::nullopt},
        {"prefix without a slash is not ignored", installed, {}, {"/Applications/A"}, unselected(installed)},
        // A removal takes the bundle whole, so an application holding an ignored place is not offered.
        {"bundle holding an ignored place", installed, {}, {"/Applications/A.app/Contents/keep"}, std::nullopt},
        // The folders of a leftovers-only entry are its caches: those are cut around the ignored place later.
        {"leftovers-only entry whose folder holds an ignored place", orphan, {}, {"/h/Library/Logs/A/keep"},
         unselected(orphan)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One input goes in at a time, so the result is either a single item or an empty list.
        // Comparing whole items also catches changes to fields a case does not mention.
        const QList<InstalledAppItem> result = appsWithoutCleanedOrIgnored({c.input}, c.cleaned, c.ignored);
        if (c.expected) {
            EXPECT_EQ(result, QList<InstalledAppItem>{*c.expected});
        } else {
            EXPECT_TRUE(result.isEmpty());
        }
    }
}

TEST(ScanResultFilters, InstalledNamesAreLowerCasedAndSkipLeftoversOnlyEntries) {
    // The leftovers-only entry must not add its name, because its application is no longer
    // installed. The name starting with Ü shows that lower-casing reaches beyond ASCII.
    const QList<InstalledAppItem> apps = {app("/Applications/Zed.app", "Zed", {}, 0),
                                          app("/x", "Gone", {at("/x")}, 1, true),
                                          app("/Applications/Über.app", "Über", {}, 0)};
    EXPECT_EQ(installedAppNames(apps), (QSet<QString>{"zed", "über"}));
}

TEST(ScanResultFilters, BuildFoldersAndLargeFilesLoseExactlyTheCleanedPaths) {
    ProjectBloatItem a, b;
    a.url = at("/h/p/node_modules");
    b.url = at("/h/q/target");
    EXPECT_EQ(bloatsWithoutCleaned({a, b}, {"/h/p/node_modules"}), QList<ProjectBloatItem>{b});
    // Only the exact path: a cleaned parent folder does not remove what lies below it.
    EXPECT_EQ(bloatsWithoutCleaned({a, b}, {"/h/p"}), (QList<ProjectBloatItem>{a, b}));

    LargeFileItem f, g;
    f.url = at("/h/Movies/a.mov");
    g.url = at("/h/Movies/b.mov");
    EXPECT_EQ(largeFilesWithoutCleaned({f, g}, {"/h/Movies/b.mov"}), QList<LargeFileItem>{f});
}

TEST(ScanResultFilters, DuplicateGroupsLoseCleanedCopiesAndAreLockedAgain) {
    DuplicateFileGroup three;
    three.id = "dup-3";
    three.title = "three";
    three.hashSummary = "sum3";
    three.eachSizeBytes = 4096;
    // As built: the Documents copy was kept, the other two marked.
    three.members = {copy("/h/Documents/r.pdf", 10), copy("/h/Downloads/r.pdf", 20), copy("/h/Desktop/r.pdf", 30)};
    three.members[0].isLockedOriginal = true;
    three.members[1].isSelectedForDelete = true;
    three.members[2].isSelectedForDelete = true;

    // Cleaning the Desktop copy leaves this group with one member. A single file is no longer a
    // duplicate, so the whole group has to disappear.
    DuplicateFileGroup two;
    two.id = "dup-2";
    two.members = {copy("/h/Documents/s.txt", 10), copy("/h/Desktop/s.txt", 20)};

    // The first group loses the copy that was locked, so the policy has to choose again among
    // dates 20 and 30. The last argument is the home folder, used to shorten folder names.
    const auto result = duplicateGroupsWithoutCleaned({three, two}, {"/h/Documents/r.pdf", "/h/Desktop/s.txt"},
                                                      DupKeepPolicy::oldest, "/h");
    ASSERT_EQ(result.size(), 1);
    const DuplicateFileGroup& kept = result[0];
    EXPECT_EQ(kept.id, three.id);
    EXPECT_EQ(kept.title, three.title);
    EXPECT_EQ(kept.hashSummary, three.hashSummary);
    EXPECT_EQ(kept.eachSizeBytes, three.eachSizeBytes);
    ASSERT_EQ(kept.members.size(), 2);
    // The oldest remaining copy is the new original; the other is marked for removal.
    EXPECT_EQ(kept.members[0].url, at("/h/Downloads/r.pdf"));
    EXPECT_TRUE(kept.members[0].isLockedOriginal);
    EXPECT_FALSE(kept.members[0].isSelectedForDelete);
    EXPECT_EQ(kept.members[1].url, at("/h/Desktop/r.pdf"));
    EXPECT_FALSE(kept.members[1].isLockedOriginal);
    EXPECT_TRUE(kept.members[1].isSelectedForDelete);
    // The helper never set a folder name, so this one was filled in by the filter, with /h written
    // as a tilde.
    EXPECT_EQ(kept.members[1].folderName, QStringLiteral("~/Desktop"));
}

}  // namespace

// A data folder that a removal would take whole is left out when the user ignored it, or something in
// it, or cleaned it before: the removal never takes what the safety list holds. Its figure leaves with it.
TEST(ScanResultFilters, DataFoldersOnTheSafetyListOrHoldingPartOfItAreNotTaken) {
    const QUrl config = at("/h/.config/A");
    const QUrl data = at("/h/.local/share/A");
    // There are no orphan URLs and the orphan size is 0, so only the two data folders can change
    // the outcome.
    InstalledAppItem installed = app("/h/Applications/A.AppImage", "A", {}, 0);
    installed.leftoverURLs = {config, data};
    installed.leftoverSizeBytes = 700;
    // Sizes are stored per path, which lets the filter subtract exactly what it drops: 700 less
    // 400 leaves 300 when the config folder goes. Their sum has to equal leftoverSizeBytes.
    installed.scannedPlaces[config.path()].sizeBytes = 400;
    installed.scannedPlaces[data.path()].sizeBytes = 300;
    const struct {
        const char* what;
        QSet<QString> cleaned;
        QSet<QString> ignored;
        QList<QUrl> kept;
        qint64 keptBytes;
    } cases[] = {
        {"nothing ignored", {}, {}, {config, data}, 700},
        {"the folder ignored", {}, {"/h/.config/A"}, {data}, 300},
        {"a folder above it ignored", {}, {"/h/.config"}, {data}, 300},
        {"something inside it ignored", {}, {"/h/.config/A/notes/keep.md"}, {data}, 300},
        {"the folder cleaned before", {"/h/.local/share/A"}, {}, {config}, 400},
        {"a name that only begins like it", {}, {"/h/.config/A2", "/h/.config/A2/x"}, {config, data}, 700},
        {"both ignored", {}, {"/h/.config/A", "/h/.local/share/A/saves"}, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QList<InstalledAppItem> result = appsWithoutCleanedOrIgnored({installed}, c.cleaned, c.ignored);
        // The application itself stays in every case, even when both data folders are left out and
        // the size falls to 0.
        ASSERT_EQ(result.size(), 1);
        EXPECT_EQ(result[0].leftoverURLs, c.kept);
        EXPECT_EQ(result[0].leftoverSizeBytes, c.keptBytes);
    }
}
