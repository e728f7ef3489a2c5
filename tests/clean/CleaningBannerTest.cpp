#include <gtest/gtest.h>

#include "LanguageScope.h"
#include "QStringPrinting.h"
#include "clean/banner/CleaningBanner.h"

namespace {

using Kind = CleaningBanner::Kind;

CleaningBanner purge(int cleaned, int skipped, qint64 bytes, bool trashOn, QStringList busy = {}) {
    CleaningBanner b;
    b.kind = Kind::purge;
    b.count = cleaned;
    b.skippedCount = skipped;
    b.bytes = bytes;
    b.movedToTrash = trashOn;
    b.busyApplications = std::move(busy);
    b.label = QStringLiteral("cache items");
    return b;
}

CleaningBanner named(Kind kind, const QString& name, const QString& folder = {}) {
    CleaningBanner b;
    b.kind = kind;
    b.name = name;
    b.folder = folder;
    return b;
}

CleaningBanner counted(Kind kind, int count, qint64 bytes) {
    CleaningBanner b;
    b.kind = kind;
    b.count = count;
    b.bytes = bytes;
    return b;
}

CleaningBanner ignored(const QString& label) {
    CleaningBanner b;
    b.kind = Kind::ignore;
    b.label = label;
    return b;
}

struct Case {
    const char* language;
    CleaningBanner banner;
    QString text;
};

}  // namespace

TEST(CleaningBanner, APurgeWhoseHistoryCouldNotBeSavedSaysSoInEachLanguage) {
    CleaningBanner b = purge(3, 2, 2'500'000, true);
    b.kind = Kind::purgeHistoryNotSaved;
    CleaningBanner busy = b;
    busy.busyApplications = {QStringLiteral("Xcode")};
    const Case cases[] = {
        {"en", b, QStringLiteral("Moved 3 cache items to Trash · Freed 2.5 MB (2 busy/protected skipped) · Could not save the undo record")},
        {"zh-Hans", b, QStringLiteral("已移入回收站 3 项 cache items · 腾出 2.5 MB（2 项占用或保护已跳过） · 撤销记录未能保存")},
        {"zh-Hant", b, QStringLiteral("已移入資源回收筒 3 項 cache items · 騰出 2.5 MB（2 項佔用或保護已跳過） · 撤銷記錄未能儲存")},
        {"ja", b, QStringLiteral("3 件のcache itemsをゴミ箱に移動 · 2.5 MB を解放（使用中または保護された 2 件をスキップ） · 元に戻すための記録を保存できませんでした")},
        {"ja", busy, QStringLiteral("3 件のcache itemsをゴミ箱に移動 · 2.5 MB を解放 · 実行中のアプリをスキップしました：Xcode を終了してから再度お試しください · 元に戻すための記録を保存できませんでした")},
    };
    for (const Case& c : cases) {
        LanguageScope language(QString::fromLatin1(c.language));
        EXPECT_EQ(c.banner.text(), c.text) << c.language;
        EXPECT_EQ(c.banner.category(), CleaningBanner::Category::failure);
    }
}

TEST(CleaningBanner, ItemsLeftInPlaceForWantOfAWayBackAreCountedApartInEachLanguage) {
    CleaningBanner b = purge(1, 3, 4096, true);
    b.unrecordedCount = 2;
    const Case cases[] = {
        {"en", b, QStringLiteral("Moved 1 of the cache items to Trash · Freed 4 KB (1 busy/protected skipped) · 2 items left in place: no room to save the way to restore them")},
        {"zh-Hans", b, QStringLiteral("已移入回收站 1 项 cache items · 腾出 4 KB（1 项占用或保护已跳过） · 2 项未移动：磁盘空间不足，无法保存还原记录")},
        {"zh-Hant", b, QStringLiteral("已移入資源回收筒 1 項 cache items · 騰出 4 KB（1 項佔用或保護已跳過） · 2 項未移動：磁碟空間不足，無法儲存還原記錄")},
        {"ja", b, QStringLiteral("1 件のcache itemsをゴミ箱に移動 · 4 KB を解放（使用中または保護された 1 件をスキップ） · 2 件は移動していません：復元用の記録を保存する空き容量がありません")},
    };
    for (const Case& c : cases) {
        LanguageScope language(QString::fromLatin1(c.language));
        EXPECT_EQ(c.banner.text(), c.text) << c.language;
    }
}

