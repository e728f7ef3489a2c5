#include <gtest/gtest.h>

#include "QStringPrinting.h"
#include "language/DisplayText.h"
#include "language/Texts4.h"

TEST(Texts4, PicksTheWindowLanguage) {
    const Texts4 texts{QStringLiteral("Done"), QStringLiteral("完成"), QStringLiteral("完成了"), QStringLiteral("完了")};
    EXPECT_EQ(texts.pick(AppLanguage::en), QStringLiteral("Done"));
    EXPECT_EQ(texts.pick(AppLanguage::zhHans), QStringLiteral("完成"));
    EXPECT_EQ(texts.pick(AppLanguage::zhHant), QStringLiteral("完成了"));
    EXPECT_EQ(texts.pick(AppLanguage::ja), QStringLiteral("完了"));
    EXPECT_EQ(texts.pick(static_cast<AppLanguage>(42)), QStringLiteral("Done")) << "English is the default branch";
}

TEST(Texts4, ConvertedTraditionalUsesTaiwanVocabulary) {
    const Texts4 texts = Texts4::withConvertedTraditional(QStringLiteral("Cache files"), QStringLiteral("缓存文件"),
                                                          QStringLiteral("キャッシュ"));
    EXPECT_EQ(texts.zhHant, QStringLiteral("快取檔案"));
    EXPECT_EQ(texts.pick(AppLanguage::ja), QStringLiteral("キャッシュ"));
}

TEST(DisplayText, CommandGlyphReadsCtrl) {
    const std::pair<QString, QString> cases[] = {
        {"Moved 1 GB to Trash (⌘Z to Undo)", "Moved 1 GB to Trash (Ctrl+Z to Undo)"},
        {"ゴミ箱へ移動完了 · 1 GB（⌘Zで復元可能）", "ゴミ箱へ移動完了 · 1 GB（Ctrl+Zで復元可能）"},
        {"⌘R · ⌘Z", "Ctrl+R · Ctrl+Z"},
        {"No shortcut here", "No shortcut here"},
        {"", ""},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(displayText(text), shown) << text.toStdString();
}
