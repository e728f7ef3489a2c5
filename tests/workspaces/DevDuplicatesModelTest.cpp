#include <gtest/gtest.h>

#include "QStringPrinting.h"
#include "core/models/Models.h"
#include "workspaces/dev/DevDuplicatesModel.h"

namespace {

constexpr AppLanguage kLanguages[] = {AppLanguage::en, AppLanguage::zhHans, AppLanguage::zhHant, AppLanguage::ja};

ProjectBloatItem folder(const QString& name, qint64 days, bool selected = false) {
    const QString path = QStringLiteral("/home/u/code/") + name + QStringLiteral("/node_modules");
    return ProjectBloatItem(path, name, QStringLiteral("node_modules"), QUrl::fromLocalFile(path),
                            QStringLiteral("~/code/") + name + QStringLiteral("/node_modules"), 21'000'000, days,
                            QStringLiteral("npm install"), {}, {}, selected);
}

// A group of `copies` files of 600 KB each; the first is the kept original, the others marked as given.
DuplicateFileGroup group(const QString& id, int copies, QList<bool> marked) {
    DuplicateFileGroup result;
    result.id = id;
    result.title = QStringLiteral("photo.jpg");
    result.eachSizeBytes = 600'000;
    for (int i = 0; i < copies; ++i) {
        DuplicateFileMember member;
        member.id = QStringLiteral("/home/u/copy%1/photo.jpg").arg(i);
        member.url = QUrl::fromLocalFile(member.id);
        member.sizeBytes = result.eachSizeBytes;
        member.isLockedOriginal = i == 0;
        member.isSelectedForDelete = i > 0 && marked.value(i - 1);
        result.members << member;
    }
    return result;
}

}  // namespace

TEST(DevDuplicatesTexts, KeepPolicyNamesInCaseOrderAndEveryLanguage) {
    const QStringList expected[] = {
        {"Keep Non-Downloads (Default)", "Keep Oldest Copy", "Keep Newest Copy", "Keep Shortest Path"},
        {"保留非下载目录原件 (推荐)", "保留最早创建原件", "保留最新修改原件", "保留最短路径原件"},
        {"保留非下載目錄原件 (推薦)", "保留最早建立原件", "保留最新修改原件", "保留最短路徑原件"},
        {"Downloads以外を保持 (推奨)", "最も古いファイルを保持", "最新のファイルを保持", "最短パスを保持"},
    };
    for (int l = 0; l < 4; ++l) {
        QStringList names;
        for (DupKeepPolicy policy : allDupKeepPolicies()) names << DevTexts::localizeKeepPolicy(policy, kLanguages[l]);
        EXPECT_EQ(names, expected[l]);
    }
}