TEST(CleaningBanner, ItemsThatChangedSinceTheScanAreCountedApartInEachLanguage) {
    CleaningBanner deleted = purge(2, 2, 4096, false);
    deleted.changedCount = 2;
    // With the Trash on, the history lost and a full disk besides: every suffix in its order.
    CleaningBanner unsaved = purge(1, 3, 4096, true);
    unsaved.kind = Kind::purgeHistoryNotSaved;
    unsaved.unrecordedCount = 1;
    unsaved.changedCount = 1;
    CleaningBanner moved = purge(3, 2, 4096, true, {QStringLiteral("Xcode")});
    moved.changedCount = 1;
    const Case cases[] = {
        {"en", moved, QStringLiteral("Moved 3 cache items to Trash · Freed 4 KB · Skipped active app(s): quit Xcode first · 1 item left in place: it changed since the scan")},
        {"zh-Hant", moved, QStringLiteral("已移入資源回收筒 3 項 cache items · 騰出 4 KB · 已跳過運行中軟體 (Xcode)，請退出後再清 · 1 項未刪除：掃描後已有變動")},
        {"ja", moved, QStringLiteral("3 件のcache itemsをゴミ箱に移動 · 4 KB を解放 · 実行中のアプリをスキップしました：Xcode を終了してから再度お試しください · 1 件は削除していません：スキャン後に変更されています")},
        {"en", deleted, QStringLiteral("Permanently Deleted 2 cache items · Freed 4 KB · 2 items left in place: they changed since the scan")},
        {"zh-Hans", deleted, QStringLiteral("已永久删除 2 项 cache items · 释放 4 KB · 2 项未删除：扫描后已有变动")},
        {"zh-Hant", deleted, QStringLiteral("已永久刪除 2 項 cache items · 釋放 4 KB · 2 項未刪除：掃描後已有變動")},
        {"ja", deleted, QStringLiteral("2 件のcache itemsを完全に削除 · 4 KB を解放 · 2 件は削除していません：スキャン後に変更されています")},
        {"en", unsaved, QStringLiteral("Moved 1 of the cache items to Trash · Freed 4 KB (1 busy/protected skipped) · Could not save the undo record · 1 item left in place: no room to save the way to restore it · 1 item left in place: it changed since the scan")},
        {"zh-Hans", unsaved, QStringLiteral("已移入回收站 1 项 cache items · 腾出 4 KB（1 项占用或保护已跳过） · 撤销记录未能保存 · 1 项未移动：磁盘空间不足，无法保存还原记录 · 1 项未删除：扫描后已有变动")},
        {"zh-Hant", unsaved, QStringLiteral("已移入資源回收筒 1 項 cache items · 騰出 4 KB（1 項佔用或保護已跳過） · 撤銷記錄未能儲存 · 1 項未移動：磁碟空間不足，無法儲存還原記錄 · 1 項未刪除：掃描後已有變動")},
        {"ja", unsaved, QStringLiteral("1 件のcache itemsをゴミ箱に移動 · 4 KB を解放（使用中または保護された 1 件をスキップ） · 元に戻すための記録を保存できませんでした · 1 件は移動していません：復元用の記録を保存する空き容量がありません · 1 件は削除していません：スキャン後に変更されています")},
    };
    for (const Case& c : cases) {
        LanguageScope language(QString::fromLatin1(c.language));
        EXPECT_EQ(c.banner.text(), c.text) << c.language;
    }
}

