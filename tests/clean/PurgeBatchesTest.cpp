#include <gtest/gtest.h>

#include "CleanTestValues.h"
#include "clean/batches/PurgeBatches.h"
#include "clean/selection/SelectionRules.h"

using namespace CleanTest;
namespace PB = PurgeBatches;

namespace {

const PB::IsIntact allIntact = [](const DuplicateFileGroup&) { return true; };

PurgeItem item(const QString& path, qint64 size, const QString& name) { return {at(path), size, name}; }
// A cache place, looked through again before a removal for good (a program's data folder is not).
PurgeItem cache(const QString& path, qint64 size, const QString& name) {
    return {at(path), size, name, std::nullopt, true};
}

QStringList paths(const PB::Batch& batch) {
    QStringList result;
    for (const PurgeItem& i : batch.items) result.append(i.url.path());
    return result;
}

TEST(PurgeBatches, SafeCachesTakeSelectedActionableSubItemsInOrder) {
    const QList<SafeCacheRuleCard> cards{
        card("card-a", {sub("/h/a1", 10, selected), sub("/h/a2", 20), sub("/h/hint", 99, guidance | selected)}),
        card("card-b", {sub("/h/b1", 30, safe | selected)})};
    const PB::Batch batch = PB::buildSafeCacheBatch(cards);
    EXPECT_EQ(batch.items, (QList<PurgeItem>{cache("/h/a1", 10, "a1"), cache("/h/b1", 30, "b1")}));
    EXPECT_TRUE(PB::buildSafeCacheBatch({card("card-g", {sub("/h/g", 9, guidance | selected)})}).isEmpty());
}

TEST(PurgeBatches, BloatsAreNamedProjectSlashArtifact) {
    const QList<ProjectBloatItem> bloats{bloat("/p/shop/node_modules", 50, true), bloat("/p/web/dist", 5, false)};
    EXPECT_EQ(PB::buildBloatBatch(bloats).items, QList<PurgeItem>{item("/p/shop/node_modules", 50, "shop/node_modules")});
}

TEST(PurgeBatches, DuplicatesOnlyFromIntactGroupsNeverTheOriginal) {
    DuplicateFileGroup changed = group("dup-gone", {"/d/x", "/d/y"}, 7);
    DuplicateFileGroup intact = group("dup-ok", {"/d/a", "/d/b", "/d/c"}, 9);
    intact.members[0].isSelectedForDelete = true;  // a mark on the original is ignored
    intact.members[2].isSelectedForDelete = false;
    const PB::IsIntact isIntact = [](const DuplicateFileGroup& g) { return g.id == "dup-ok"; };
    const QList<DuplicateFileGroup> groups{changed, intact};
    EXPECT_EQ(PB::buildDuplicateBatch(groups, isIntact, SelectionRules::lockedOriginalPaths(groups)).items,
              QList<PurgeItem>{item("/d/b", 9, "b")});

    // A copy that is the kept original of another group is left alone.
    const QList<DuplicateFileGroup> crossed{group("dup-1", {"/d/a", "/d/b"}, 9), group("dup-2", {"/d/x/../b", "/d/a"}, 9)};
    EXPECT_EQ(paths(PB::buildDuplicateBatch(crossed, allIntact, SelectionRules::lockedOriginalPaths(crossed))),
              QStringList{});
}

TEST(PurgeBatches, LargeFilesLeaveLockedOriginalsOut) {
    const QList<DuplicateFileGroup> groups{group("dup-1", {"/f/./keep.mov", "/f/copy.mov"}, 9)};
    const QList<LargeFileItem> files{largeFile("/f/a.dmg", 10, true), largeFile("/f/keep.mov", 9, true),
                                     largeFile("/f/b.iso", 20, true), largeFile("/f/c.iso", 20, false)};
    EXPECT_EQ(paths(PB::buildLargeFileBatch(files, SelectionRules::lockedOriginalPaths(groups))),
              (QStringList{"/f/a.dmg", "/f/b.iso"}));
}

TEST(PurgeBatches, AppBatch) {
    struct Case {
        const char* name;
        InstalledAppItem app;
        bool cleanOrphansOnly;
        QList<PurgeItem> expected;
    };
    const InstalledAppItem foo = app("/A/Foo.app", 4000, {"/h/L/foo1", "/h/L/foo2"}, 1000001, true);
    const InstalledAppItem orphan = app("/h/L/old1", 0, {"/h/L/old1", "/h/L/old2", "/h/L/old3"}, 10, true, true);
    const InstalledAppItem bare = app("/A/Bare.app", 700, {}, 0, true);
    // A Linux application: its caches, and its data folder that holds one of them.
    InstalledAppItem appImage = app("/h/bin/Tool.AppImage", 900, {"/h/.config/Tool/Cache"}, 40, true);
    appImage.origin = AppOrigin::appImage;
    appImage.name = "Tool";
    appImage.leftoverURLs = {QUrl::fromLocalFile("/h/.config/Tool"), QUrl::fromLocalFile("/h/.local/share/Tool")};
    appImage.leftoverSizeBytes = 61;
    InstalledAppItem system = appImage;
    system.origin = AppOrigin::systemPackage;
    system.appURL = QUrl::fromLocalFile("/usr/share/applications/tool.desktop");
    // A Flatpak of the user's: Flatpak removes its files, the batch takes its cache and data.
    InstalledAppItem flatpak = app("/h/.local/share/flatpak/exports/share/applications/org.x.Notes.desktop", 900,
                                   {"/h/.var/app/org.x.Notes/cache"}, 40, true);
    flatpak.origin = AppOrigin::flatpakUser;
    flatpak.name = "Notes";
    flatpak.packageName = "org.x.Notes";
    flatpak.leftoverURLs = {QUrl::fromLocalFile("/h/.var/app/org.x.Notes")};
    flatpak.leftoverSizeBytes = 60;
    InstalledAppItem running = appImage;
    running.runningApp = "Tool";
    // Caches the scan measured and looked at one by one.
    InstalledAppItem measured = app("/h/bin/Big.AppImage", 900, {"/h/.cache/big/Crashpad", "/h/.cache/big/Media Cache"}, 700, true);
    measured.origin = AppOrigin::appImage;
    const SeenIdentity crashpadSeen{SeenIdentity::Kind::folder, 1, 11, 0, 5};
    const SeenIdentity programSeen{SeenIdentity::Kind::file, 1, 12, 900, 6};
    measured.scannedPlaces.insert("/h/.cache/big/Crashpad", {500, crashpadSeen});
    measured.scannedPlaces.insert("/h/.cache/big/Media Cache", {200, std::nullopt});
    measured.scannedPlaces.insert("/h/bin/Big.AppImage", {0, programSeen});
    const Case cases[] = {
        {"each cache with its own figure and what the scan saw there, the program too",
         measured,
         false,
         {{at("/h/bin/Big.AppImage"), 900, "Big", programSeen},
          {at("/h/.cache/big/Crashpad"), 500, "Big — Crashpad", crashpadSeen, true},
          cache("/h/.cache/big/Media Cache", 200, "Big — Media Cache")}},
        {"a Flatpak of the user's: its data with its cache inside, never its exported entry",
         flatpak,
         false,
         {item("/h/.var/app/org.x.Notes", 100, "Notes — org.x.Notes")}},
        {"full uninstall: bundle, then equal shares",
         foo,
         false,
         {item("/A/Foo.app", 4000, "Foo"), cache("/h/L/foo1", 500000, "Foo — foo1"),
          cache("/h/L/foo2", 500000, "Foo — foo2")}},
        {"leftovers only: no bundle",
         foo,
         true,
         {cache("/h/L/foo1", 500000, "Foo — foo1"), cache("/h/L/foo2", 500000, "Foo — foo2")}},
        {"leftovers-only entry, full mode",
         orphan,
         false,
         {cache("/h/L/old1", 3, "old1 — old1"), cache("/h/L/old2", 3, "old1 — old2"),
          cache("/h/L/old3", 3, "old1 — old3")}},
        {"app without leftovers in cache-only mode gives nothing", bare, true, {}},
        {"unselected entry gives nothing", app("/A/Off.app", 1, {"/h/L/off"}, 1, false), false, {}},
        {"full removal: the data folders follow, the one holding the cache covers it and carries its figure",
         appImage,
         false,
         {item("/h/bin/Tool.AppImage", 900, "Tool"), item("/h/.config/Tool", 70, "Tool — Tool"),
          item("/h/.local/share/Tool", 30, "Tool — Tool")}},
        {"slimming takes the caches only", appImage, true, {cache("/h/.config/Tool/Cache", 40, "Tool — Cache")}},
        {"an application this user may not remove gives nothing in full mode", system, false, {}},
        {"its caches are still slimmed", system, true, {cache("/h/.config/Tool/Cache", 40, "Tool — Cache")}},
        {"a running application gives nothing, neither removed", running, false, {}},
        {"nor slimmed", running, true, {}},
    };
    for (const Case& c : cases) {
        // Every part carries the application it belongs to, so that a purge can leave it whole.
        QList<PurgeItem> expected = c.expected;
        QList<QUrl> places;
        if (!c.app.isOnlyLeftovers()) places << c.app.appURL;
        places << c.app.orphanURLs << c.app.leftoverURLs;
        for (PurgeItem& part : expected) {
            part.applicationId = c.app.id;
            part.applicationName = c.app.name;
            part.applicationPlaces = places;
        }
        EXPECT_EQ(PB::buildAppBatch({c.app}, c.cleanOrphansOnly).items, expected) << c.name;
    }
}

TEST(PurgeBatches, MasterBatchOrderLocksAndFirstListWins) {
    const QList<SafeCacheRuleCard> cards{card("card-a", {sub("/h/c/x", 10, selected), sub("/h/hint", 9, guidance | selected)})};
    const QList<ProjectBloatItem> bloats{bloat("/p/shop/node_modules", 20, true), bloat("/h/c/./x", 99, true)};
    const QList<DuplicateFileGroup> groups{group("dup-1", {"/d/keep.mov", "/d/copy.mov"}, 30),
                                           group("dup-2", {"/e/keep", "/e/copy"}, 5)};
    const QList<LargeFileItem> files{largeFile("/d/keep.mov", 30, true), largeFile("/d/copy.mov", 31, true),
                                     largeFile("/f/big.iso", 40, true), largeFile("/f/off.iso", 40, false)};
    const PB::IsIntact isIntact = [](const DuplicateFileGroup& g) { return g.id == "dup-1"; };
    const QList<InstalledAppItem> apps{app("/A/Foo.app", 1, {"/h/L/foo"}, 1, true)};  // never part of it

    const PB::Batch batch =
        PB::buildMasterBatch(cards, bloats, groups, files, isIntact, SelectionRules::lockedOriginalPaths(groups));
    EXPECT_EQ(batch.items, (QList<PurgeItem>{cache("/h/c/x", 10, "x"), item("/p/shop/node_modules", 20, "shop/node_modules"),
                                             item("/d/copy.mov", 30, "copy.mov"), item("/f/big.iso", 40, "big.iso")}));
}

TEST(PurgeBatches, NothingSelectedGivesEmptyBatches) {
    const QList<SafeCacheRuleCard> cards{card("card-a", {sub("/h/a", 1)})};
    const QList<ProjectBloatItem> bloats{bloat("/p/a", 1, false)};
    QList<DuplicateFileGroup> groups{group("dup-1", {"/d/a", "/d/b"}, 1)};
    groups[0].members[1].isSelectedForDelete = false;
    const QList<LargeFileItem> files{largeFile("/f/a", 1, false)};
    EXPECT_TRUE(PB::buildSafeCacheBatch(cards).isEmpty());
    EXPECT_TRUE(PB::buildBloatBatch(bloats).isEmpty());
    EXPECT_TRUE(PB::buildDuplicateBatch(groups, allIntact, {}).isEmpty());
    EXPECT_TRUE(PB::buildLargeFileBatch(files, {}).isEmpty());
    EXPECT_TRUE(PB::buildMasterBatch(cards, bloats, groups, files, allIntact, {}).isEmpty());
}

TEST(PurgeBatches, NestedPlacesKeepTheOuterOnly) {
    struct Case {
        const char* name;
        QStringList candidates;
        QStringList kept;
        QHash<QString, QString> coveredBy;
    };
    const Case cases[] = {
        {"inner after outer", {"/h/Caches/app", "/h/Caches/app/updater"}, {"/h/Caches/app"},
         {{"/h/Caches/app/updater", "/h/Caches/app"}}},
        {"inner before outer: the outer still stays", {"/h/Caches/app/updater", "/h/Caches/app"}, {"/h/Caches/app"},
         {{"/h/Caches/app/updater", "/h/Caches/app"}}},
        {"three levels map to the outermost", {"/h/a/b/c", "/h/a/b", "/h/a"}, {"/h/a"},
         {{"/h/a/b/c", "/h/a"}, {"/h/a/b", "/h/a"}}},
        {"same place spelt twice: the first stays", {"/h/x/../a", "/h/a"}, {"/h/x/../a"}, {{"/h/a", "/h/x/../a"}}},
        {"a shared text prefix is not nesting", {"/h/cache", "/h/cache2"}, {"/h/cache", "/h/cache2"}, {}},
    };
    for (const Case& c : cases) {
        QList<SafeCacheRuleCard> cards{card("card-a", {})};
        for (const QString& p : c.candidates) cards[0].subItems.append(sub(p, 1, selected));
        const PB::Batch batch = PB::buildSafeCacheBatch(cards);
        EXPECT_EQ(paths(batch), c.kept) << c.name;
        EXPECT_EQ(batch.coveredBy, c.coveredBy) << c.name;
    }
}

TEST(PurgeBatches, CoveredPathsCountAsCleanedOnlyWithTheirOuterPlace) {
    QList<SafeCacheRuleCard> cards{card("card-a", {sub("/h/app/updater", 1, selected)}),
                                   card("card-b", {sub("/h/app", 5, selected), sub("/h/other", 1, selected)})};
    const PB::Batch batch = PB::buildSafeCacheBatch(cards);
    EXPECT_EQ(PB::withCoveredPaths({"/h/app"}, batch.coveredBy), (QSet<QString>{"/h/app", "/h/app/updater"}));
    EXPECT_EQ(PB::withCoveredPaths({"/h/other"}, batch.coveredBy), QSet<QString>{"/h/other"});
}

}  // namespace

