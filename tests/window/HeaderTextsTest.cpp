#include <gtest/gtest.h>

#include "QStringPrinting.h"
#include "window/HeaderTexts.h"
#include "window/LanguageChoice.h"
#include "window/RestoreHistoryPopover.h"

using namespace HeaderTexts;

TEST(HeaderTexts, StatusCancelAndHistory) {
    EXPECT_EQ(statusText(AppLanguage::en, false, 0.5), QStringLiteral("Local Rule & SHA-256 Inspector Ready"));
    EXPECT_EQ(statusText(AppLanguage::ja, false, 0), QStringLiteral("ローカルルール・SHA-256検査準備完了"));
    const struct {
        double progress;
        const char* text;
    } progress[] = {{0.56, "Scanning Disk... (56%)"}, {1.0, "Scanning Disk... (100%)"}, {0.999, "Scanning Disk... (99%)"},
                    {0, "Scanning Disk... (0%)"}};
    for (const auto& c : progress) EXPECT_EQ(statusText(AppLanguage::en, true, c.progress), QString::fromUtf8(c.text));
    EXPECT_EQ(statusText(AppLanguage::zhHant, true, 0.28), QStringLiteral("全盤深度掃描中... (28%)"));

    EXPECT_EQ(cancelTitle(AppLanguage::en), QStringLiteral("Cancel"));
    for (AppLanguage lang : {AppLanguage::zhHans, AppLanguage::zhHant, AppLanguage::ja}) {
        EXPECT_EQ(cancelTitle(lang), QStringLiteral("停止"));
    }
    EXPECT_EQ(historyButtonTitle(AppLanguage::en, 0), QStringLiteral("Undo Restore"));
    EXPECT_EQ(historyButtonTitle(AppLanguage::en, 3), QStringLiteral("Undo Restore (3)"));
    EXPECT_EQ(historyButtonTitle(AppLanguage::ja, 3), QStringLiteral("元に戻す (3)"));
    EXPECT_EQ(moveToTrashLabel(AppLanguage::zhHans), QStringLiteral("先移入回收站"));
    EXPECT_EQ(appearanceTitle(AppLanguage::en, false), QStringLiteral("Obsidian"));
    EXPECT_EQ(appearanceTitle(AppLanguage::ja, true), QStringLiteral("クォーツ明"));
    EXPECT_EQ(switchLanguageLabel(AppLanguage::zhHant), QStringLiteral("切換介面語言"));
}

TEST(HeaderTexts, LanguageButtonAndPopoverMarks) {
    const struct {
        const char* raw;
        AppLanguage display;
        const char* tag;
        bool follows;
    } cases[] = {
        {"system", AppLanguage::zhHant, "AUTO", true},
        {"ja", AppLanguage::ja, "JA", false},
        {"zh-Hans", AppLanguage::zhHans, "ZH-HANS", false},
        {"", AppLanguage::en, "EN", true},       // unknown text: the system's language, not AUTO
        {"System", AppLanguage::en, "EN", true},
    };
    for (const auto& c : cases) {
        const QString raw = QString::fromUtf8(c.raw);
        EXPECT_EQ(languageModeTag(raw, c.display), QString::fromUtf8(c.tag)) << c.raw;
        EXPECT_EQ(LanguageChoice::followsSystem(raw), c.follows) << c.raw;
        int marked = 0;
        for (AppLanguage cell : allAppLanguages()) marked += LanguageChoice::isCellSelected(raw, cell, c.display);
        EXPECT_EQ(marked, c.follows ? 0 : 1) << c.raw;
    }
    EXPECT_TRUE(LanguageChoice::isCellSelected(u"zh-Hant", AppLanguage::zhHant, AppLanguage::zhHant));
    EXPECT_EQ(languageCode(AppLanguage::ja), QStringLiteral("JP"));
    EXPECT_EQ(nativeName(AppLanguage::zhHant), QStringLiteral("繁體中文"));
    EXPECT_EQ(LanguageChoice::followSystemText(AppLanguage::en, AppLanguage::ja), QStringLiteral("Follow System (日本語)"));
    EXPECT_EQ(LanguageChoice::followSystemText(AppLanguage::zhHant, AppLanguage::en),
              QStringLiteral("跟隨系統預設 (English)"));
    EXPECT_EQ(LanguageChoice::title(AppLanguage::zhHant), QStringLiteral("介面語言切換"));
    EXPECT_EQ(LanguageChoice::subtitle(AppLanguage::zhHant), QStringLiteral("點擊即刻熱切換，無需重啟應用"));
    EXPECT_EQ(LanguageChoice::regionLine(AppLanguage::zhHant), QStringLiteral("香港 / 澳門 / 台灣"));
}

TEST(HeaderTexts, RestoreHistoryWords) {
    EXPECT_EQ(RestoreHistoryTexts::of(AppLanguage::en).title, QStringLiteral("Undo Vault · Recently Cleaned"));
    EXPECT_EQ(RestoreHistoryTexts::of(AppLanguage::zhHans).restoreAll, QStringLiteral("全部一键还原"));
    EXPECT_EQ(RestoreHistoryTexts::of(AppLanguage::ja).restore, QStringLiteral("復元"));
    EXPECT_EQ(RestoreHistoryTexts::of(AppLanguage::zhHant).empty,
              QStringLiteral("本次工作階段暫無清理記錄，清理後的檔案可隨時在此一鍵放回原處。"));
}
