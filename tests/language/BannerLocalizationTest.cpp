#include <gtest/gtest.h>

#include "QStringPrinting.h"
#include "language/DisplayText.h"
#include "language/WindowTexts.h"

namespace {

using Kind = CleaningBanner::Kind;

WindowTexts in(AppLanguage language) { return WindowTexts{language}; }

CleaningBanner banner(Kind kind, int count = 0, qint64 bytes = 0) {
    CleaningBanner b = CleaningBanner::of(kind);
    b.count = count;
    b.bytes = bytes;
    return b;
}

CleaningBanner purge(bool movedToTrash, int count, qint64 bytes) {
    CleaningBanner b = banner(Kind::purge, count, bytes);
    b.movedToTrash = movedToTrash;
    b.label = QStringLiteral("caches");
    return b;
}

// A banner about an item whose name holds the words of other banners.
CleaningBanner named(Kind kind, qint64 bytes = 0) {
    CleaningBanner b = banner(kind, 0, bytes);
    b.name = QStringLiteral("Moved photos");
    b.label = b.name;
    b.folder = QStringLiteral("Documents");
    return b;
}

struct Shown {
    CleaningBanner banner;
    QString en;
    QString zhHans;
    QString zhHant;
    QString ja;
};

}  // namespace

// The window shows a recorded banner in its own language with the banner's own figures, whatever
// the last purge freed and whatever words a file name holds.
TEST(BannerLocalization, RecordedBannersOfEveryKindInFourLanguages) {
    const Shown cases[] = {
        {purge(true, 3, 2'500'000), "Moved 3 caches to Trash · Freed 2.5 MB", "已移入回收站 3 项 caches · 腾出 2.5 MB",
         "已移入資源回收筒 3 項 caches · 騰出 2.5 MB", "3 件のcachesをゴミ箱に移動 · 2.5 MB を解放"},
        {purge(false, 1, 1000), "Permanently Deleted 1 of the caches · Freed 1 KB", "已永久删除 1 项 caches · 释放 1 KB",
         "已永久刪除 1 項 caches · 釋放 1 KB", "1 件のcachesを完全に削除 · 1 KB を解放"},
        {banner(Kind::undo, 2, 3'000'000), "Undo complete · Restored 2 items (3.0 MB)", "已撤销上次清理 · 原路还原 2 项（3.0 MB）",
         "已撤銷上次清理 · 原路還原 2 項（3.0 MB）", "元に戻しました · 2 件（3.0 MB）を復元"},
        {banner(Kind::undoAlreadyGone), "Last cleaned batch was already permanently removed from System Trash.",
         "上次清理的项目已从系统回收站永久清空，已自动跳过失效记录。", "上次清理的項目已從系統資源回收筒永久清空，已自動跳過失效記錄。",
         "直前のクリーン項目はすでにゴミ箱から完全削除されています。"},
        {banner(Kind::restoreAll, 5, 12'000), "Restored 5 items (12 KB) to original folders",
         "已为您原路还原 5 项文件（共 12 KB）", "已為您原路還原 5 項檔案（共 12 KB）", "選択項目を元の場所へ復元しました (12 KB)"},
        {banner(Kind::restoreAllNothing), "Previous items were already permanently removed from System Trash.",
         "历史项目已从系统回收站永久清空，已自动清理失效记录。", "歷史項目已從系統資源回收筒永久清空，已自動清理失效記錄。",
         "以前の項目はすでにゴミ箱から完全に削除されています。"},
        {named(Kind::restoreSingle, 4096), "Restored \"Moved photos\" back to Documents",
         "已将「Moved photos」原路还原至 Documents", "已將「Moved photos」原路還原至 Documents",
         "選択項目を元の場所へ復元しました (4 KB)"},
        {named(Kind::restoreSingleRenamed, 8192), "Restored as \"Moved photos\" (kept existing file intact)",
         "原路径已有新文件，已安全还原为「Moved photos」", "原路徑已有新檔案，已安全還原為「Moved photos」",
         "選択項目を元の場所へ復元しました (8 KB)"},
        {named(Kind::restoreSingleGone),
         "\"Moved photos\" was already permanently removed from System Trash and cannot be restored.",
         "「Moved photos」已从系统回收站永久清空，无法再次还原。", "「Moved photos」已從系統資源回收筒永久清空，無法再次還原。",
         "「Moved photos」はすでにゴミ箱から完全に削除されているため復元できません。"},
        {named(Kind::restoreSingleMissing), "\"Moved photos\" was already emptied from Trash.",
         "「Moved photos」已从系统回收站清空。", "「Moved photos」已從系統資源回收筒清空。",
         "「Moved photos」はすでにゴミ箱から消去されています。"},
        {named(Kind::restoreSingleFailed),
         "Could not restore \"Moved photos\" — check folder permissions or Reveal in Trash.",
         "无法还原「Moved photos」，请检查原目录写入权限。", "無法還原「Moved photos」，請檢查原目錄寫入權限。",
         "「Moved photos」を復元できませんでした。フォルダ権限を確認してください。"},
        {named(Kind::ignore), "Added \"Moved photos\" to Permanent Ignore Whitelist", "已将「Moved photos」加入永久忽略白名单",
         "已將「Moved photos」加入永久忽略白名單", "「Moved photos」を除外リストに追加しました"},
        {banner(Kind::trashEmptied, 3, 1'500'000), "Permanently Emptied Trash (3 items) · Reclaimed 1.5 MB",
         "已永久清空回收站 (3 项) · 物理释放 1.5 MB", "已永久清空資源回收筒 (3 項) · 物理釋放 1.5 MB",
         "完全削除完了 · 1.5 MB を完全に消去しました"},
        {banner(Kind::trashAlreadyEmpty), "System Trash is already empty.", "回收站当前已是空置状态。", "資源回收筒當前已是空置狀態。",
         "ゴミ箱はすでに空です。"},
        {banner(Kind::trashUnreadable), "Could not read System Trash. Check folder permissions.",
         "无法读取系统回收站，请检查文件夹权限。", "無法讀取系統資源回收筒，請檢查資料夾權限。",
         "ゴミ箱を読み取れませんでした。フォルダの権限を確認してください。"},
    };
    for (const Shown& c : cases) {
        const int kind = static_cast<int>(c.banner.kind);
        // The banners' words as written, shown as this desktop shows them.
        EXPECT_EQ(in(AppLanguage::en).localizeBanner(c.banner), displayText(c.en, AppLanguage::en)) << kind;
        EXPECT_EQ(in(AppLanguage::zhHans).localizeBanner(c.banner), displayText(c.zhHans, AppLanguage::zhHans)) << kind;
        EXPECT_EQ(in(AppLanguage::zhHant).localizeBanner(c.banner), displayText(c.zhHant, AppLanguage::zhHant)) << kind;
        EXPECT_EQ(in(AppLanguage::ja).localizeBanner(c.banner), displayText(c.ja, AppLanguage::ja)) << kind;
    }
}

TEST(BannerLocalization, TheWindowPrefersTheRecordedBannerOverItsText) {
    const CleaningBanner restored = banner(Kind::restoreAll, 2, 12'000);
    const QString text = QStringLiteral("Restored 2 items (12 KB) to original folders");
    const qint64 lastPurgeFreed = 2'000'000'000;
    EXPECT_EQ(in(AppLanguage::ja).localizeBanner(text, lastPurgeFreed, restored),
              QStringLiteral("選択項目を元の場所へ復元しました (12 KB)"));
    EXPECT_EQ(in(AppLanguage::ja).localizeBanner(text, lastPurgeFreed, std::nullopt),
              QStringLiteral("選択項目を元の場所へ復元しました (2.00 GB)"))
        << "a text without a record falls back to the keyword rules";
}

// A banner that a later step extended (a removal command run after the purge) reads whole in the window's
// language, also when the language changed after it was shown.
TEST(BannerLocalization, AnExtendedBannerReadsWholeInEveryLanguage) {
    const CleaningBanner moved = purge(true, 1, 2'700'000);
    const QString line = QStringLiteral("flatpak uninstall --user --noninteractive -- org.x.Notes");
    const LanguageTexts ran(QStringLiteral("Ran ") + line + QStringLiteral(" (cannot be undone)"),
                            QStringLiteral("已运行 ") + line + QStringLiteral("（不可撤回）"), std::nullopt,
                            line + QStringLiteral(" を実行しました（元に戻せません）"));
    const QString shownInEnglish = moved.text() + QStringLiteral(" · ") + ran.en;
    const struct {
        AppLanguage language;
        QString note;
    } cases[] = {{AppLanguage::en, ran.en}, {AppLanguage::zhHans, ran.zhHans}, {AppLanguage::zhHant, ran.zhHant},
                 {AppLanguage::ja, ran.ja}};
    for (const auto& c : cases) {
        const QString shown = in(c.language).localizeBanner(shownInEnglish, 0, moved, {ran});
        EXPECT_EQ(shown, in(c.language).localizeBanner(moved) + QStringLiteral(" · ") + c.note)
            << rawValue(c.language).toStdString();
    }
    EXPECT_FALSE(in(AppLanguage::zhHans).localizeBanner(shownInEnglish, 0, moved, {ran}).contains(QStringLiteral("Ran ")));
}

TEST(BannerLocalization, KeywordRulesForTextsWithoutARecord) {
    const qint64 freed = 2'000'000'000;
    const std::tuple<AppLanguage, QString, QString> cases[] = {
        // English keeps English banners and rebuilds Chinese ones with the freed bytes.
        {AppLanguage::en, "Restored 2 items (12 KB) to original folders",
         "Restored 2 items (12 KB) to original folders"},
        {AppLanguage::en, "已为您原路还原 2 项文件（共 12 KB）",
         "Restored selected items back to their original locations (2.00 GB)"},
        {AppLanguage::en, "Restored 1 item; Moved 2", "Restored 1 item; Moved 2"},
        {AppLanguage::en, "已永久删除 3 项缓存 · 释放 1 KB", "Permanently deleted 2.00 GB (cannot be undone)"},
        {AppLanguage::en, "Permanently Deleted 1 caches · Freed 1 KB", "Permanently Deleted 1 caches · Freed 1 KB"},
        {AppLanguage::en, "已移入回收站 3 项缓存 · 腾出 2.5 MB", "Moved 2.00 GB to Trash (⌘Z to Undo)"},
        {AppLanguage::en, "Moved 3 caches to Trash · Freed 2.5 MB", "Moved 3 caches to Trash · Freed 2.5 MB"},
        {AppLanguage::en, "已将「x」加入永久忽略白名单", "Added to Permanent Ignore List"},
        {AppLanguage::en, "已永久清空回收站 (3 项) · 物理释放 1 KB", "已永久清空回收站 (3 项) · 物理释放 1 KB"},
        {AppLanguage::en, "Nothing to see", "Nothing to see"},
        {AppLanguage::en, "", ""},
        // Japanese rebuilds what does not read in Japanese yet.
        {AppLanguage::ja, "Moved 3 caches to Trash · Freed 2.5 MB", "ゴミ箱へ移動完了 · 2.00 GB（⌘Zで復元可能）"},
        {AppLanguage::ja, "Restored 2 items (12 KB) to original folders", "選択項目を元の場所へ復元しました (2.00 GB)"},
        {AppLanguage::ja, "已永久删除 3 项缓存", "完全削除完了 · 2.00 GB を完全に消去しました"},
        {AppLanguage::ja, "Emptied System Trash", "完全削除完了 · 2.00 GB を完全に消去しました"},
        {AppLanguage::ja, "「x」を除外リストに追加しました", "「x」を除外リストに追加しました"},
        {AppLanguage::ja, "Ignore List updated", "除外リストに登録しました"},
        {AppLanguage::ja, "元に戻しました · 2 件（3.0 MB）を復元", "元に戻しました · 2 件（3.0 MB）を復元"},
        {AppLanguage::ja, "", ""},
        // Chinese: Simplified unchanged, Traditional converted without keyword logic.
        {AppLanguage::zhHans, "Moved 3 caches to Trash", "Moved 3 caches to Trash"},
        {AppLanguage::zhHans, "已移入回收站 3 项缓存", "已移入回收站 3 项缓存"},
        {AppLanguage::zhHant, "已移入回收站 3 项缓存", "已移入資源回收筒 3 項快取"},
        {AppLanguage::zhHant, "Moved 3 caches to Trash", "Moved 3 caches to Trash"},
        {AppLanguage::zhHant, "", ""},
    };
    for (const auto& [language, text, shown] : cases) {
        EXPECT_EQ(in(language).localizeBanner(text, freed), displayText(shown, language))
            << rawValue(language).toStdString() << ": " << text.toStdString();
    }
    EXPECT_EQ(in(AppLanguage::en).localizeBanner(QStringLiteral("已移入回收站"), -5),
              QStringLiteral("Moved 0 KB to Trash (Ctrl+Z to Undo)"));
}