TEST(PurgeBatches, AppRemovalCommandsForTheUsersSelectedFlatpaks) {
    InstalledAppItem notes = app("/h/e/org.x.Notes.desktop", 900, {}, 0, true);
    notes.origin = AppOrigin::flatpakUser;
    notes.packageName = "org.x.Notes";
    InstalledAppItem unticked = notes;
    unticked.id = "/h/e/org.x.Other.desktop";
    unticked.isSelected = false;
    InstalledAppItem system = notes;
    system.id = "/var/e/org.x.Paint.desktop";
    system.origin = AppOrigin::flatpakSystem;
    InstalledAppItem leftovers = notes;
    leftovers.id = "orphan-flatpak-org.x.Gone";
    leftovers.isUninstalledOrphan = true;
    InstalledAppItem running = notes;
    running.id = "/h/e/org.x.Chat.desktop";
    running.runningApp = "Chat";
    EXPECT_EQ(PB::buildAppRemovalCommands({notes, unticked, system, leftovers, running}),
              (QList<PB::RemovalCommand>{{notes.id, "/usr/bin/flatpak",
                                          {"uninstall", "--user", "--noninteractive", "--", "org.x.Notes"}}}));
}

// A Flatpak id comes from a desktop entry in the home. One that Flatpak would read as an option, as a
// second operand or as nothing at all is never run, and its entry is not offered for removal; its
// data is not taken either, since the application it belongs to would stay.
TEST(PurgeBatches, AFlatpakIdThatIsNotOneIsNeverRunNorRemoved) {
    const char* hostile[] = {"--all", "--delete-data", "-y", "--installation=x", "-org.x.Notes", "org.x",
                             "org.x.Notes --all", "org.x.Notes\n--all", "org..Notes", "org.x.Notes.",
                             "org.1x.Notes", "org.x-y.Notes", "org.x.Notes/../..", "org.x.Nötes", ""};
    for (const char* id : hostile) {
        InstalledAppItem notes = app("/h/e/notes.desktop", 900, {"/h/.var/app/x/cache"}, 10, true);
        notes.origin = AppOrigin::flatpakUser;
        notes.packageName = QString::fromUtf8(id);
        notes.leftoverURLs = {QUrl::fromLocalFile("/h/.var/app/x")};
        notes.leftoverSizeBytes = 100;
        EXPECT_FALSE(notes.offersRemoval()) << id;
        EXPECT_TRUE(PB::buildAppRemovalCommands({notes}).isEmpty()) << id;
        EXPECT_TRUE(PB::buildAppBatch({notes}, false).items.isEmpty()) << id;
    }
    InstalledAppItem withNul = app("/h/e/notes.desktop", 900, {}, 0, true);
    withNul.origin = AppOrigin::flatpakUser;
    withNul.packageName = QString::fromUtf8("org.x.Notes\0--all", 17);
    EXPECT_TRUE(PB::buildAppRemovalCommands({withNul}).isEmpty());
}