TEST(CleaningBanner, RestoresThatLeftItemsBehindSayHowManyAndWhy) {
    using Failure = CleaningBanner::RestoreFailure;
    auto failing = [](Kind kind, int restored, int failed, Failure reason) {
        CleaningBanner b = counted(kind, restored, 4096);
        b.failedCount = failed;
        b.failureReason = reason;
        return b;
    };
    CleaningBanner unsaved = counted(Kind::restoreAll, 2, 8192);
    unsaved.historyNotSaved = true;
    const Case cases[] = {
        {"en", failing(Kind::undo, 1, 2, Failure::permission),
         QStringLiteral("Undo complete · Restored 1 item (4 KB) · 2 could not be restored: access denied")},
        {"ja", failing(Kind::undo, 1, 2, Failure::mixed),
         QStringLiteral("元に戻しました · 1 件（4 KB）を復元 · 2 件を復元できませんでした")},
        {"en", failing(Kind::restoreAll, 2, 1, Failure::other),
         QStringLiteral("Restored 2 items (4 KB) to original folders · 1 could not be restored: the move failed")},
        {"zh-Hans", failing(Kind::restoreAll, 2, 1, Failure::other),
         QStringLiteral("已为您原路还原 2 项文件（共 4 KB） · 1 项无法还原：移动失败")},
        {"zh-Hant", failing(Kind::restoreAll, 2, 1, Failure::other),
         QStringLiteral("已為您原路還原 2 項檔案（共 4 KB） · 1 項無法還原：移動失敗")},
        {"ja", failing(Kind::restoreAll, 2, 1, Failure::permission),
         QStringLiteral("2 件（4 KB）を元のフォルダに復元しました · 1 件を復元できませんでした：アクセスが拒否されました")},
        {"en", failing(Kind::restoreAllFailed, 0, 1, Failure::other), QStringLiteral("Could not restore 1 item: the move failed")},
        {"zh-Hans", failing(Kind::restoreAllFailed, 0, 3, Failure::mixed), QStringLiteral("无法还原 3 项")},
        {"zh-Hant", failing(Kind::restoreAllFailed, 0, 1, Failure::permission), QStringLiteral("無法還原 1 項：沒有存取權限")},
        {"ja", failing(Kind::restoreAllFailed, 0, 1, Failure::other), QStringLiteral("1 件を復元できませんでした：移動できませんでした")},
        {"en", unsaved, QStringLiteral("Restored 2 items (8 KB) to original folders · Could not save the undo record")},
        {"ja", unsaved, QStringLiteral("2 件（8 KB）を元のフォルダに復元しました · 元に戻すための記録を保存できませんでした")},
    };
    for (const Case& c : cases) {
        LanguageScope language(QString::fromLatin1(c.language));
        EXPECT_EQ(c.banner.text(), c.text) << c.language;
    }
    EXPECT_EQ(failing(Kind::restoreAllFailed, 0, 1, Failure::other).category(), CleaningBanner::Category::failure);
}

TEST(CleaningBanner, TemporaryItemsDeletedForGoodAreCountedApartFromTheMovedOnes) {
    CleaningBanner b = purge(3, 0, 8192, true);
    b.deletedCount = 1;
    CleaningBanner unsaved = b;
    unsaved.kind = Kind::purgeHistoryNotSaved;
    const Case cases[] = {
        {"en", b, QStringLiteral("Moved 2 cache items to Trash · Permanently deleted 1 temporary item · Freed 8 KB")},
        {"zh-Hans", b, QStringLiteral("已移入回收站 2 项 cache items · 永久删除 1 项临时文件 · 腾出 8 KB")},
        {"zh-Hant", b, QStringLiteral("已移入資源回收筒 2 項 cache items · 永久刪除 1 項臨時檔案 · 騰出 8 KB")},
        {"ja", b, QStringLiteral("2 件のcache itemsをゴミ箱に移動 · 一時ファイル 1 件を完全に削除 · 8 KB を解放")},
        {"en", unsaved,
         QStringLiteral("Moved 2 cache items to Trash · Permanently deleted 1 temporary item · Freed 8 KB · Could not save the undo record")},
    };
    for (const Case& c : cases) {
        LanguageScope language(QString::fromLatin1(c.language));
        EXPECT_EQ(c.banner.text(), c.text) << c.language;
    }
}

