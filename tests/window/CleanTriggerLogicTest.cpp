#include <gtest/gtest.h>

#include "QStringPrinting.h"
#include "language/DisplayText.h"
#include "window/CleanConfirmationTexts.h"
#include "window/CleanTriggerLogic.h"

using namespace CleanTriggerLogic;

namespace {

CacheSubItem subItem(const QString& path, bool safeDefault, bool guidance, bool selected) {
    CacheSubItem item(path, QString(), QUrl::fromLocalFile(path), 100, QString(), QString(), QString(), {}, safeDefault,
                      guidance);
    item.isSelected = selected;
    return item;
}

ProjectBloatItem buildFolder(const QString& path, qint64 idleDays, bool selected) {
    return ProjectBloatItem(path, QStringLiteral("p"), QStringLiteral("node_modules"), QUrl::fromLocalFile(path), path,
                            1000, idleDays, QString(), QString(), QString(), selected);
}

DuplicateFileMember copy(const QString& path, bool original, bool marked) {
    DuplicateFileMember member;
    member.id = path;
    member.isLockedOriginal = original;
    member.isSelectedForDelete = marked;
    return member;
}

template <typename T>
T selectedItem(const QString& id, bool selected) {
    T item;
    item.id = id;
    item.isSelected = selected;
    return item;
}

// Two safe-default caches and one guidance entry selected, one cache that is not safe by default left
// alone; one old and one fresh build folder; one group with a kept original and two marked copies (one
// of them, wrongly marked, is the kept original); two large files and one app selected.
InspectedItemSync::ScannerLists sampleLists() {
    InspectedItemSync::ScannerLists lists;
    SafeCacheRuleCard card;
    card.subItems = {subItem("/c/a", true, false, true), subItem("/c/b", true, false, true),
                     subItem("/c/g", false, true, true), subItem("/c/r", false, false, false)};
    lists.ruleCards = {card};
    lists.projectBloats = {buildFolder("/p/old", 30, true), buildFolder("/p/new", 2, false)};
    DuplicateFileGroup group;
    group.members = {copy("/d/1", true, true), copy("/d/2", false, true), copy("/d/3", false, false)};
    lists.duplicateGroups = {group};
    lists.largeFiles = {selectedItem<LargeFileItem>("/l/1", true), selectedItem<LargeFileItem>("/l/2", true),
                        selectedItem<LargeFileItem>("/l/3", false)};
    lists.installedApps = {selectedItem<InstalledAppItem>("a", true), selectedItem<InstalledAppItem>("b", false)};
    return lists;
}

}  // namespace

TEST(CleanTriggerLogic, TabsFollowTheWorkspaceAndItsMode) {
    EXPECT_EQ(cleanTab(Workspace::oneClickSafe, 3, false), CleanTab::safeCaches);
    EXPECT_EQ(cleanTab(Workspace::devAndDuplicates, 0, true), CleanTab::buildFolders);
    EXPECT_EQ(cleanTab(Workspace::devAndDuplicates, 2, true), CleanTab::duplicates);
    EXPECT_EQ(cleanTab(Workspace::largeMedia, 0, true), CleanTab::largeMedia);
    EXPECT_EQ(cleanTab(Workspace::appSlimming, 0, true), CleanTab::appLeftovers);
    EXPECT_EQ(cleanTab(Workspace::appSlimming, 0, false), CleanTab::appUninstall);
    EXPECT_EQ(cleanTab(Workspace::explorer, 0, true), CleanTab::explorer);

    const SelectedTotals totals{1, 2, 3, 4, 5, 6};
    EXPECT_EQ(selectedBytes(CleanTab::safeCaches, totals), 1);
    EXPECT_EQ(selectedBytes(CleanTab::duplicates, totals), 3);
    EXPECT_EQ(selectedBytes(CleanTab::appLeftovers, totals), 5);
    EXPECT_EQ(selectedBytes(CleanTab::appUninstall, totals), 6);
    EXPECT_EQ(selectedBytes(CleanTab::explorer, totals), 0);
}

