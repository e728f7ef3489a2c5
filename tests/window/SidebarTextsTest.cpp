#include <gtest/gtest.h>

#include "QStringPrinting.h"
#include "window/sidebar/SafetyPopoverTexts.h"
#include "scan/overview/DiskOverviewQuery.h"
#include "window/sidebar/SidebarTexts.h"

namespace {

constexpr qint64 GB = 1'000'000'000;
constexpr qint64 MB = 1'000'000;

DiskOverview volume(qint64 total, qint64 available, qint64 trash = 0) {
    DiskOverview overview;
    overview.volumeName = QStringLiteral("Root");
    overview.totalBytes = total;
    overview.availableBytes = available;
    overview.trashBytes = trash;
    return overview;
}

}  // namespace

TEST(WorkspaceBadge, FollowsEachTabsRule) {
    struct Case {
        const char* what;
        Workspace workspace;
        WorkspaceBadgeFigures figures;
        QString badge;
    };
    WorkspaceBadgeFigures empty;
    WorkspaceBadgeFigures scanned;
    scanned.scannedSafeBytes = 3 * GB;
    scanned.scannedBloatBytes = 2 * GB;
    scanned.scannedDuplicateBytes = 500 * MB;
    scanned.scannedLargeFileBytes = 40 * MB;
    scanned.installedAppsCount = 12;
    scanned.volume = volume(100 * GB, 30 * GB);
    WorkspaceBadgeFigures selected = scanned;
    selected.selectedSafeBytes = 1500 * MB;
    selected.explorerTotalBytes = 7 * GB;
    WorkspaceBadgeFigures measuredShort = selected;
    measuredShort.explorerTotalIsLowerBound = true;
    WorkspaceBadgeFigures measuredEmpty = scanned;
    measuredEmpty.explorerTotalBytes = 0;
    const Case cases[] = {
        {"nothing scanned", Workspace::oneClickSafe, empty, "0 MB"},
        {"nothing scanned", Workspace::devAndDuplicates, empty, "0 MB"},
        {"nothing scanned", Workspace::largeMedia, empty, "0 MB"},
        {"nothing scanned", Workspace::appSlimming, empty, "0"},
        {"nothing measured yet: no figure", Workspace::explorer, empty, ""},
        {"scanned safe total", Workspace::oneClickSafe, scanned, "3.0 GB"},
        {"selected beats scanned", Workspace::oneClickSafe, selected, "1.5 GB"},
        {"bloat plus copies", Workspace::devAndDuplicates, scanned, "2.5 GB"},
        {"large files", Workspace::largeMedia, scanned, "40 MB"},
        {"apps are counted", Workspace::appSlimming, scanned, "12"},
        {"the volume's used bytes never stand in", Workspace::explorer, scanned, ""},
        {"the explorer's own total", Workspace::explorer, selected, "7.0 GB"},
        {"a measured empty folder", Workspace::explorer, measuredEmpty, "0 MB"},
        {"a total cut short says so", Workspace::explorer, measuredShort, "≥ 7.0 GB"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(workspaceBadge(c.workspace, c.figures), c.badge) << c.what << " " << rawValue(c.workspace).toStdString();
    }
}

TEST(SidebarTexts, BrandAndSafetyTitleInEveryLanguage) {
    struct Case {
        AppLanguage language;
        QString name;
        QString fixedTitle;
        QString countTitle;
    };
    const Case cases[] = {
        {AppLanguage::en, "Kestrale", "Safety & Ignore List", "Ignore List (1)"},
        {AppLanguage::zhHans, "Kestrale", "零误删安全白名单", "安全白名单 (1)"},
        {AppLanguage::zhHant, "Kestrale", "零誤刪安全白名單", "安全白名單 (1)"},
        {AppLanguage::ja, "Kestrale", "安全保護・除外リスト", "除外リスト (1)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(brandName(c.language), c.name);
        EXPECT_EQ(safetyButtonTitle(c.language, 0), c.fixedTitle);
        EXPECT_EQ(safetyButtonTitle(c.language, 1), c.countTitle);
        EXPECT_EQ(safetyButtonPromises(c.language).size(), 3);
    }
    EXPECT_EQ(safetyButtonTitle(AppLanguage::en, 23), "Ignore List (23)");
}

TEST(SidebarTexts, SafetyPopoverChineseTitlesCarryTheProductNameAndOneBlank) {
    EXPECT_EQ(safetyPopoverTexts(AppLanguage::en).title, "Safety Rules & Ignored Paths");
    EXPECT_TRUE(safetyPopoverTexts(AppLanguage::zhHans).title.startsWith("Kestrale 安"));
    EXPECT_TRUE(safetyPopoverTexts(AppLanguage::zhHant).title.startsWith("Kestrale 安"));
    EXPECT_EQ(safetyPopoverTexts(AppLanguage::ja).resetButton, "すべて解除");
    EXPECT_EQ(safetyPopoverTexts(AppLanguage::en).promises.value(2), "Moved to Trash first with Ctrl+Z Undo Restore");
}

TEST(VolumeGauge, FreeTextAndFillFollowTheMeasuredVolume) {
    struct Case {
        DiskOverview overview;
        QString free;
        qreal fill;  // on a 200-point bar
    };
    const Case cases[] = {
        {volume(0, 0), "\u2014", 0},
        {volume(-5, 0), "\u2014", 0},
        {volume(100 * GB, 99'990 * MB), "Free 100.0 GB", 8},  // almost nothing used still shows 8 points
        {volume(100 * GB, 25 * GB), "Free 25.0 GB", 150},
        {volume(100 * GB, 0), "Free 0 MB", 200},
        {volume(10 * GB, 12 * GB), "Free 12.0 GB", 8},  // more available than total: ratio 0
    };
    for (const Case& c : cases) {
        EXPECT_EQ(freeSpaceText(AppLanguage::en, c.overview.totalBytes, c.overview.availableBytes), c.free);
        EXPECT_DOUBLE_EQ(usageFillWidth(c.overview, 200), c.fill) << c.free.toStdString();
    }
    EXPECT_EQ(freeSpaceText(AppLanguage::ja, 100 * GB, 25 * GB), "空き 25.0 GB");
    // A volume without a label shows the fallback name in the window language; a label stays as it is.
    EXPECT_EQ(volumeTitle(DiskOverviewQuery::fallbackVolumeName(), AppLanguage::en), "Filesystem root");
    EXPECT_EQ(volumeTitle(DiskOverviewQuery::fallbackVolumeName(), AppLanguage::ja), "ルート (/)");
    EXPECT_EQ(volumeTitle(DiskOverviewQuery::fallbackVolumeName(), AppLanguage::zhHant), "檔案系統根目錄");
    EXPECT_EQ(volumeTitle("Data", AppLanguage::zhHans), "Data");
}

TEST(VolumeGauge, FigureShowsFreedBytesThenTotalThenReading) {
    struct Case {
        AppLanguage language;
        qint64 freed;
        qint64 total;
        QString text;
        bool isFreed;
    };
    const Case cases[] = {
        {AppLanguage::en, 0, 0, "Reading volume...", false},
        {AppLanguage::zhHans, 0, 0, "正在读取卷容量...", false},
        {AppLanguage::zhHant, 0, 0, "正在讀取卷容量...", false},
        {AppLanguage::ja, 0, 0, "容量を取得中...", false},
        {AppLanguage::en, 0, 500 * GB, "Total 500.0 GB", false},
        {AppLanguage::zhHant, 0, 500 * GB, "總容量 500.0 GB", false},
        {AppLanguage::en, 1'230'000, 500 * GB, "\u2728 Freed 1.2 MB", true},
        {AppLanguage::ja, 1'230'000, 0, "\u2728 解放済 1.2 MB", true},
        {AppLanguage::en, -4, 500 * GB, "Total 500.0 GB", false},  // restores brought it back under zero
    };
    for (const Case& c : cases) {
        const GaugeFigure figure = gaugeFigure(c.language, c.freed, c.total);
        EXPECT_EQ(figure.text, c.text);
        EXPECT_EQ(figure.isFreed, c.isFreed) << c.text.toStdString();
    }
}

TEST(VolumeGauge, TrashLineOnlyWithSomethingInTheTrash) {
    EXPECT_FALSE(showsTrashLine(0));
    EXPECT_FALSE(showsTrashLine(-1));
    EXPECT_TRUE(showsTrashLine(1));
    EXPECT_EQ(trashLineText(AppLanguage::en, 2 * GB), "Trash: 2.0 GB");
    EXPECT_EQ(trashLineText(AppLanguage::zhHans, 2 * GB), "系统回收站: 2.0 GB");
    EXPECT_EQ(emptyTrashButtonTitle(AppLanguage::zhHant), "清空資源回收筒...");
    EXPECT_EQ(emptyTrashButtonTitle(AppLanguage::ja), "ゴミ箱を空にする...");
}

TEST(SidebarAccessRows, AtMostOneShowsAndOnlyUnderItsCondition) {
    struct Case {
        bool sandboxed;
        bool fullDiskAccess;
        bool homeGranted;
        bool fdaRow;
        bool accessRow;
    };
    const Case cases[] = {
        {false, false, true, true, false}, {false, true, true, false, false},
        {true, false, false, false, false}, {true, false, true, false, true},
        {true, true, true, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(showsFullDiskAccessRow(c.sandboxed, c.fullDiskAccess), c.fdaRow);
        EXPECT_EQ(showsAccessStatusRow(c.sandboxed, c.homeGranted), c.accessRow);
    }
    EXPECT_EQ(fullDiskAccessTitle(AppLanguage::en), "Enable Full Disk Access");
    EXPECT_EQ(fullDiskAccessSubtitle(AppLanguage::en), "Unlocks Safari, Mail & Trash scan");
}