// With the Trash on, temporary items are deleted for good: a part that counts nothing is left out, and
// one temporary item is one item.
TEST(CleaningBanner, APurgeOfTemporaryItemsOnlySaysNothingOfTheTrash) {
    CleaningBanner two = purge(2, 0, 8192, true);
    two.deletedCount = 2;
    CleaningBanner one = purge(1, 0, 8192, true);
    one.deletedCount = 1;
    const Case cases[] = {
        {"en", two, QStringLiteral("Permanently deleted 2 temporary items · Freed 8 KB")},
        {"zh-Hans", two, QStringLiteral("永久删除 2 项临时文件 · 腾出 8 KB")},
        {"zh-Hant", two, QStringLiteral("永久刪除 2 項臨時檔案 · 騰出 8 KB")},
        {"ja", two, QStringLiteral("一時ファイル 2 件を完全に削除 · 8 KB を解放")},
        {"en", one, QStringLiteral("Permanently deleted 1 temporary item · Freed 8 KB")},
    };
    for (const Case& c : cases) {
        LanguageScope language(QString::fromLatin1(c.language));
        EXPECT_EQ(c.banner.text(), c.text) << c.language;
    }
}

// A banner of one cleaned item names it instead of counting it under the batch's label.
TEST(CleaningBanner, APurgeOfOneItemNamesIt) {
    auto single = [](bool trashOn, int deleted) {
        CleaningBanner b = purge(1, 0, 12'288, trashOn);
        b.label = QStringLiteral("Sync Notes");
        b.name = QStringLiteral("Sync Notes");
        b.deletedCount = deleted;
        return b;
    };
    CleaningBanner skipped = single(true, 0);
    skipped.skippedCount = 2;
    const Case cases[] = {
        {"en", single(true, 0), QStringLiteral("Moved \"Sync Notes\" to Trash · Freed 12 KB")},
        {"zh-Hans", single(true, 0), QStringLiteral("已将「Sync Notes」移入回收站 · 腾出 12 KB")},
        {"zh-Hant", single(true, 0), QStringLiteral("已將「Sync Notes」移入資源回收筒 · 騰出 12 KB")},
        {"ja", single(true, 0), QStringLiteral("「Sync Notes」をゴミ箱に移動 · 12 KB を解放")},
        {"en", single(false, 0), QStringLiteral("Permanently Deleted \"Sync Notes\" · Freed 12 KB")},
        {"zh-Hans", single(false, 0), QStringLiteral("已永久删除「Sync Notes」 · 释放 12 KB")},
        {"zh-Hant", single(false, 0), QStringLiteral("已永久刪除「Sync Notes」 · 釋放 12 KB")},
        {"ja", single(false, 0), QStringLiteral("「Sync Notes」を完全に削除 · 12 KB を解放")},
        {"en", single(true, 1), QStringLiteral("Permanently deleted temporary item \"Sync Notes\" · Freed 12 KB")},
        {"ja", single(true, 1), QStringLiteral("一時ファイル「Sync Notes」を完全に削除 · 12 KB を解放")},
        {"en", skipped, QStringLiteral("Moved \"Sync Notes\" to Trash · Freed 12 KB (2 busy/protected skipped)")},
    };
    for (const Case& c : cases) {
        LanguageScope language(QString::fromLatin1(c.language));
        EXPECT_EQ(c.banner.text(), c.text) << c.language << " " << c.text.toStdString();
    }
}

// Sizes keep DiskFormat's text from 1 KB up; below it they are written in bytes, so nothing removed
// reads as 0 KB. A purge that freed nothing says nothing of it.
TEST(CleaningBanner, SizesBelowOneKilobyteAreWrittenInBytes) {
    const struct {
        const char* language;
        qint64 bytes;
        const char* size;
    } sizes[] = {
        {"en", 512, "512 bytes"}, {"en", 1, "1 byte"},       {"en", 999, "999 bytes"},  {"en", 1000, "1 KB"},
        {"en", 0, "0 KB"},        {"en", -5, "0 KB"},        {"zh-Hans", 512, "512 字节"}, {"zh-Hant", 512, "512 位元組"},
        {"ja", 512, "512 バイト"}, {"ja", 2'500'000, "2.5 MB"},
    };
    for (const auto& s : sizes) {
        const CleaningBanner::Texts t = bannerSize(s.bytes);
        const QString shown = QString::fromLatin1(s.language) == u"en"        ? t.en
                              : QString::fromLatin1(s.language) == u"zh-Hans" ? t.zhHans
                              : QString::fromLatin1(s.language) == u"zh-Hant" ? *t.zhHant
                                                                                : *t.ja;
        EXPECT_EQ(shown, QString::fromUtf8(s.size)) << s.language << " " << s.bytes;
    }
    const Case cases[] = {
        {"en", purge(2, 0, 512, true), QStringLiteral("Moved 2 cache items to Trash · Freed 512 bytes")},
        {"zh-Hans", purge(2, 0, 512, false), QStringLiteral("已永久删除 2 项 cache items · 释放 512 字节")},
        {"zh-Hant", purge(2, 0, 512, true), QStringLiteral("已移入資源回收筒 2 項 cache items · 騰出 512 位元組")},
        {"en", purge(2, 0, 0, true), QStringLiteral("Moved 2 cache items to Trash")},
        {"en", counted(Kind::undo, 1, 300), QStringLiteral("Undo complete · Restored 1 item (300 bytes)")},
        {"ja", counted(Kind::undo, 2, 300), QStringLiteral("元に戻しました · 2 件（300 バイト）を復元")},
        {"zh-Hant", counted(Kind::undo, 2, 300), QStringLiteral("已撤銷上次清理 · 原路還原 2 項（300 位元組）")},
        {"en", counted(Kind::trashEmptied, 1, 700), QStringLiteral("Permanently Emptied Trash (1 item) · Reclaimed 700 bytes")},
    };
    for (const Case& c : cases) {
        LanguageScope language(QString::fromLatin1(c.language));
        EXPECT_EQ(c.banner.text(), c.text) << c.language << " " << c.text.toStdString();
    }
}

// An undo or restore-all whose items came back beside newer files says how many are "(Restored)" copies.
// A count of one reads "1 item" in English wherever a banner counts; the other languages count with a
// measure word that has no plural.
TEST(CleaningBanner, OneOfAnythingIsOneItemInEnglish) {
    const Case cases[] = {
        {"en", counted(Kind::restoreAll, 1, 300), QStringLiteral("Restored 1 item (300 bytes) to original folders")},
        {"en", counted(Kind::restoreAll, 2, 300), QStringLiteral("Restored 2 items (300 bytes) to original folders")},
        {"en", counted(Kind::undo, 2, 300), QStringLiteral("Undo complete · Restored 2 items (300 bytes)")},
        {"en", counted(Kind::trashEmptied, 2, 700), QStringLiteral("Permanently Emptied Trash (2 items) · Reclaimed 700 bytes")},
        // One item of a batch whose name the banner does not know is one of the batch's label.
        {"en", purge(1, 0, 0, false), QStringLiteral("Permanently Deleted 1 of the cache items")},
        {"en", purge(1, 0, 0, true), QStringLiteral("Moved 1 of the cache items to Trash")},
        {"zh-Hans", purge(1, 0, 0, true), QStringLiteral("已移入回收站 1 项 cache items")},
    };
    for (const Case& c : cases) {
        LanguageScope language(QString::fromLatin1(c.language));
        EXPECT_EQ(c.banner.text(), c.text) << c.language << " " << c.text.toStdString();
    }
}

TEST(CleaningBanner, BatchRestoresCountTheCopiesThatCameBackBesideNewerFiles) {
    auto renamed = [](Kind kind, int count, int renamedCount) {
        CleaningBanner b = counted(kind, count, 3'000'000);
        b.renamedCount = renamedCount;
        return b;
    };
    CleaningBanner failedToo = renamed(Kind::undo, 3, 2);
    failedToo.failedCount = 1;
    failedToo.failureReason = CleaningBanner::RestoreFailure::permission;
    const Case cases[] = {
        {"en", renamed(Kind::undo, 3, 3),
         QStringLiteral("Undo complete · Restored 3 items (3.0 MB) · 3 came back as \"(Restored)\" copies beside newer files")},
        {"en", renamed(Kind::undo, 3, 1),
         QStringLiteral("Undo complete · Restored 3 items (3.0 MB) · 1 came back as a \"(Restored)\" copy beside a newer file")},
        {"zh-Hans", renamed(Kind::undo, 3, 2),
         QStringLiteral("已撤销上次清理 · 原路还原 3 项（3.0 MB） · 其中 2 项因原位置已有较新的文件，以「(Restored)」副本还原在旁")},
        {"zh-Hant", renamed(Kind::undo, 3, 2),
         QStringLiteral("已撤銷上次清理 · 原路還原 3 項（3.0 MB） · 其中 2 項因原位置已有較新的檔案，以「(Restored)」副本還原在旁")},
        {"ja", renamed(Kind::undo, 3, 2),
         QStringLiteral("元に戻しました · 3 件（3.0 MB）を復元 · うち 2 件は新しいファイルがあったため「(Restored)」付きのコピーとして隣に復元")},
        {"en", renamed(Kind::restoreAll, 4, 2),
         QStringLiteral("Restored 4 items (3.0 MB) to original folders · 2 came back as \"(Restored)\" copies beside newer files")},
        {"en", renamed(Kind::undo, 3, 0), QStringLiteral("Undo complete · Restored 3 items (3.0 MB)")},
        {"en", failedToo,
         QStringLiteral("Undo complete · Restored 3 items (3.0 MB) · 2 came back as \"(Restored)\" copies beside newer files · 1 could not be restored: access denied")},
    };
    for (const Case& c : cases) {
        LanguageScope language(QString::fromLatin1(c.language));
        EXPECT_EQ(c.banner.text(), c.text) << c.language << " " << c.text.toStdString();
    }
}

TEST(CleaningBanner, PurgeTexts) {
    const Case cases[] = {
        {"en", purge(3, 0, 2'500'000, true), QStringLiteral("Moved 3 cache items to Trash · Freed 2.5 MB")},
        {"en", purge(1, 3, 1000, false, {QStringLiteral("Slack"), QStringLiteral("Xcode")}),
         QStringLiteral("Permanently Deleted 1 of the cache items · Freed 1 KB · Skipped active app(s): quit Slack, Xcode first")},
        {"zh-Hans", purge(2, 1, 1'230'000'000, true),
         QStringLiteral("已移入回收站 2 项 cache items · 腾出 1.23 GB（1 项占用或保护已跳过）")},
        {"zh-Hans", purge(2, 1, 0, false, {QStringLiteral("Xcode")}),
         QStringLiteral("已永久删除 2 项 cache items · 已跳过运行中软件 (Xcode)，请退出后再清")},
        {"ja", purge(12345, 0, 4096, true), QStringLiteral("12345 件のcache itemsをゴミ箱に移動 · 4 KB を解放")},
    };
    for (const Case& c : cases) {
        LanguageScope language(QString::fromLatin1(c.language));
        EXPECT_EQ(c.banner.text(), c.text) << c.language;
        EXPECT_EQ(c.banner.category(), CleaningBanner::Category::purge);
    }
}

// A purge given something that removed none of it is a failure, and says why; one that removed some says
// what it left in place and why. A count and the batch's name never run together.
TEST(CleaningBanner, APurgeThatRemovedNothingFailsAndSaysWhy) {
    const auto left = [](int cleaned, bool trashOn, int denied, int failed, int changed, int refused,
                         QStringList busy = {}, const QString& name = {}) {
        CleaningBanner b = purge(cleaned, denied + failed + changed + refused, cleaned * 4096, trashOn, std::move(busy));
        b.deniedCount = denied;
        b.moveFailedCount = failed;
        b.changedCount = changed;
        b.name = name;
        return b;
    };
    using Category = CleaningBanner::Category;
    const struct {
        const char* language;
        CleaningBanner banner;
        QString text;
        Category category;
    } cases[] = {
        {"en", left(0, true, 1, 0, 0, 0, {}, "vim"),
         QStringLiteral("Could not move \"vim\" to Trash: no permission to move it out of its folder"), Category::failure},
        {"zh-Hans", left(0, true, 1, 0, 0, 0, {}, "vim"),
         QStringLiteral("未能将「vim」移入回收站：没有将其移出所在文件夹的权限"), Category::failure},
        {"zh-Hant", left(0, true, 1, 0, 0, 0, {}, "vim"),
         QStringLiteral("未能將「vim」移入資源回收筒：沒有將其移出所在資料夾的權限"), Category::failure},
        {"ja", left(0, true, 1, 0, 0, 0, {}, "vim"),
         QStringLiteral("「vim」をゴミ箱に移動できませんでした：元のフォルダから移動する権限がありません"), Category::failure},
        {"en", left(0, false, 0, 1, 0, 0, {}, "vim"), QStringLiteral("Could not delete \"vim\": the deletion failed"),
         Category::failure},
        {"en", left(0, true, 0, 0, 0, 4), QStringLiteral("Nothing was moved to Trash: a protected place or a kept copy (4 items)"),
         Category::failure},
        {"zh-Hans", left(0, true, 0, 0, 0, 2, {QStringLiteral("Xcode")}),
         QStringLiteral("没有任何项目移入回收站：正被 Xcode 使用，请先退出（2 项）"), Category::failure},
        {"en", left(0, false, 1, 0, 1, 1),
         QStringLiteral("Nothing was deleted: a protected place or a kept copy (1 item) · no permission to delete it from its "
                        "folder (1 item) · it changed since the scan (1 item)"),
         Category::failure},
        {"ja", left(0, true, 0, 2, 0, 0), QStringLiteral("ゴミ箱に移動した項目はありません：移動できませんでした（2 件）"),
         Category::failure},
        // Something went: a purge, with what stayed and why.
        {"en", left(2, true, 1, 1, 0, 0),
         QStringLiteral("Moved 2 cache items to Trash · Freed 8 KB · 1 item left in place: no permission to move it out of "
                        "its folder · 1 item left in place: the move failed"),
         Category::purge},
        {"zh-Hant", left(2, true, 1, 0, 0, 0),
         QStringLiteral("已移入資源回收筒 2 項 cache items · 騰出 8 KB · 1 項未移動：沒有將其移出所在資料夾的權限"), Category::purge},
    };
    for (const auto& c : cases) {
        LanguageScope language(QString::fromLatin1(c.language));
        EXPECT_EQ(c.banner.text(), c.text) << c.language;
        EXPECT_EQ(c.banner.category(), c.category) << c.language << " " << c.text.toStdString();
    }
    // A batch named like one of its items: its name stands apart from the count in every language.
    CleaningBanner vim = purge(2, 0, 0, true);
    vim.label = QStringLiteral("vim");
    const std::pair<const char*, QString> named[] = {
        {"en", QStringLiteral("Moved 2 vim to Trash")},
        {"zh-Hans", QStringLiteral("已移入回收站 2 项 vim")},
        {"zh-Hant", QStringLiteral("已移入資源回收筒 2 項 vim")},
        {"ja", QStringLiteral("2 件のvimをゴミ箱に移動")},
    };
    for (const auto& [lang, text] : named) {
        LanguageScope language(QString::fromLatin1(lang));
        EXPECT_EQ(vim.text(), text) << lang;
    }
}

TEST(CleaningBanner, RestoreTexts) {
    const Case cases[] = {
        {"en", counted(Kind::undo, 2, 3'000'000), QStringLiteral("Undo complete · Restored 2 items (3.0 MB)")},
        {"en", counted(Kind::undo, 0, 0), QStringLiteral("Undo complete · Restored 0 items (0 KB)")},
        {"ja", counted(Kind::undo, 2, 3'000'000), QStringLiteral("元に戻しました · 2 件（3.0 MB）を復元")},
        {"zh-Hans", counted(Kind::undo, 2, 3'000'000), QStringLiteral("已撤销上次清理 · 原路还原 2 项（3.0 MB）")},
        {"en", counted(Kind::undoAlreadyGone, 0, 0),
         QStringLiteral("Last cleaned batch was already permanently removed from System Trash.")},
        {"en", counted(Kind::restoreAll, 5, 12'000), QStringLiteral("Restored 5 items (12 KB) to original folders")},
        {"zh-Hans", counted(Kind::restoreAll, 5, 12'000), QStringLiteral("已为您原路还原 5 项文件（共 12 KB）")},
        // A Japanese window reads Japanese also where the banner once had English only.
        {"ja", counted(Kind::restoreAllNothing, 0, 0), QStringLiteral("以前の項目はすでにゴミ箱から完全に削除されています。")},
        {"ja", named(Kind::restoreSingleMissing, QStringLiteral("a.txt")), QStringLiteral("「a.txt」はすでにゴミ箱から消去されています。")},
        {"en", named(Kind::restoreSingle, QStringLiteral("a \"b\".txt"), QStringLiteral("Docs")),
         QStringLiteral("Restored \"a \"b\".txt\" back to Docs")},
        {"zh-Hans", named(Kind::restoreSingle, QStringLiteral("a.txt"), QStringLiteral("Docs")),
         QStringLiteral("已将「a.txt」原路还原至 Docs")},
        {"en", named(Kind::restoreSingleRenamed, QStringLiteral("a (Restored).txt")),
         QStringLiteral("Restored as \"a (Restored).txt\" (kept existing file intact)")},
        {"en", named(Kind::restoreSingleGone, QStringLiteral("a.txt")),
         QStringLiteral("\"a.txt\" was already permanently removed from System Trash and cannot be restored.")},
        {"zh-Hant", named(Kind::restoreSingleGone, QStringLiteral("a.txt")),
         QStringLiteral("「a.txt」已從系統資源回收筒永久清空，無法再次還原。")},
        {"en", named(Kind::restoreSingleMissing, QStringLiteral("a.txt")), QStringLiteral("\"a.txt\" was already emptied from Trash.")},
        {"en", named(Kind::restoreSingleFailed, QStringLiteral("a.txt")),
         QStringLiteral("Could not restore \"a.txt\" — check folder permissions or Reveal in Trash.")},
        {"ja", named(Kind::restoreSingleFailed, QStringLiteral("a.txt")),
         QStringLiteral("「a.txt」を復元できませんでした。フォルダ権限を確認してください。")},
    };
    for (const Case& c : cases) {
        LanguageScope language(QString::fromLatin1(c.language));
        EXPECT_EQ(c.banner.text(), c.text) << c.language << " " << c.text.toStdString();
    }
}

TEST(CleaningBanner, IgnoreAndTrashTexts) {
    const Case cases[] = {
        {"en", ignored(QStringLiteral("My \"Proj\"")), QStringLiteral("Added \"My \"Proj\"\" to Permanent Ignore Whitelist")},
        {"zh-Hans", ignored(QStringLiteral("node_modules")), QStringLiteral("已将「node_modules」加入永久忽略白名单")},
        {"zh-Hant", ignored(QStringLiteral("node_modules")), QStringLiteral("已將「node_modules」加入永久忽略白名單")},
        {"ja", ignored(QStringLiteral("node_modules")), QStringLiteral("「node_modules」を除外リストに追加しました")},
        {"en", counted(Kind::trashEmptied, 7, 5'000'000'000), QStringLiteral("Permanently Emptied Trash (7 items) · Reclaimed 5.00 GB")},
        {"zh-Hans", counted(Kind::trashEmptied, 7, 0), QStringLiteral("已永久清空回收站 (7 项) · 物理释放 0 KB")},
        {"ja", counted(Kind::trashAlreadyEmpty, 0, 0), QStringLiteral("ゴミ箱はすでに空です。")},
        {"en", counted(Kind::trashUnreadable, 0, 0), QStringLiteral("Could not read System Trash. Check folder permissions.")},
        {"zh-Hans", counted(Kind::trashUnreadable, 0, 0), QStringLiteral("无法读取系统回收站，请检查文件夹权限。")},
    };
    for (const Case& c : cases) {
        LanguageScope language(QString::fromLatin1(c.language));
        EXPECT_EQ(c.banner.text(), c.text) << c.language << " " << c.text.toStdString();
    }
    LanguageScope japanese(QStringLiteral("ja"));
    EXPECT_EQ(trashEmptyingProgressText(), QStringLiteral("ゴミ箱を完全に空にしています..."));
}

TEST(CleaningBanner, CategoriesSeparateFailuresFromOutcomes) {
    EXPECT_EQ(counted(Kind::trashUnreadable, 0, 0).category(), CleaningBanner::Category::failure);
    EXPECT_EQ(named(Kind::restoreSingleFailed, QStringLiteral("x")).category(), CleaningBanner::Category::failure);
    EXPECT_EQ(counted(Kind::trashAlreadyEmpty, 0, 0).category(), CleaningBanner::Category::emptying);
    EXPECT_EQ(counted(Kind::undo, 0, 0).category(), CleaningBanner::Category::restore);
    EXPECT_EQ(ignored(QStringLiteral("x")).category(), CleaningBanner::Category::ignore);
}