TEST(CleanTriggerLogic, CountsSkipGuidanceAndKeptOriginalsAndTheMasterCountAddsFourLists) {
    const InspectedItemSync::ScannerLists lists = sampleLists();
    EXPECT_EQ(selectedCount(CleanTab::safeCaches, lists), 2);
    EXPECT_EQ(selectedCount(CleanTab::buildFolders, lists), 1);
    EXPECT_EQ(selectedCount(CleanTab::duplicates, lists), 1);
    EXPECT_EQ(selectedCount(CleanTab::largeMedia, lists), 2);
    EXPECT_EQ(selectedCount(CleanTab::appLeftovers, lists), 1);
    EXPECT_EQ(selectedCount(CleanTab::appUninstall, lists), 1);
    EXPECT_EQ(selectedCount(CleanTab::explorer, lists), 0);
    // Apps are left out of the master count; nothing selected still announces one item.
    EXPECT_EQ(masterCount(lists), 2 + 1 + 1 + 2);
    EXPECT_EQ(masterCount({}), 1);

    // The same path picked as a large file and as a marked copy counts twice.
    InspectedItemSync::ScannerLists twice;
    DuplicateFileGroup group;
    group.members = {copy("/same", false, true)};
    twice.duplicateGroups = {group};
    twice.largeFiles = {selectedItem<LargeFileItem>("/same", true)};
    EXPECT_EQ(masterCount(twice), 2);
}

TEST(CleanTriggerLogic, RiskySelections) {
    InspectedItemSync::ScannerLists lists = sampleLists();
    EXPECT_FALSE(isRisky(CleanTab::safeCaches, lists));
    lists.ruleCards[0].subItems[3].isSelected = true;  // not safe by default
    EXPECT_TRUE(isRisky(CleanTab::safeCaches, lists));

    const struct {
        qint64 idleDays;
        bool risky;
    } folders[] = {{0, true}, {13, true}, {14, false}, {400, false}};
    for (const auto& c : folders) {
        InspectedItemSync::ScannerLists one;
        one.projectBloats = {buildFolder("/p", c.idleDays, true)};
        EXPECT_EQ(isRisky(CleanTab::buildFolders, one), c.risky) << c.idleDays;
        // Idle days never matter for exact clones.
        EXPECT_FALSE(isRisky(CleanTab::duplicates, one));
    }
    InspectedItemSync::ScannerLists unselected;
    unselected.projectBloats = {buildFolder("/p", 1, false)};
    EXPECT_FALSE(isRisky(CleanTab::buildFolders, unselected));

    // Idle, and still not ticked by the scan: ticked by hand, its clean asks first.
    ProjectBloatItem venv = buildFolder("/p/tool/.venv", 40, true);
    venv.artifactType = QStringLiteral(".venv");
    venv.rebuildCommand.clear();  // no requirements.txt nor pyproject.toml beside it
    ProjectBloatItem dist = buildFolder("/p/web/dist", 40, true);
    dist.artifactType = QStringLiteral("dist");
    dist.rebuildCommand = QStringLiteral("npm run build");
    ProjectBloatItem tests = buildFolder("/p/tool/.pytest_cache", 2, true);
    tests.artifactType = QStringLiteral(".pytest_cache");
    tests.rebuildCommand = QStringLiteral("pytest");
    const struct {
        const char* what;
        ProjectBloatItem folder;
        BloatHold hold;
    } held[] = {
        {"no manifest", venv, BloatHold::noManifest},
        {"release output", dist, BloatHold::releaseOutput},
        {"recent work", buildFolder("/p", 3, true), BloatHold::recentActivity},
        {"a recent test cache is ticked all the same", tests, BloatHold::none},
    };
    for (const auto& c : held) {
        EXPECT_EQ(heldBack(c.folder), c.hold) << c.what;
        InspectedItemSync::ScannerLists one;
        one.projectBloats = {buildFolder("/p/idle", 40, true), c.folder};
        // A test cache changed within two weeks asks as any recent folder does.
        EXPECT_TRUE(isRisky(CleanTab::buildFolders, one)) << c.what;
    }
}

