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
    for (const auto& [text, shown] : cases) {
        for (AppLanguage language : allAppLanguages())
            EXPECT_EQ(displayText(text, language), shown) << text.toStdString();
    }
}

// The original desktop's programs become this desktop's, phrase by phrase in each language's own words;
// what no phrase covers becomes the file manager in the window's language, and the system's name goes.
TEST(DisplayText, NamesThisDesktopsProgramsInEveryLanguage) {
    using L = AppLanguage;
    const struct {
        L language;
        QString text;
        QString shown;
    } cases[] = {
        {L::en, "Reveal in Finder", "Show in Files"},
        {L::zhHans, "在 Finder 中显示", "在文件管理器中显示"},
        {L::zhHant, "在 Finder 中顯示", "在檔案管理員中顯示"},
        {L::ja, "Finderで表示", "ファイルマネージャで表示"},
        {L::en, "Finder", "Files"},
        {L::zhHans, "Finder", "文件管理器"},
        {L::zhHant, "Finder", "檔案管理員"},
        {L::ja, "Finder", "ファイル"},
        {L::en, "Follow macOS System (English)", "Follow System (English)"},
        {L::zhHans, "跟随 macOS 系统默认 (", "跟随系统默认 ("},
        {L::zhHant, "跟隨 macOS 系統預設 (", "跟隨系統預設 ("},
        {L::ja, "macOSシステム設定に従う (", "システム設定に従う ("},
        {L::en, "macOS DNS Cache Flushed", "DNS Cache Flushed"},
        {L::zhHans, "刷新 macOS DNS 缓存", "刷新 DNS 缓存"},
        {L::zhHant, "刷新 macOS DNS 快取", "刷新 DNS 快取"},
        {L::en, "Mac Power Tools & Startup (3)", "Power Tools & Startup (3)"},
        {L::ja, "Macメンテナンス・自動起動 (3)", "メンテナンス・自動起動 (3)"},
        {L::en, "Mac Maintenance", "Maintenance"},
        {L::en, "SHA-256 Verified · Native Mac", "SHA-256 Verified · Native Linux"},
        {L::ja, "SHA-256 厳密検証・Mac版", "SHA-256 厳密検証・Linux版"},
        {L::en, "This permanently deletes ALL items currently inside your macOS Trash (including files placed there "
                "outside Kestrale) and cannot be undone.",
         "This permanently deletes ALL items currently inside your Trash (including files placed there outside "
         "Kestrale) and cannot be undone."},
        {L::zhHans, "此操作将彻底删除回收站内的全部文件（含您此前在 Finder 删除的个人文件），不可撤回还原。",
         "此操作将彻底删除回收站内的全部文件（含您此前在文件管理器中删除的个人文件），不可撤回还原。"},
        {L::zhHant, "此操作將徹底刪除資源回收筒內的全部檔案（含您此前在 Finder 刪除的個人檔案），不可撤回還原。",
         "此操作將徹底刪除資源回收筒內的全部檔案（含您此前在檔案管理員中刪除的個人檔案），不可撤回還原。"},
        {L::zhHans, "右侧直接播放视频免跳 Finder", "右侧直接播放视频免跳转文件管理器"},
        {L::en, "Select to play inline or inspect thumbnail on the right without opening Finder.",
         "Select to play inline or inspect thumbnail on the right without opening the file manager."},
        {L::en, "Analyzed on your Mac only — nothing is uploaded", "Analyzed on this computer only — nothing is uploaded"},
        {L::zhHant, "只在你的 Mac 上分析，不上傳任何檔案", "只在你的電腦上分析，不上傳任何檔案"},
        {L::ja, "解析はMac上のみ・アップロードなし", "解析はこのPC上のみ・アップロードなし"},
        {L::en, "macOS System Data & Precompiled Cache", "System Data & Precompiled Cache"},
        {L::ja, "macOS システムデータ・キャッシュ", "システムデータ・キャッシュ"},
        // An engine text still in the language of the last scan keeps its own phrase.
        {L::ja, "Reveal in Finder", "Show in Files"},
        // Words no phrase covers.
        {L::en, "Open it in Finder", "Open it in the file manager"},
        {L::zhHant, "用 Finder 打開", "用檔案管理員打開"},
        {L::en, "Rebuildable macOS caches", "Rebuildable caches"},
        // Third-party programs the cards clean keep their names.
        {L::en, "Xcode DerivedData & Safari cache", "Xcode DerivedData & Safari cache"},
    };
    for (const auto& c : cases) EXPECT_EQ(displayText(c.text, c.language), c.shown) << c.text.toStdString();
}

TEST(DisplayText, Texts4PicksWhatThisDesktopShows) {
    const Texts4 texts{"Reveal in Finder", "在 Finder 中显示", "在 Finder 中顯示", "Finderで表示"};
    EXPECT_EQ(texts.pick(AppLanguage::en), QStringLiteral("Show in Files"));
    EXPECT_EQ(texts.pick(AppLanguage::zhHans), QStringLiteral("在文件管理器中显示"));
    EXPECT_EQ(texts.pick(AppLanguage::zhHant), QStringLiteral("在檔案管理員中顯示"));
    EXPECT_EQ(texts.pick(AppLanguage::ja), QStringLiteral("ファイルマネージャで表示"));
    EXPECT_EQ(texts.zhHans, QStringLiteral("在 Finder 中显示")) << "the words stay as written";
}