TEST(DevDuplicatesTexts, PillTitlesShowWhatTheScanFound) {
    EXPECT_EQ(DevTexts::pillTitle(DevTexts::buildTab(AppLanguage::en), 0), QStringLiteral("Build Artifacts (0 MB)"));
    EXPECT_EQ(DevTexts::pillTitle(DevTexts::clonesTab(AppLanguage::en), 1'240'000'000),
              QStringLiteral("Exact Clones (1.2 GB)"));
    EXPECT_EQ(DevTexts::pillTitle(DevTexts::clonesTab(AppLanguage::ja), 16'000'000),
              QStringLiteral("100% 重複ファイル (16 MB)"));
    EXPECT_EQ(DevTexts::buildTab(AppLanguage::zhHant), QStringLiteral("工程構建依賴"));
}

TEST(DevDuplicatesTexts, ShowMoreNamesTheGroupsLeft) {
    const char* expected[] = {"Show More (12 groups remaining)", "加载更多重复组（剩余 12 组）",
                              "載入更多重複組（剩餘 12 組）", "さらに表示（残り 12 組）"};
    for (int l = 0; l < 4; ++l) EXPECT_EQ(DevTexts::showMore(kLanguages[l], 12), QString::fromUtf8(expected[l]));
    EXPECT_EQ(DevTexts::showMore(AppLanguage::en, 1), QStringLiteral("Show More (1 group remaining)"));
}

TEST(DevDuplicatesTexts, BuildFolderRowIdleOrActive) {
    struct Case {
        qint64 days;
        AppLanguage language;
        const char* badge;
        const char* symbol;
    };
    const Case cases[] = {
        {13, AppLanguage::en, "14d Active Safe", "bolt.horizontal.circle.fill"},
        {14, AppLanguage::en, "Idle 14d", "clock.badge.checkmark"},
        {21, AppLanguage::en, "Idle 21d", "clock.badge.checkmark"},
        {40, AppLanguage::zhHans, "闲置 40 天", "clock.badge.checkmark"},
        {40, AppLanguage::zhHant, "閒置 40 天", "clock.badge.checkmark"},
        {40, AppLanguage::ja, "放置 40日", "clock.badge.checkmark"},
        {0, AppLanguage::zhHans, "14 天活跃保护", "bolt.horizontal.circle.fill"},
        {3, AppLanguage::zhHant, "14 天活躍保護", "bolt.horizontal.circle.fill"},
        {3, AppLanguage::ja, "14日開発保護", "bolt.horizontal.circle.fill"},
    };
    for (const Case& c : cases) {
        const ProjectBloatItem item = folder(QStringLiteral("web"), c.days);
        EXPECT_EQ(isIdle(item), c.days >= 14) << c.days;
        EXPECT_EQ(DevTexts::stateBadge(item, c.language), QString::fromUtf8(c.badge));
        EXPECT_EQ(DevTexts::stateBadgeSymbol(item), QString::fromLatin1(c.symbol));
    }
    const char* details[] = {"~/code/web/node_modules · Source safe · run npm install",
                             "~/code/web/node_modules · 源码保留，可执行 npm install",
                             "~/code/web/node_modules · 原始碼保留，可執行 npm install",
                             "~/code/web/node_modules · ソース保護・復元: npm install"};
    for (int l = 0; l < 4; ++l) {
        EXPECT_EQ(DevTexts::detailLine(folder(QStringLiteral("web"), 30), kLanguages[l]), QString::fromUtf8(details[l]));
    }
}

// A folder the scan left unticked says why on its row, and one nothing can rebuild offers no command:
// an idle virtual environment without requirements.txt or pyproject.toml never reads "run pip install".
TEST(DevDuplicatesTexts, AnUntickedBuildFolderRowSaysWhy) {
    ProjectBloatItem venv = folder(QStringLiteral("tool"), 40);
    venv.artifactType = QStringLiteral(".venv");
    venv.displayPath = QStringLiteral("~/code/tool/.venv");
    venv.rebuildCommand.clear();
    ProjectBloatItem dist = folder(QStringLiteral("site"), 40);
    dist.artifactType = QStringLiteral("dist");
    dist.rebuildCommand = QStringLiteral("npm run build");
    const struct {
        const ProjectBloatItem& item;
        const char* badges[4];
        const char* detail[4];
    } cases[] = {
        {venv,
         {"No Manifest · Kept", "缺少依赖清单 · 保留", "缺少相依清單 · 保留", "マニフェストなし · 保護"},
         {"~/code/tool/.venv · No manifest beside it: nothing can rebuild it", "~/code/tool/.venv · 旁边没有依赖清单，无法重建",
          "~/code/tool/.venv · 旁邊沒有相依清單，無法重建", "~/code/tool/.venv · 隣にマニフェストがなく、再構築できません"}},
        {dist,
         {"Release Output · Check by Hand", "发布产物 · 需手动确认", "發佈產物 · 需手動確認", "リリース成果物 · 手動で確認"},
         {"~/code/site/node_modules · Source safe · run npm run build", "~/code/site/node_modules · 源码保留，可执行 npm run build",
          "~/code/site/node_modules · 原始碼保留，可執行 npm run build",
          "~/code/site/node_modules · ソース保護・復元: npm run build"}},
    };
    for (const auto& c : cases) {
        for (int l = 0; l < 4; ++l) {
            EXPECT_EQ(DevTexts::stateBadge(c.item, kLanguages[l]), QString::fromUtf8(c.badges[l]));
            EXPECT_EQ(DevTexts::detailLine(c.item, kLanguages[l]), QString::fromUtf8(c.detail[l]));
        }
        EXPECT_EQ(DevTexts::stateBadgeSymbol(c.item), QStringLiteral("lock.shield.fill"));
    }
}

TEST(DevDuplicatesTexts, GroupRowCountsTheKeptCopyAndShowsWhatIsMarked) {
    const DuplicateFileGroup two = group(QStringLiteral("dup-a"), 2, {false});
    EXPECT_EQ(DevTexts::groupBadge(two, AppLanguage::en), QStringLiteral("SHA-256 · 2 clones"));
    EXPECT_EQ(DevTexts::reclaimLine(two, AppLanguage::en), QStringLiteral("Up to +0 KB"));
    EXPECT_EQ(DevTexts::eachLine(two, AppLanguage::en), QStringLiteral("Each 600 KB"));

    const DuplicateFileGroup three = group(QStringLiteral("dup-b"), 3, {true, true});
    const char* badges[] = {"SHA-256 · 3 clones", "SHA-256 · 3 份相同", "SHA-256 · 3 份相同", "SHA-256 · 3 件一致"};
    const char* reclaims[] = {"Up to +1.2 MB", "最多可省 +1.2 MB", "最多可省 +1.2 MB", "最大解放 +1.2 MB"};
    const char* eaches[] = {"Each 600 KB", "单件 600 KB", "單件 600 KB", "単体 600 KB"};
    const char* fixedLines[] = {"1 original locked · only redundant clones selected",
                                "已自动锁定 1 份原件，仅勾选多余克隆副本", "已自動鎖定 1 份原件，僅勾選多餘克隆副本",
                                "原本1件を保護ロック・重複コピーのみ選択中"};
    for (int l = 0; l < 4; ++l) {
        EXPECT_EQ(DevTexts::groupBadge(three, kLanguages[l]), QString::fromUtf8(badges[l]));
        EXPECT_EQ(DevTexts::reclaimLine(three, kLanguages[l]), QString::fromUtf8(reclaims[l]));
        EXPECT_EQ(DevTexts::eachLine(three, kLanguages[l]), QString::fromUtf8(eaches[l]));
        EXPECT_EQ(DevTexts::groupFixedLine(kLanguages[l]), QString::fromUtf8(fixedLines[l]));
    }

    // A mark on the kept original frees nothing and does not tick the group.
    DuplicateFileGroup keptMarked = two;
    keptMarked.members[0].isSelectedForDelete = true;
    EXPECT_EQ(DevTexts::reclaimLine(keptMarked, AppLanguage::en), QStringLiteral("Up to +0 KB"));
    EXPECT_FALSE(duplicatesAllChecked({keptMarked}));
}

TEST(DevDuplicatesTexts, EmptyCardsInEveryLanguage) {
    EXPECT_EQ(DevTexts::buildEmptyTitle(AppLanguage::en), QStringLiteral("All Idle Build Artifacts Cleaned"));
    EXPECT_EQ(DevTexts::buildEmptySubtitle(AppLanguage::zhHant), QStringLiteral("14 天內活躍 Git 工程已自動鎖定保護。"));
    EXPECT_EQ(DevTexts::buildEmptyButton(AppLanguage::ja), QStringLiteral("「100% 重複ファイル」へ"));
    EXPECT_EQ(DevTexts::clonesEmptyTitle(AppLanguage::zhHans), QStringLiteral("所有重复文件克隆副本已净空"));
    EXPECT_EQ(DevTexts::clonesEmptySubtitle(AppLanguage::en), QStringLiteral("Every original file is safely preserved."));
    EXPECT_EQ(DevTexts::clonesEmptyButton(AppLanguage::zhHant), QStringLiteral("前往「大檔案與影片預覽」"));
}

TEST(DevDuplicatesModel, PagingShowsThirtyMoreAtATime) {
    struct Case {
        int groups;
        int limit;
        DuplicatePage page;
    };
    const Case cases[] = {
        {0, 30, {0, false, 0}},    {30, 30, {30, false, 0}},   {31, 30, {30, true, 1}},
        {31, 60, {31, false, 0}},  {45, 90, {45, false, 0}},   {200, 90, {90, true, 110}},
    };
    for (const Case& c : cases) EXPECT_EQ(duplicatePage(c.groups, c.limit), c.page) << c.groups << " " << c.limit;
    EXPECT_EQ(raisedDuplicateLimit(30), 60);
}

TEST(DevDuplicatesModel, SelectAllStateOfEachSubTab) {
    EXPECT_TRUE(bloatsAllChecked({folder(QStringLiteral("a"), 20, true), folder(QStringLiteral("b"), 20, true)}));
    EXPECT_FALSE(bloatsAllChecked({folder(QStringLiteral("a"), 20, true), folder(QStringLiteral("b"), 20, false)}));

    // A partly marked group counts as ticked; a group with no marked copy does not.
    const DuplicateFileGroup partly = group(QStringLiteral("dup-p"), 3, {true, false});
    const DuplicateFileGroup none = group(QStringLiteral("dup-n"), 2, {false});
    EXPECT_TRUE(duplicatesAllChecked({partly}));
    EXPECT_FALSE(duplicatesAllChecked({partly, none}));
}

TEST(DevDuplicatesModel, SubTabSwitchInspectsTheFirstItemOrKeepsTheCurrentOne) {
    const QList<ProjectBloatItem> folders = {folder(QStringLiteral("a"), 20), folder(QStringLiteral("b"), 2)};
    const QList<DuplicateFileGroup> groups = {group(QStringLiteral("dup-1"), 2, {true})};
    const std::optional<InspectedItem> current = InspectedItem{folders.last()};

    EXPECT_EQ(subTabSwitchInspected(1, folders, groups, current), InspectedItem{groups.first()});
    EXPECT_EQ(subTabSwitchInspected(0, folders, groups, std::nullopt), InspectedItem{folders.first()});
    EXPECT_EQ(subTabSwitchInspected(1, folders, {}, current), current);
    EXPECT_EQ(subTabSwitchInspected(0, {}, groups, current), current);
    EXPECT_EQ(subTabSwitchInspected(5, {}, {}, std::nullopt), std::nullopt);
}