TEST(CleanTriggerLogic, WhichCleansRunAtOnce) {
    const struct {
        CleanTab tab;
        bool trashOn, force, risky, atOnce;
    } cases[] = {
        {CleanTab::safeCaches, true, false, false, true},    // safe defaults only
        {CleanTab::safeCaches, true, false, true, false},    // a location not safe by default
        {CleanTab::safeCaches, false, false, false, false},  // Trash off
        {CleanTab::safeCaches, true, true, false, false},    // Smart Clean All
        {CleanTab::buildFolders, true, false, false, true},
        {CleanTab::buildFolders, true, false, true, false},
        {CleanTab::duplicates, true, false, false, true},
        {CleanTab::duplicates, false, false, false, false},
        {CleanTab::largeMedia, true, false, false, false},
        {CleanTab::largeMedia, false, false, false, false},
        {CleanTab::appLeftovers, true, false, false, true},
        {CleanTab::appLeftovers, false, false, false, false},
        {CleanTab::appLeftovers, true, true, false, false},
        {CleanTab::appUninstall, true, false, false, false},
        {CleanTab::explorer, true, false, false, true},  // nothing selected there: nothing to ask about
        {CleanTab::explorer, true, true, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(runsAtOnce(c.tab, c.trashOn, c.force, c.risky), c.atOnce)
            << int(c.tab) << c.trashOn << c.force << c.risky;
    }
}

TEST(CleanTriggerLogic, PrimaryTitles) {
    const qint64 b = 2'500'000'000;
    EXPECT_EQ(primaryTitle(CleanTab::safeCaches, true, b, AppLanguage::en), QStringLiteral("Clean Safe Cache (2.50 GB)"));
    EXPECT_EQ(primaryTitle(CleanTab::safeCaches, false, b, AppLanguage::en),
              QStringLiteral("\u26A0\uFE0F Clean Safe Cache (2.50 GB)"));
    EXPECT_EQ(primaryTitle(CleanTab::largeMedia, true, b, AppLanguage::en), QStringLiteral("Move to Trash (2.50 GB)"));
    EXPECT_EQ(primaryTitle(CleanTab::largeMedia, false, b, AppLanguage::en),
              QStringLiteral("\u26A0\uFE0F Delete Permanently (2.50 GB)"));
    EXPECT_EQ(primaryTitle(CleanTab::largeMedia, false, b, AppLanguage::zhHans),
              QStringLiteral("\u26A0\uFE0F 永久删除大文件 (2.50 GB)"));
    EXPECT_EQ(primaryTitle(CleanTab::duplicates, true, 0, AppLanguage::zhHant), QStringLiteral("一鍵清理重複副本 (0 KB)"));
    EXPECT_EQ(primaryTitle(CleanTab::appUninstall, true, b, AppLanguage::ja), QStringLiteral("アプリ完全削除 (2.50 GB)"));
    EXPECT_EQ(primaryTitle(CleanTab::buildFolders, true, b, AppLanguage::ja), QStringLiteral("ビルド依存を削除 (2.50 GB)"));
    EXPECT_EQ(primaryTitle(CleanTab::appLeftovers, true, b, AppLanguage::zhHans), QStringLiteral("仅清缓存与残留 (2.50 GB)"));
    // The explorer's title is its label alone, whatever the Trash setting.
    EXPECT_EQ(primaryTitle(CleanTab::explorer, false, b, AppLanguage::en), QStringLiteral("Space Explorer Active"));
    EXPECT_EQ(primaryTitle(CleanTab::explorer, true, 0, AppLanguage::ja), QStringLiteral("容量エクスプローラ表示中"));
}

TEST(CleanConfirmationTexts, FourLanguagesBothTrashSettingsAndNoSingular) {
    const qint64 b = 1'230'000'000;  // "1.23 GB"
    const struct {
        AppLanguage lang;
        bool trashOn;
        const char* title;
        const char* message;
        const char* button;
    } cases[] = {
        {AppLanguage::en, true, "Move Selected Items to Trash?",
         "Move 1 selected item (1.23 GB) to Trash. You can restore them anytime with ⌘Z Undo.", "Move to Trash (1.23 GB)"},
        {AppLanguage::zhHans, true, "确认移入系统回收站？",
         "即将把已勾选的 1 项（共 1.23 GB）安全移入回收站，清理后可随时按 ⌘Z 原路还原。", "移入回收站 (1.23 GB)"},
        {AppLanguage::zhHant, true, "確認移入系統資源回收筒？", "即將把已勾選的 1 項（共 1.23 GB）移入資源回收筒，可隨時按 ⌘Z 還原。",
         "移入資源回收筒 (1.23 GB)"},
        {AppLanguage::ja, true, "選択項目をゴミ箱へ移動しますか？", "1 件（合計 1.23 GB）をゴミ箱へ移動します。⌘Zでいつでも復元可能です。",
         "ゴミ箱へ移動 (1.23 GB)"},
        {AppLanguage::en, false, "Permanently Delete Selected Items?",
         "This will permanently delete 1 item (1.23 GB) immediately without using Trash and cannot be undone.",
         "Permanently Delete (1.23 GB)"},
        {AppLanguage::zhHans, false, "确认永久删除所选文件？",
         "即将直接永久删除 1 项（共 1.23 GB），不经过回收站且不可通过 ⌘Z 撤回还原。", "确认永久删除 (1.23 GB)"},
        {AppLanguage::zhHant, false, "確認永久刪除所選檔案？", "即將直接永久刪除 1 項（共 1.23 GB），不可透過 ⌘Z 撤回還原。",
         "確認永久刪除 (1.23 GB)"},
        {AppLanguage::ja, false, "選択項目を完全に削除しますか？",
         "1 件（合計 1.23 GB）をゴミ箱を経由せず完全に削除します。元に戻せません。", "完全に削除 (1.23 GB)"},
    };
    for (const auto& c : cases) {
        const CleanConfirmationTexts texts = cleanConfirmationTexts(c.trashOn, 1, b, c.lang);
        EXPECT_EQ(texts.title, QString::fromUtf8(c.title));
        // The messages as written name the Command key; the window shows Ctrl.
        EXPECT_EQ(texts.message, displayText(QString::fromUtf8(c.message), c.lang));
        EXPECT_EQ(texts.confirmButtonTitle, QString::fromUtf8(c.button));
    }
    EXPECT_TRUE(cleanConfirmationTexts(true, 12345, 0, AppLanguage::en).message.startsWith(QStringLiteral("Move 12345 ")));
    EXPECT_TRUE(cleanConfirmationTexts(false, 2, 0, AppLanguage::en).message.contains(QStringLiteral(" 2 items (")));
}

TEST(CleanConfirmationTexts, TheQuestionNamesUpToFiveItemsThenHowManyMore) {
    QList<std::pair<QString, qint64>> items;
    for (int i = 0; i < 7; ++i) items.append({QStringLiteral("item%1").arg(i), qint64(i + 1) * 1'000'000});
    const struct {
        int count;
        AppLanguage lang;
        QString expected;
    } cases[] = {
        {0, AppLanguage::en, QString()},
        {1, AppLanguage::en, QStringLiteral("• item0 — 1.0 MB")},
        {5, AppLanguage::en, QStringLiteral("• item0 — 1.0 MB\n• item1 — 2.0 MB\n• item2 — 3.0 MB\n• item3 — 4.0 MB\n"
                                            "• item4 — 5.0 MB")},
        {7, AppLanguage::en, QStringLiteral("and 2 more")},
        {7, AppLanguage::zhHans, QStringLiteral("以及另外 2 项")},
        {7, AppLanguage::zhHant, QStringLiteral("以及另外 2 項")},
        {7, AppLanguage::ja, QStringLiteral("ほか 2 件")},
    };
    for (const auto& c : cases) {
        const QString listing = cleanItemListing(items.mid(0, c.count), c.lang);
        if (c.count <= 5) {
            EXPECT_EQ(listing, c.expected) << c.count;
        } else {
            EXPECT_EQ(listing.count(u'\n'), 5) << c.count;
            EXPECT_TRUE(listing.endsWith(QStringLiteral("\n") + c.expected)) << listing.toStdString();
        }
    }
}

TEST(CleanTriggerLogic, TheQuestionListsWhatTheCleanTakesLargestFirst) {
    InspectedItemSync::ScannerLists lists;
    LargeFileItem small, big, unpicked;
    small.name = QStringLiteral("small.mov");
    small.sizeBytes = 10;
    small.isSelected = true;
    big.name = QStringLiteral("big.iso");
    big.sizeBytes = 30;
    big.isSelected = true;
    unpicked.name = QStringLiteral("kept.zip");
    unpicked.sizeBytes = 99;
    lists.largeFiles = {small, unpicked, big};
    EXPECT_EQ(selectedItems(CleanTab::largeMedia, lists),
              (QList<NamedSize>{{QStringLiteral("big.iso"), 30}, {QStringLiteral("small.mov"), 10}}));
    EXPECT_TRUE(selectedItems(CleanTab::safeCaches, lists).isEmpty());
    EXPECT_EQ(masterItems(lists).size(), 2);

    // Copies share their name: each line says which copy goes, by its folder.
    DuplicateFileGroup group;
    group.members = {copy("/home/u/Documents/report-data.bin", true, false),
                     copy("/home/u/Downloads/report-data.bin", false, true)};
    group.members[0].folderName = QStringLiteral("~/Documents");
    group.members[1].folderName = QStringLiteral("~/Downloads");
    for (DuplicateFileMember& member : group.members) {
        member.name = QStringLiteral("report-data.bin");
        member.sizeBytes = 6'300'000;
    }
    lists.duplicateGroups = {group};
    const NamedSize goes{QStringLiteral("~/Downloads/report-data.bin"), 6'300'000};
    EXPECT_EQ(selectedItems(CleanTab::duplicates, lists), QList<NamedSize>{goes});
    EXPECT_EQ(masterItems(lists).first(), goes);
}

TEST(CleanTriggerLogic, ACleanThatDeletesAnyItemForGoodIsKnownBeforeItRuns) {
    // sampleLists() names its caches under /c and its build folders under /p; a large file under /tmp.
    InspectedItemSync::ScannerLists lists = sampleLists();
    LargeFileItem temporary = selectedItem<LargeFileItem>("/tmp/big.iso", true);
    temporary.url = QUrl::fromLocalFile("/tmp/big.iso");
    lists.largeFiles = {temporary};
    const QStringList tmp = {"/tmp/"};
    const struct {
        const char* name;
        CleanTab tab;
        bool master;
        bool trashOn;
        QStringList prefixes;
        bool forGood;
    } cases[] = {
        {"Trash on, nothing temporary", CleanTab::safeCaches, false, true, tmp, false},
        {"Trash on, a selected cache on temporary storage", CleanTab::safeCaches, false, true, {"/c/"}, true},
        {"Trash on, an unselected cache on temporary storage", CleanTab::safeCaches, false, true, {"/c/r"}, false},
        {"Trash on, a temporary large file", CleanTab::largeMedia, false, true, tmp, true},
        {"Trash on, the master clean holds a temporary large file", CleanTab::buildFolders, true, true, tmp, true},
        {"Trash on, the build folders alone hold none", CleanTab::buildFolders, false, true, tmp, false},
        {"Trash off", CleanTab::buildFolders, false, false, {}, true},
        {"Trash off, nothing selected", CleanTab::explorer, false, false, {}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cleanSplit(c.tab, c.master, lists, c.trashOn, c.prefixes).forGoodCount > 0, c.forGood) << c.name;
    }
}

TEST(CleanTriggerLogic, TheQuestionCountsWhatIsDeletedForGoodApartFromWhatGoesToTheTrash) {
    const auto file = [](const char* path, qint64 size, bool selected) {
        LargeFileItem item = selectedItem<LargeFileItem>(QString::fromUtf8(path), selected);
        item.url = QUrl::fromLocalFile(QString::fromUtf8(path));
        item.sizeBytes = size;
        return item;
    };
    InspectedItemSync::ScannerLists lists;
    lists.largeFiles = {file("/tmp/a.iso", 300, true), file("/home/u/b.mov", 20, true),
                        file("/tmp/c.iso", -5, true), file("/tmp/unpicked.iso", 999, false)};
    const struct {
        const char* name;
        bool trashOn;
        QStringList prefixes;
        CleanSplit split;
    } cases[] = {
        {"Trash on, two temporary items (one of negative size) and one to the Trash", true, {"/tmp/"}, {2, 300, 1, 20}},
        {"Trash on, nothing temporary", true, {"/var/tmp/"}, {0, 0, 3, 320}},
        {"Trash off: everything for good", false, {}, {3, 320, 0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cleanSplit(CleanTab::largeMedia, false, lists, c.trashOn, c.prefixes), c.split) << c.name;
    }
}

TEST(CleanConfirmationTexts, APartlyPermanentCleanNamesBothPartsWithTheirOwnFigures) {
    const struct {
        AppLanguage lang;
        const char* message;
        const char* button;
    } cases[] = {
        {AppLanguage::en,
         "This will permanently delete 2 items (4.5 MB) immediately without using Trash and cannot be undone.\n"
         "Move 3 selected items (2.00 GB) to Trash. You can restore them anytime with ⌘Z Undo.",
         "Permanently Delete (4.5 MB)"},
        {AppLanguage::zhHans,
         "即将直接永久删除 2 项（共 4.5 MB），不经过回收站且不可通过 ⌘Z 撤回还原。\n"
         "即将把已勾选的 3 项（共 2.00 GB）安全移入回收站，清理后可随时按 ⌘Z 原路还原。",
         "确认永久删除 (4.5 MB)"},
        {AppLanguage::zhHant,
         "即將直接永久刪除 2 項（共 4.5 MB），不可透過 ⌘Z 撤回還原。\n即將把已勾選的 3 項（共 2.00 GB）移入資源回收筒，可隨時按 ⌘Z 還原。",
         "確認永久刪除 (4.5 MB)"},
        {AppLanguage::ja,
         "2 件（合計 4.5 MB）をゴミ箱を経由せず完全に削除します。元に戻せません。\n3 件（合計 2.00 GB）をゴミ箱へ移動します。⌘Zでいつでも復元可能です。",
         "完全に削除 (4.5 MB)"},
    };
    for (const auto& c : cases) {
        const CleanConfirmationTexts texts = partlyForGoodConfirmationTexts(2, 4'500'000, 3, 2'000'000'000, c.lang);
        EXPECT_EQ(texts.title, cleanConfirmationTexts(false, 1, 0, c.lang).title);
        EXPECT_EQ(texts.message, displayText(QString::fromUtf8(c.message), c.lang));
        EXPECT_EQ(texts.confirmButtonTitle, QString::fromUtf8(c.button));
    }
    // Nothing goes to the Trash: the destructive question alone.
    EXPECT_EQ(partlyForGoodConfirmationTexts(2, 4'500'000, 0, 0, AppLanguage::en).message,
              cleanConfirmationTexts(false, 2, 4'500'000, AppLanguage::en).message);
}
