#include <gtest/gtest.h>

#include <functional>

#include "LanguageScope.h"
#include "QStringPrinting.h"
#include "core/text/DefaultLocale.h"
#include "language/DisplayText.h"
#include "scan/survey/LargeFileRules.h"
#include "core/models/Models.h"
#include "core/text/DiskFormat.h"
#include "workspaces/inspector/InspectorModel.h"
#include "workspaces/inspector/InspectorTexts.h"

namespace {

const AppLanguage kLanguages[] = {AppLanguage::en, AppLanguage::zhHans, AppLanguage::zhHant, AppLanguage::ja};

LargeFileItem largeFile(bool selected, bool clone) {
    LargeFileItem file;
    file.id = QStringLiteral("/h/Movies/a.mov");
    file.url = QUrl::fromLocalFile(file.id);
    file.name = QStringLiteral("a.mov");
    file.verificationBadge = QStringLiteral("已验证安全");
    file.verificationReason = QStringLiteral("视频文件");
    file.isSelected = selected;
    file.isCloneCandidate = clone;
    return file;
}

CacheSubItem subItem(bool guidance, std::optional<QString> command, bool selected, bool safe) {
    CacheSubItem item(QStringLiteral("Temp"), QStringLiteral("可以安全删除"), QUrl::fromLocalFile(QStringLiteral("/h/t")),
                      2048, QStringLiteral("safe"), {}, {}, {}, safe, guidance, std::move(command));
    item.isSelected = selected;
    return item;
}

DuplicateFileMember member(const QString& path, bool kept) {
    DuplicateFileMember m;
    m.id = path;
    m.url = QUrl::fromLocalFile(path);
    m.sizeBytes = 1000;
    m.isLockedOriginal = kept;
    m.isSelectedForDelete = !kept;
    return m;
}

}  // namespace

TEST(InspectorTexts, FixedWordsPerLanguage) {
    struct Row {
        QString (*text)(AppLanguage);
        QStringList expected;  // en, zh-Hans, zh-Hant, ja
    };
    const Row rows[] = {
        {InspectorTexts::headerTitle,
         {"Path Inspector & Preview", "路径详情与预览", "路徑詳情與預覽", "パス詳細・プレビュー"}},
        {InspectorTexts::emptyTitle,
         {"Select Any Item to Inspect", "点击左侧任意卡片查看详情", "點擊左側任意卡片查看詳情", "項目を選択して詳細を表示"}},
        {InspectorTexts::largeFilePreview, {"Preview", "预览", "預覽", "プレビュー"}},
        {InspectorTexts::open, {"Open", "打开", "打開", "開く"}},
        {InspectorTexts::duplicatePreview, {"Preview", "预览", "預覽", "プレビュー"}},
        {InspectorTexts::redundantCloneRole,
         {"Redundant Clone", "多余克隆 · 待清理", "多餘克隆 · 待清理", "重複コピー・削除対象"}},
        {InspectorTexts::upToPrefix, {"Up to", "最多可省", "最多可省", "最大削減"}},
        {InspectorTexts::livePlayer, {"Live Player", "内嵌直播", "內嵌直播", "直接再生"}},
        {InspectorTexts::rebuildWord, {"Rebuild Command", "恢复指令", "恢復指令", "再構築コマンド"}},
    };
    for (const Row& row : rows) {
        for (int i = 0; i < 4; ++i) EXPECT_EQ(row.text(kLanguages[i]), row.expected[i]);
    }
    EXPECT_EQ(InspectorTexts::spaceBadge(), QStringLiteral("Space"));
    EXPECT_EQ(InspectorTexts::finder(AppLanguage::en), QStringLiteral("Files"));
    EXPECT_EQ(InspectorTexts::finder(AppLanguage::ja), QStringLiteral("ファイル"));
}

