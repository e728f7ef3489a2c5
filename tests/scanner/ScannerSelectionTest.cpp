#include <gtest/gtest.h>

#include "../clean/CleanTestValues.h"
#include "ScannerTestSupport.h"
#include "platform/UserDefaults.h"
#include "scanner/StorageScanner.h"
#include "ScannerTestAccess.h"

using namespace CleanTest;
using ScannerTest::fixtureEnvironment;
using ScannerTest::SettingsScope;

namespace {

class ScannerSelection : public ::testing::Test {
protected:
    HomeFixture home;
    SettingsScope settings{home};
    StorageScanner scanner{fixtureEnvironment(home)};

    void fill() {
        ScannerTestAccess(scanner).setRuleCards(
            {card("card-a", {sub("/h/a", 10, safe), sub("/h/hint", 99, guidance)})});
        ScannerTestAccess(scanner).setProjectBloats({bloat("/p/node_modules", 20, false)});
        ScannerTestAccess(scanner).setDuplicateGroups({group("dup-1", {"/d/a", "/d/b"}, 30)});
        ScannerTestAccess(scanner).setLargeFiles({largeFile("/f/a", 40, false, LargeFileCategory::videoMedia)});
        ScannerTestAccess(scanner).setInstalledApps({app("/A/Foo.app", 50, {"/h/L/foo"}, 60, false)});
    }
};

TEST_F(ScannerSelection, EveryOperationPublishesOnlyRealChanges) {
    struct Case {
        const char* name;
        std::function<void(StorageScanner&)> op;
        // The list whose selection changed; none when nothing did.
        ResultLists changes;
    };
    const Case cases[] = {
        {"select all cards", [](StorageScanner& s) { s.setAllSafeCards(true); }, ResultList::ruleCards},
        {"deselect all cards (none selected)", [](StorageScanner& s) { s.setAllSafeCards(false); }, ResultLists()},
        {"toggle card", [](StorageScanner& s) { s.toggleCard("card-a"); }, ResultList::ruleCards},
        {"toggle guidance sub-item", [](StorageScanner& s) { s.toggleSubItem("card-a", "/h/hint"); }, ResultLists()},
        {"toggle sub-item", [](StorageScanner& s) { s.toggleSubItem("card-a", "/h/a"); }, ResultList::ruleCards},
        {"select all build folders", [](StorageScanner& s) { s.setAllProjectBloats(true); }, ResultList::projectBloats},
        {"toggle unknown build folder", [](StorageScanner& s) { s.toggleProjectBloat("/p/none"); }, ResultLists()},
        {"unmark all copies", [](StorageScanner& s) { s.setAllDuplicates(false); }, ResultList::duplicateGroups},
        {"toggle group", [](StorageScanner& s) { s.toggleDuplicateGroup("dup-1"); }, ResultList::duplicateGroups},
        {"swap kept copy", [](StorageScanner& s) { s.swapDuplicateLockedOriginal("dup-1", "/d/b"); },
         ResultList::duplicateGroups},
        {"swap to an unknown member", [](StorageScanner& s) { s.swapDuplicateLockedOriginal("dup-1", "/x"); },
         ResultLists()},
        {"select other category",
         [](StorageScanner& s) { s.setAllLargeFiles(true, LargeFileCategory::installerArchive); }, ResultLists()},
        {"select video", [](StorageScanner& s) { s.setAllLargeFiles(true, LargeFileCategory::videoMedia); },
         ResultList::largeFiles},
        {"toggle large file", [](StorageScanner& s) { s.toggleLargeFile("/f/a"); }, ResultList::largeFiles},
        {"select apps with leftovers", [](StorageScanner& s) { s.setAllInstalledApps(true, true); },
         ResultList::installedApps},
        {"toggle app", [](StorageScanner& s) { s.toggleInstalledApp("/A/Foo.app"); }, ResultList::installedApps},
    };
    for (const Case& c : cases) {
        fill();
        QList<ResultLists> selections;
        int contentChanges = 0;
        const auto selection = QObject::connect(&scanner, &StorageScanner::selectionChanged,
                                                [&selections](ResultLists lists) { selections.append(lists); });
        const auto contents =
            QObject::connect(&scanner, &StorageScanner::resultsChanged, [&contentChanges] { ++contentChanges; });
        c.op(scanner);
        QObject::disconnect(selection);
        QObject::disconnect(contents);
        // A selection is published as one change of flags in the list it touched, never as new contents.
        EXPECT_EQ(selections, c.changes ? QList<ResultLists>{c.changes} : QList<ResultLists>{}) << c.name;
        EXPECT_EQ(contentChanges, 0) << c.name;
    }
}

TEST_F(ScannerSelection, TotalsFollowTheSelection) {
    fill();
    EXPECT_EQ(scanner.totalSelectedSafeBytes(), 0);
    EXPECT_EQ(scanner.totalSelectedDuplicateBytes(), 30);
    EXPECT_EQ(scanner.totalMasterSmartCleanBytes(), 30);
    scanner.setAllSafeCards(true);
    scanner.setAllProjectBloats(true);
    scanner.setAllLargeFiles(true, LargeFileCategory::all);
    scanner.setAllInstalledApps(true, false);
    EXPECT_EQ(scanner.totalSelectedSafeBytes(), 10);
    EXPECT_EQ(scanner.totalSelectedBloatBytes(), 20);
    EXPECT_EQ(scanner.totalSelectedLargeFileBytes(), 40);
    EXPECT_EQ(scanner.totalScannedLargeFileBytes(), 40);
    EXPECT_EQ(scanner.totalScannedAppOrphanBytes(), 60);
    EXPECT_EQ(scanner.totalSelectedAppOrphanBytes(), 60);
    EXPECT_EQ(scanner.totalSelectedUninstallBytes(), 110);
    EXPECT_EQ(scanner.totalMasterSmartCleanBytes(), 10 + 20 + 30 + 40);
    EXPECT_TRUE(scanner.areAllSafeItemsSelected());
}

TEST_F(ScannerSelection, KeepPolicyIsStoredAndRelocksEveryGroup) {
    const QString downloads = home.path("Downloads/x.iso");
    const QString documents = home.path("Documents/x.iso");
    DuplicateFileGroup g;
    g.id = "dup-1";
    g.members = {member(downloads, 9, true, false), member(documents, 9, false, false)};
    g.members[0].modifiedDate = Date{100};
    g.members[1].modifiedDate = Date{200};
    ScannerTestAccess(scanner).setDuplicateGroups({g});

    scanner.applyDuplicateKeepPolicy(DupKeepPolicy::preferNonDownloads);
    ASSERT_EQ(scanner.duplicateGroups().size(), 1);
    const DuplicateFileGroup& relocked = scanner.duplicateGroups()[0];
    EXPECT_EQ(relocked.members[0].id, documents);
    EXPECT_TRUE(relocked.members[0].isLockedOriginal);
    EXPECT_TRUE(relocked.members[1].isSelectedForDelete);
    EXPECT_EQ(relocked.members[1].folderName, "~/Downloads");
    EXPECT_EQ(UserDefaults::string(StorageScanner::dupKeepPolicyKey), std::optional<QString>("prefer_non_downloads"));

    // The same policy again still wipes the user's marks.
    scanner.setAllDuplicates(false);
    scanner.applyDuplicateKeepPolicy(DupKeepPolicy::preferNonDownloads);
    EXPECT_TRUE(scanner.duplicateGroups()[0].members[1].isSelectedForDelete);

    scanner.applyDuplicateKeepPolicy(DupKeepPolicy::oldest);
    EXPECT_EQ(scanner.duplicateGroups()[0].members[0].id, downloads);
    EXPECT_EQ(UserDefaults::string(StorageScanner::dupKeepPolicyKey), std::optional<QString>("oldest"));
}

TEST_F(ScannerSelection, PruningTouchesOnlyTheChosenLists) {
    fill();
    const QSet<QString> cleaned{"/h/a", "/p/node_modules", "/d/b", "/f/a"};
    scanner.pruneCleaned(cleaned, {.ruleCards = true, .largeFiles = true});
    EXPECT_EQ(scanner.ruleCards()[0].subItems.size(), 1);  // the guidance item stays
    EXPECT_TRUE(scanner.largeFiles().isEmpty());
    EXPECT_EQ(scanner.projectBloats().size(), 1);
    EXPECT_EQ(scanner.duplicateGroups().size(), 1);
    scanner.pruneCleaned(cleaned, {.projectBloats = true, .duplicateGroups = true});
    EXPECT_TRUE(scanner.projectBloats().isEmpty());
    EXPECT_TRUE(scanner.duplicateGroups().isEmpty());
}

}  // namespace
