#include <gtest/gtest.h>

#include "ScannerTestSupport.h"
#include "ScriptedPhases.h"
#include "scanner/StorageScanner.h"
#include "ScannerTestAccess.h"

namespace {

using ScannerTest::bloatAt;
using ScannerTest::fixtureEnvironment;
using ScannerTest::largeFileAt;
using ScannerTest::SettingsScope;

QUrl at(const QString& path) { return QUrl::fromLocalFile(path); }

CacheSubItem subItem(const QString& path, qint64 size, bool guidance = false) {
    CacheSubItem item;
    item.id = path;
    item.url = at(path);
    item.sizeBytes = size;
    item.isReadOnlyGuidance = guidance;
    return item;
}

DuplicateFileMember member(const QString& path, qint64 size, bool locked) {
    DuplicateFileMember m;
    m.id = path;
    m.url = at(path);
    m.sizeBytes = size;
    m.isLockedOriginal = locked;
    m.isSelectedForDelete = !locked;
    return m;
}

class ScannerTotals : public ::testing::Test {
protected:
    HomeFixture home;
    SettingsScope settings{home};
    StorageScanner scanner{fixtureEnvironment(home)};
};

TEST_F(ScannerTotals, EmptyResultsTotalNothing) {
    EXPECT_EQ(scanner.totalScannedSafeBytes(), 0);
    EXPECT_EQ(scanner.totalScannedBloatBytes(), 0);
    EXPECT_EQ(scanner.totalScannedDuplicateBytes(), 0);
    EXPECT_EQ(scanner.grandTotalDiscoverableBytes(), 0);
}

TEST_F(ScannerTotals, ScannedTotalsLeaveOutGuidanceAndKeptOriginals) {
    SafeCacheRuleCard first;
    first.subItems = {subItem("/h/Library/Caches/a", 100), subItem("/h/Library/Caches/b", 20, true)};
    first.subItems[0].isSelected = false;  // selection does not matter to scanned totals
    SafeCacheRuleCard second;
    second.subItems = {subItem("/h/Library/Caches/c", 3)};
    ScannerTestAccess(scanner).setRuleCards({first, second});
    ScannerTestAccess(scanner).setProjectBloats({bloatAt("/h/p/node_modules", 1000), bloatAt("/h/q/target", 2000)});
    DuplicateFileGroup group;
    group.members = {member("/h/Documents/x", 50, true), member("/h/Downloads/x", 50, false),
                     member("/h/Desktop/x", 50, false)};
    ScannerTestAccess(scanner).setDuplicateGroups({group});

    EXPECT_EQ(scanner.totalScannedSafeBytes(), 103);
    EXPECT_EQ(scanner.totalScannedBloatBytes(), 3000);
    EXPECT_EQ(scanner.totalScannedDuplicateBytes(), 100);
    EXPECT_EQ(scanner.grandTotalDiscoverableBytes(), 3203);
}

TEST_F(ScannerTotals, LargeFilesCountOnlyOutsideClaimedPlaces) {
    SafeCacheRuleCard card;
    card.subItems = {subItem("/h/Library/Caches/app", 10), subItem("/h/Library/Guide", 0, true)};
    ScannerTestAccess(scanner).setRuleCards({card});
    ScannerTestAccess(scanner).setProjectBloats({bloatAt("/h/proj/node_modules", 20)});
    DuplicateFileGroup group;
    group.members = {member("/h/Documents/orig.iso", 30, true), member("/h/Downloads/copy.iso", 30, false)};
    ScannerTestAccess(scanner).setDuplicateGroups({group});
    const qint64 base = 10 + 20 + 30;

    struct Case {
        const char* path;
        bool counts;
    };
    const Case cases[] = {
        {"/h/Library/Caches/app/blob.bin", false},     // inside a card's folder
        {"/h/Library/Caches/app", false},              // the card's folder itself
        {"/h/Library/Guide/deep/file", false},         // guidance items claim their place too
        {"/h/proj/node_modules/x/y.bin", false},       // inside a build folder
        {"/h/Documents/orig.iso", false},              // a kept original is claimed as well
        {"/h/Downloads/copy.iso", false},
        {"/h/Library/Caches/app-other.bin", true},     // same prefix, no "/" after it
        {"/h/Library/Caches/application/x", true},
        {"/h/Movies/film.mov", true},
        {"/h/Library/Caches/./app/../app/z", false},   // compared in standardised form
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ScannerTestAccess(scanner).setLargeFiles({largeFileAt(QString::fromUtf8(c.path), 1000)});
        EXPECT_EQ(scanner.grandTotalDiscoverableBytes(), base + (c.counts ? 1000 : 0));
    }
}

TEST_F(ScannerTotals, ApplicationsAreNotReclaimable) {
    InstalledAppItem app;
    app.id = "/h/Applications/Big.app";
    app.appURL = at("/h/Applications/Big.app");
    app.appSizeBytes = 5000;
    app.orphanSizeBytes = 700;
    ScannerTestAccess(scanner).setInstalledApps({app});
    EXPECT_EQ(scanner.grandTotalDiscoverableBytes(), 0);
}

}  // namespace