TEST(LargeFileInspectorTexts, BadgeColourCloneNoteAndTraditionalConversion) {
    const LargeFileVerification ticked = largeFileVerificationTexts(AppLanguage::en, largeFile(true, false));
    EXPECT_TRUE(ticked.badgeIsEmerald);
    EXPECT_FALSE(ticked.cloneNote);
    const LargeFileVerification clone = largeFileVerificationTexts(AppLanguage::ja, largeFile(false, true));
    EXPECT_FALSE(clone.badgeIsEmerald);
    EXPECT_EQ(clone.cloneNote, InspectorTexts::cloneNote(AppLanguage::ja));
    // Stored texts are shown as stored except in Traditional Chinese, where they are converted.
    for (AppLanguage language : {AppLanguage::en, AppLanguage::zhHans, AppLanguage::ja}) {
        EXPECT_EQ(largeFileVerificationTexts(language, largeFile(true, false)).badge, QStringLiteral("已验证安全"));
    }
    const LargeFileVerification hant = largeFileVerificationTexts(AppLanguage::zhHant, largeFile(true, false));
    EXPECT_EQ(hant.badge, QStringLiteral("已驗證安全"));
    EXPECT_NE(hant.reason, QStringLiteral("视频文件"));
}

// Whatever language the survey wrote a verdict in, the inspector shows it in the window's: Japanese has
// words of its own, not the stored English.
TEST(LargeFileInspectorTexts, EveryVerdictTheSurveyWritesReadsInTheWindowsLanguage) {
    const struct {
        const char* extension;
        bool installedAppMatch;
    } kinds[] = {{"dmg", true}, {"dmg", false}, {"zip", false}, {"mov", false}, {"gguf", false}, {"psd", false}};
    for (const auto& kind : kinds) {
        LargeFileRules::Verdict en, zh;
        {
            LanguageScope scope("en");
            en = LargeFileRules::classifyLargeFile(QString::fromLatin1(kind.extension), kind.installedAppMatch);
        }
        {
            LanguageScope scope("zh-Hans");
            zh = LargeFileRules::classifyLargeFile(QString::fromLatin1(kind.extension), kind.installedAppMatch);
        }
        ASSERT_NE(en.badge, zh.badge) << kind.extension;
        for (const LargeFileRules::Verdict& stored : {en, zh}) {
            LargeFileItem file = largeFile(false, false);
            file.verificationBadge = stored.badge;
            file.verificationReason = stored.reason;
            const auto shown = [&](AppLanguage language) { return largeFileVerificationTexts(language, file); };
            // Shown in this desktop's words ("Finder" is the file manager).
            EXPECT_EQ(shown(AppLanguage::en).badge, displayText(en.badge, AppLanguage::en)) << kind.extension;
            EXPECT_EQ(shown(AppLanguage::en).reason, displayText(en.reason, AppLanguage::en)) << kind.extension;
            EXPECT_EQ(shown(AppLanguage::zhHans).badge, zh.badge) << kind.extension;
            EXPECT_EQ(shown(AppLanguage::zhHant).badge, DefaultLocale::toTraditional(zh.badge)) << kind.extension;
            for (const QString& text : {shown(AppLanguage::ja).badge, shown(AppLanguage::ja).reason}) {
                EXPECT_NE(text, en.badge) << kind.extension;
                EXPECT_NE(text, en.reason) << kind.extension;
                EXPECT_NE(text, zh.badge) << kind.extension;
                EXPECT_NE(text, zh.reason) << kind.extension;
            }
        }
    }
}

TEST(BuildFolderInspectorTexts, RebuildLineUsesAnAsciiColonInEveryLanguage) {
    ProjectBloatItem folder;
    folder.rebuildCommand = QStringLiteral("npm install");
    EXPECT_EQ(rebuildLine(AppLanguage::en, folder), QStringLiteral("Rebuild Command: npm install"));
    EXPECT_EQ(rebuildLine(AppLanguage::zhHans, folder), QStringLiteral("恢复指令: npm install"));
    EXPECT_EQ(rebuildLine(AppLanguage::ja, folder), QStringLiteral("再構築コマンド: npm install"));
    // Nothing beside it rebuilds it: no command is offered.
    folder.rebuildCommand.clear();
    EXPECT_EQ(rebuildLine(AppLanguage::en, folder), QStringLiteral("No manifest beside it: nothing can rebuild it"));
    EXPECT_EQ(rebuildLine(AppLanguage::zhHant, folder), QStringLiteral("旁邊沒有相依清單，無法重建"));
}

TEST(AppInspectorTexts, SizeLineAndBundleRowPerKind) {
    InstalledAppItem installed;
    installed.bundleId = QStringLiteral("com.x.app");
    installed.appSizeBytes = 5'000'000;
    installed.orphanSizeBytes = 30'000;
    EXPECT_EQ(appSizeLine(AppLanguage::en, installed),
              QStringLiteral("App ") + DiskFormat::bytes(5'000'000) + QStringLiteral(" · Cache ") +
                  DiskFormat::bytes(30'000));
    EXPECT_EQ(appSizeLine(AppLanguage::zhHant, installed),
              QStringLiteral("本體 ") + DiskFormat::bytes(5'000'000) + QStringLiteral(" · 關聯快取 ") +
                  DiskFormat::bytes(30'000));
    EXPECT_TRUE(showsBundleRow(installed));
    InstalledAppItem orphan = installed;
    orphan.appSizeBytes = 0;
    // No "Reclaimable cache" label here, unlike the row.
    EXPECT_EQ(appSizeLine(AppLanguage::en, orphan), QStringLiteral("com.x.app · ") + DiskFormat::bytes(30'000));
    EXPECT_FALSE(showsBundleRow(orphan));
    orphan.appSizeBytes = 1;
    EXPECT_TRUE(showsBundleRow(orphan));
    // A Linux application's data counts apart from its caches.
    installed.leftoverSizeBytes = 70'000;
    EXPECT_EQ(appSizeLine(AppLanguage::ja, installed),
              QStringLiteral("本体 ") + DiskFormat::bytes(5'000'000) + QStringLiteral(" · キャッシュ ") +
                  DiskFormat::bytes(30'000) + QStringLiteral(" · データ ") + DiskFormat::bytes(70'000));
}

TEST(AppInspectorTexts, OriginAndHowToRemoveWhatIsNotRemovedHere) {
    struct Case {
        AppOrigin origin;
        const char* package;
        const char* origins[4];
        const char* command;
        const char* note;  // English
    };
    const char* byCommand = "Kestrale cleans its caches but does not uninstall it. To remove it, run:";
    const Case cases[] = {
        {AppOrigin::systemPackage, "firefox-esr",
         {"Debian package firefox-esr", "Debian 软件包 firefox-esr", "Debian 套件 firefox-esr", "Debian パッケージ firefox-esr"},
         "sudo apt remove -- firefox-esr", byCommand},
        {AppOrigin::systemPackage, "",
         {"Installed by the system", "由系统安装", "由系統安裝", "システムにインストール済み"}, "",
         "Installed outside your home folder: Kestrale cleans its caches but does not uninstall it."},
        {AppOrigin::flatpakSystem, "org.x.Paint",
         {"Flatpak, installed for all users", "Flatpak，为所有用户安装", "Flatpak，為所有使用者安裝", "Flatpak（全ユーザー用）"},
         "flatpak uninstall -- org.x.Paint", byCommand},
        {AppOrigin::flatpakUser, "org.x.Notes",
         {"Flatpak, installed for you", "Flatpak，仅为您安装", "Flatpak，僅為您安裝", "Flatpak（このユーザー用）"},
         "flatpak uninstall --user --noninteractive -- org.x.Notes",
         "A full removal moves its data to the Trash, then runs (cannot be undone):"},
        {AppOrigin::snap, "spotify", {"Snap", "Snap 软件包", "Snap 套件", "Snap パッケージ"}, "sudo snap remove -- spotify",
         byCommand},
        // An id that is not a Flatpak id is never handed to Flatpak, nor offered to be copied.
        {AppOrigin::flatpakUser, "--all",
         {"Flatpak, installed for you", "Flatpak，仅为您安装", "Flatpak，僅為您安裝", "Flatpak（このユーザー用）"}, "",
         "Its Flatpak id is not a well-formed id: Kestrale cleans its caches but does not uninstall it."},
        {AppOrigin::flatpakSystem, "org.x.Paint --installation=x",
         {"Flatpak, installed for all users", "Flatpak，为所有用户安装", "Flatpak，為所有使用者安裝", "Flatpak（全ユーザー用）"},
         "", "Its Flatpak id is not a well-formed id: Kestrale cleans its caches but does not uninstall it."},
        {AppOrigin::appImage, "", {"AppImage in your home folder", "主文件夹中的 AppImage", "個人資料夾中的 AppImage",
                                   "ホームフォルダの AppImage"}, "", ""},
        {AppOrigin::cacheFolder, "", {"", "", "", ""}, "",
         "No application stands behind this cache folder: only the folder itself can be cleaned."},
        {AppOrigin::bundle, "", {"", "", "", ""}, "", ""},
    };
    constexpr AppLanguage languages[] = {AppLanguage::en, AppLanguage::zhHans, AppLanguage::zhHant, AppLanguage::ja};
    for (const Case& c : cases) {
        InstalledAppItem item;
        item.origin = c.origin;
        item.packageName = QString::fromUtf8(c.package);
        for (int l = 0; l < 4; ++l) EXPECT_EQ(appOriginLine(languages[l], item), QString::fromUtf8(c.origins[l]));
        EXPECT_EQ(appRemovalCommand(item), QString::fromUtf8(c.command));
        EXPECT_EQ(appNoRemovalNote(AppLanguage::en, item), QString::fromUtf8(c.note));
        // Leftovers of an uninstalled application are removed here: no origin, no command.
        item.isUninstalledOrphan = true;
        EXPECT_EQ(appOriginLine(AppLanguage::en, item), QString());
        EXPECT_EQ(appRemovalCommand(item), QString());
        EXPECT_EQ(appNoRemovalNote(AppLanguage::en, item), QString());
    }
    InstalledAppItem snap;
    snap.origin = AppOrigin::snap;
    snap.packageName = QStringLiteral("spotify");
    EXPECT_EQ(appNoRemovalNote(AppLanguage::ja, snap),
              QStringLiteral("Kestrale はキャッシュのみ削除し、アプリ本体は削除しません。削除するには次を実行:"));
}

TEST(RuleCardInspectorTexts, BlockPerSubItemKind) {
    struct Case {
        const char* what;
        CacheSubItem item;
        bool checkbox;
        bool copy;
        bool amber;
        bool emerald;
    };
    const Case cases[] = {
        {"guidance with command", subItem(true, QStringLiteral("brew cleanup"), false, false), false, true, true, false},
        {"guidance without command", subItem(true, std::nullopt, false, false), false, false, true, false},
        {"selectable with command", subItem(false, QStringLiteral("rm -rf x"), true, true), true, false, false, true},
        {"unselected, not safe by default", subItem(false, std::nullopt, false, false), true, false, true, false},
    };
    for (const Case& c : cases) {
        const SubItemBlock block = subItemBlock(AppLanguage::en, c.item);
        EXPECT_EQ(block.showsCheckbox, c.checkbox) << c.what;
        EXPECT_EQ(block.copyLabel.has_value(), c.copy) << c.what;
        EXPECT_EQ(block.noteIsAmber, c.amber) << c.what;
        EXPECT_EQ(block.sizeIsEmerald, c.emerald) << c.what;
        EXPECT_EQ(block.size, DiskFormat::bytes(2048)) << c.what;
    }
    EXPECT_EQ(subItemBlock(AppLanguage::en, cases[0].item).copyLabel, QStringLiteral("Copy Safe Command: brew cleanup"));
    // Notes are converted only in Traditional Chinese.
    EXPECT_EQ(subItemBlock(AppLanguage::ja, cases[0].item).note, QStringLiteral("可以安全删除"));
    EXPECT_EQ(subItemBlock(AppLanguage::zhHant, cases[0].item).note, QStringLiteral("可以安全刪除"));
}

TEST(RuleCardInspectorTexts, OnlyASelectionChangeIsShownInPlace) {
    SafeCacheRuleCard shown;
    shown.id = QStringLiteral("card-x");
    shown.title = QStringLiteral("Caches");
    shown.subItems = {subItem(false, std::nullopt, true, true), subItem(false, std::nullopt, true, false)};
    shown.subItems[1].name = QStringLiteral("Other");
    struct Case {
        const char* what;
        std::function<void(SafeCacheRuleCard&)> change;
        bool inPlace;
    };
    const Case cases[] = {
        {"nothing", [](SafeCacheRuleCard&) {}, true},
        {"one location deselected", [](SafeCacheRuleCard& c) { c.subItems[0].isSelected = false; }, true},
        {"all flipped", [](SafeCacheRuleCard& c) { for (auto& i : c.subItems) i.isSelected = !i.isSelected; }, true},
        {"a location gone", [](SafeCacheRuleCard& c) { c.subItems.removeLast(); }, false},
        {"locations reordered", [](SafeCacheRuleCard& c) { c.subItems.swapItemsAt(0, 1); }, false},
        {"a size changed", [](SafeCacheRuleCard& c) { c.subItems[1].sizeBytes += 1; }, false},
        {"a note changed", [](SafeCacheRuleCard& c) { c.subItems[0].note += QStringLiteral("!"); }, false},
        {"the title changed", [](SafeCacheRuleCard& c) { c.title = QStringLiteral("Other caches"); }, false},
    };
    for (const Case& c : cases) {
        SafeCacheRuleCard next = shown;
        c.change(next);
        EXPECT_EQ(differsOnlyInSelection(shown, next), c.inPlace) << c.what;
    }
}

TEST(RuleCardInspectorTexts, CopiedCommandBannerPerLanguage) {
    const QString expected[] = {QStringLiteral("Copied command: ls"), QStringLiteral("已复制指令：ls"),
                                QStringLiteral("已複製指令：ls"), QStringLiteral("コマンドをコピーしました: ls")};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(copiedCommandBanner(kLanguages[i], QStringLiteral("ls")), expected[i]);
}

TEST(DuplicateInspectorTexts, BadgeAndMemberBlocks) {
    DuplicateFileGroup group;
    group.members = {member(QStringLiteral("/home/ann/a.bin"), true), member(QStringLiteral("/home/ann/b.bin"), false),
                     member(QStringLiteral("/home/ann/c.bin"), false)};
    EXPECT_EQ(duplicateBadgeText(AppLanguage::en, group), QStringLiteral("SHA-256 · Up to ") + DiskFormat::bytes(2000));
    EXPECT_EQ(duplicateBadgeText(AppLanguage::ja, group), QStringLiteral("SHA-256 · 最大削減 ") + DiskFormat::bytes(2000));

    const DuplicateMemberBlock kept = duplicateMemberBlock(AppLanguage::en, group.members[0], QStringLiteral("/home/ann"));
    EXPECT_TRUE(kept.isKept);
    EXPECT_FALSE(kept.showsKeepButton);
    EXPECT_EQ(kept.symbol, QStringLiteral("lock.shield.fill"));
    EXPECT_EQ(kept.role, QStringLiteral("Locked Original"));
    EXPECT_EQ(kept.path, QStringLiteral("~/a.bin"));
    const DuplicateMemberBlock other =
        duplicateMemberBlock(AppLanguage::zhHans, group.members[1], QStringLiteral("/home/ann"));
    EXPECT_TRUE(other.showsKeepButton);
    EXPECT_EQ(other.symbol, QStringLiteral("trash.slash.fill"));
    EXPECT_EQ(other.role, QStringLiteral("多余克隆 · 待清理"));
    EXPECT_EQ(other.size, DiskFormat::bytes(1000));
}

TEST(DuplicateInspectorTexts, PathsShowTheHomeOnlyWhereItLeadsThePath) {
    // A folder that merely starts with the home folder's name is another person's folder: never "~a/...".
    const struct {
        const char* path;
        const char* shown;
    } cases[] = {
        {"/home/ann/Downloads/x.zip", "~/Downloads/x.zip"},
        {"/home/anna/x.zip", "/home/anna/x.zip"},
        {"/mnt/home/ann/x.zip", "/mnt/home/ann/x.zip"},
        {"/srv/x.zip", "/srv/x.zip"},
    };
    for (const auto& c : cases) {
        const DuplicateMemberBlock block =
            duplicateMemberBlock(AppLanguage::en, member(QString::fromUtf8(c.path), false), QStringLiteral("/home/ann"));
        EXPECT_EQ(block.path, QString::fromUtf8(c.shown)) << c.path;
    }
}

TEST(InspectorLookup, LiveItemFirstMatchElseStoredAndLargeFilesAsStored) {
    ProjectBloatItem stored;
    stored.id = QStringLiteral("/p/node_modules");
    stored.projectName = QStringLiteral("old");
    ProjectBloatItem first = stored;
    first.projectName = QStringLiteral("first");
    ProjectBloatItem second = stored;
    second.projectName = QStringLiteral("second");
    InspectorLists lists;
    lists.projectBloats = {first, second};
    EXPECT_EQ(std::get<ProjectBloatItem>(shownInspectedItem({stored}, lists).payload).projectName, "first");
    EXPECT_EQ(std::get<ProjectBloatItem>(shownInspectedItem({stored}, InspectorLists{}).payload).projectName, "old");

    InstalledAppItem app;
    app.id = QStringLiteral("app");
    InstalledAppItem fresh = app;
    fresh.orphanSizeBytes = 9;
    lists.installedApps = {fresh};
    EXPECT_EQ(std::get<InstalledAppItem>(shownInspectedItem({app}, lists).payload).orphanSizeBytes, 9);

    // Another kind with the same id is never taken.
    ProjectBloatItem sameIdAsApp;
    sameIdAsApp.id = QStringLiteral("app");
    EXPECT_EQ(shownInspectedItem({sameIdAsApp}, lists), InspectedItem{sameIdAsApp});

    const LargeFileItem file = largeFile(false, false);
    EXPECT_EQ(shownInspectedItem({file}, lists), InspectedItem{file});
}

TEST(PreviewFrame, PlayerOnlyForPlayableMediaWithAPreparedPlayer) {
    const struct {
        const char* path;
        bool player;
        PreviewFrameBranch branch;
    } cases[] = {
        {"/h/CLIP.MOV", true, PreviewFrameBranch::player},
        {"/h/song.m4a", true, PreviewFrameBranch::player},
        {"/h/clip.mp4", false, PreviewFrameBranch::thumbnail},
        {"/h/film.mkv", true, PreviewFrameBranch::thumbnail},
        {"/h/song.flac", true, PreviewFrameBranch::thumbnail},
        {"/h/photo.jpg", true, PreviewFrameBranch::thumbnail},
        {"/h/noextension", true, PreviewFrameBranch::thumbnail},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(previewFrameBranch(QUrl::fromLocalFile(QString::fromUtf8(c.path)), c.player), c.branch) << c.path;
    }
}
