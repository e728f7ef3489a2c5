#include <gtest/gtest.h>

#include "QStringPrinting.h"
#include "appearance/Palette.h"
#include "workspaces/apps/AppSlimmingModel.h"

namespace {

constexpr AppLanguage kLanguages[] = {AppLanguage::en, AppLanguage::zhHans, AppLanguage::zhHant, AppLanguage::ja};

InstalledAppItem app(qint64 appBytes, qint64 orphanBytes, bool uninstalled = false, bool selected = false) {
    InstalledAppItem item;
    item.id = QStringLiteral("app-%1-%2").arg(appBytes).arg(orphanBytes);
    item.name = QStringLiteral("Editor");
    item.bundleId = QStringLiteral("com.example.editor");
    item.appSizeBytes = appBytes;
    item.orphanSizeBytes = orphanBytes;
    item.isUninstalledOrphan = uninstalled;
    item.isSelected = selected;
    return item;
}

InstalledAppItem fromOrigin(AppOrigin origin, qint64 appBytes, qint64 orphanBytes) {
    InstalledAppItem item = app(appBytes, orphanBytes);
    item.id += QStringLiteral("-origin-%1").arg(int(origin));
    item.origin = origin;
    return item;
}

}  // namespace

TEST(AppSlimmingModel, LockedShownSizeAndToneByMode) {
    struct Case {
        InstalledAppItem item;
        bool onlyCache;
        bool locked;
        qint64 shown;
        AppSizeTone tone;
    };
    const Case cases[] = {
        {app(500, 0), true, true, 0, AppSizeTone::muted},
        {app(500, 0), false, false, 500, AppSizeTone::crimson},
        {app(500, 70), true, false, 70, AppSizeTone::emerald},
        {app(500, 70), false, false, 570, AppSizeTone::crimson},
        {app(0, 70, true), false, false, 70, AppSizeTone::crimson},
        // The system's installs are slimmed but never removed here.
        {fromOrigin(AppOrigin::systemPackage, 500, 70), true, false, 70, AppSizeTone::emerald},
        {fromOrigin(AppOrigin::systemPackage, 500, 70), false, true, 570, AppSizeTone::muted},
        {fromOrigin(AppOrigin::snap, 500, 0), false, true, 500, AppSizeTone::muted},
        {fromOrigin(AppOrigin::cacheFolder, 0, 70), false, true, 70, AppSizeTone::muted},
        {fromOrigin(AppOrigin::appImage, 500, 0), false, false, 500, AppSizeTone::crimson},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isLocked(c.item, c.onlyCache), c.locked) << c.item.id.toStdString();
        EXPECT_EQ(shownSize(c.item, c.onlyCache), c.shown) << c.item.id.toStdString();
        EXPECT_EQ(sizeTone(c.item, c.onlyCache), c.tone) << c.item.id.toStdString();
    }
}

TEST(AppSlimmingModel, BadgePrecedenceInEveryLanguage) {
    struct Case {
        InstalledAppItem item;
        bool onlyCache;
        const char* symbol;
        QColor tint;
        const char* texts[4];
    };
    const Case cases[] = {
        {app(0, 70, true), true, "archivebox.fill", Palette::amberGlow(),
         {"Uninstalled Orphan", "已卸载孤立残留", "已卸載孤立殘留", "アンインストール残存"}},
        {app(0, 0, true), true, "archivebox.fill", Palette::amberGlow(),
         {"Uninstalled Orphan", "已卸载孤立残留", "已卸載孤立殘留", "アンインストール残存"}},
        {app(500, 0), true, "checkmark.circle.fill", Palette::emeraldGlow(),
         {"Cache Clean", "缓存已净空", "快取已淨空", "キャッシュなし"}},
        {app(500, 70), true, "sparkles", Palette::emeraldGlow(),
         {"Cache Only", "仅清缓存", "僅清快取", "キャッシュのみ"}},
        {app(500, 0), false, "trash.fill", Palette::crimsonGlow(), {"Uninstall", "连根卸载", "連根卸載", "完全削除"}},
        // A stand-in cache folder or a system install offers no uninstall.
        {fromOrigin(AppOrigin::cacheFolder, 0, 70), false, "lock.shield.fill", Palette::amberGlow(),
         {"Not removable here", "不可在此卸载", "不可在此解除安裝", "ここでは削除不可"}},
        {fromOrigin(AppOrigin::flatpakSystem, 500, 70), false, "lock.shield.fill", Palette::amberGlow(),
         {"Not removable here", "不可在此卸载", "不可在此解除安裝", "ここでは削除不可"}},
        {fromOrigin(AppOrigin::flatpakSystem, 500, 70), true, "sparkles", Palette::emeraldGlow(),
         {"Cache Only", "仅清缓存", "僅清快取", "キャッシュのみ"}},
    };
    for (const Case& c : cases) {
        for (int l = 0; l < 4; ++l) {
            const AppBadge badge = appBadge(c.item, c.onlyCache, kLanguages[l]);
            EXPECT_EQ(badge.text, QString::fromUtf8(c.texts[l]));
            EXPECT_EQ(badge.symbol, QString::fromLatin1(c.symbol));
            EXPECT_EQ(badge.tint, c.tint);
        }
    }
}

TEST(AppSlimmingModel, DetailLineForAnAppAndForLeftoversWithoutOne) {
    const char* installed[] = {"App 1.50 GB · Cache 300.0 MB", "本体 1.50 GB · 关联缓存 300.0 MB",
                               "本體 1.50 GB · 關聯快取 300.0 MB", "本体 1.50 GB · キャッシュ 300.0 MB"};
    const char* orphan[] = {"com.example.editor · Reclaimable cache 300.0 MB",
                            "com.example.editor · 可清理残留 300.0 MB", "com.example.editor · 可清理殘留 300.0 MB",
                            "com.example.editor · キャッシュ容量 300.0 MB"};
    for (int l = 0; l < 4; ++l) {
        EXPECT_EQ(appDetailLine(app(1'500'000'000, 300'000'000), kLanguages[l]), QString::fromUtf8(installed[l]));
        EXPECT_EQ(appDetailLine(app(0, 300'000'000, true), kLanguages[l]), QString::fromUtf8(orphan[l]));
    }
    EXPECT_EQ(appDetailLine(app(1, 0), AppLanguage::en), QStringLiteral("App 0 KB · Cache 0 KB"));
}

// Caches a card offers stay on the application's line, with their size on that card, in every language.
TEST(AppSlimmingModel, DetailLineShowsCachesOfferedOnACard) {
    InstalledAppItem esr = app(200'000'000, 0);
    const QString browserCard = QStringLiteral("浏览器多账号静态缓存瘦身");
    esr.cardOfferedPlaces = {{QUrl::fromLocalFile("/home/al/.cache/mozilla/firefox/p/cache2"), 4'500'000, browserCard},
                             {QUrl::fromLocalFile("/home/al/.cache/mozilla/firefox/p/startupCache"), 100'000, browserCard}};
    const char* lines[] = {
        "App 200.0 MB · Cache 0 KB · 4.6 MB offered on the “Browser & Web Media Cache” card",
        "本体 200.0 MB · 关联缓存 0 KB · 已在「浏览器多账号静态缓存瘦身」卡片提供 4.6 MB",
        "本體 200.0 MB · 關聯快取 0 KB · 已在「瀏覽器多帳號靜態快取瘦身」卡片提供 4.6 MB",
        "本体 200.0 MB · キャッシュ 0 KB · 「ブラウザ・Webメディアキャッシュ」カードで提供 4.6 MB",
    };
    for (int l = 0; l < 4; ++l) EXPECT_EQ(appDetailLine(esr, kLanguages[l]), QString::fromUtf8(lines[l]));
}

// A running application's row says what runs and why it cannot be ticked, in either mode and before
// anything else it would say.
TEST(AppSlimmingModel, ARunningApplicationsRowSaysSoAndCannotBeTicked) {
    InstalledAppItem editor = app(500'000'000, 70'000'000);
    editor.runningApp = QStringLiteral("BigEditor");
    const char* badges[] = {"Active App · Quit First", "软件运行中 · 请先退出", "軟件運行中 · 請先退出",
                            "アプリ実行中 · 先に終了"};
    const char* lines[] = {"BigEditor is running — quit BigEditor first · App 500.0 MB · Cache 70.0 MB",
                           "BigEditor 正在运行 — 请先退出 · 本体 500.0 MB · 关联缓存 70.0 MB",
                           "BigEditor 正在運行 — 請先退出 · 本體 500.0 MB · 關聯快取 70.0 MB",
                           "BigEditor は実行中です — 先に終了してください · 本体 500.0 MB · キャッシュ 70.0 MB"};
    for (const bool onlyCache : {false, true}) {
        EXPECT_TRUE(isLocked(editor, onlyCache));
        EXPECT_FALSE(appSelectAllChecked({editor}, onlyCache));
        for (int l = 0; l < 4; ++l) {
            const AppBadge badge = appBadge(editor, onlyCache, kLanguages[l]);
            EXPECT_EQ(badge.text, QString::fromUtf8(badges[l]));
            EXPECT_EQ(badge.tint, Palette::amberGlow());
        }
    }
    for (int l = 0; l < 4; ++l) EXPECT_EQ(appDetailLine(editor, kLanguages[l]), QString::fromUtf8(lines[l]));
}

TEST(AppSlimmingModel, SelectAllCandidatesByMode) {
    struct Case {
        QList<InstalledAppItem> apps;
        bool onlyCache;
        bool allChecked;
    };
    const Case cases[] = {
        {{}, true, false},
        {{}, false, false},
        // Leftovers only: entries without leftovers are no candidates.
        {{app(1, 5, false, true), app(2, 0, false, false)}, true, true},
        {{app(1, 5, false, true), app(2, 0, false, false)}, false, false},
        {{app(1, 0, false, false)}, true, false},
        {{app(1, 5, false, true), app(2, 0, false, true)}, false, true},
        {{app(1, 5, false, false), app(2, 6, false, true)}, true, false},
    };
    for (const Case& c : cases) EXPECT_EQ(appSelectAllChecked(c.apps, c.onlyCache), c.allChecked);
}

TEST(AppSlimmingModel, ApplicationsBannerOnlyInASandboxWithoutTheFolder) {
    struct Case {
        bool sandboxed, granted, fullMode, listEmpty, shown;
    };
    const Case cases[] = {
        {false, false, true, true, false}, {true, true, true, true, false},  {true, false, false, false, false},
        {true, false, true, false, true},  {true, false, false, true, true}, {true, false, true, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(showApplicationsGrantBanner(c.sandboxed, c.granted, c.fullMode, c.listEmpty), c.shown);
    }
}

TEST(AppSlimmingModel, ModeSearchAndSortTexts) {
    const char* cacheOnly[] = {"Clean Cache & Orphans (Keep App)", "仅清缓存与残留 (保留已装软件)",
                               "僅清快取與殘留 (保留軟體)", "キャッシュ・残存のみ削除"};
    const char* full[] = {"Full Uninstall + Leftovers", "连根卸载应用 + 残留容器", "連根卸載應用 + 殘留容器",
                          "アプリ完全削除＋残存データ"};
    const char* placeholders[] = {"Search app name or application ID...", "搜索应用名称或应用 ID...",
                                  "搜尋應用名稱或應用程式 ID...", "アプリ名・アプリIDで検索..."};
    const char* sorts[4][3] = {{"Total Size", "Cache Size", "Orphans First"},
                               {"按总占用", "按可清缓存", "卸载残留优先"},
                               {"按總佔用", "按可清快取", "卸載殘留優先"},
                               {"合計サイズ順", "キャッシュ順", "残存データ優先"}};
    for (int l = 0; l < 4; ++l) {
        EXPECT_EQ(AppTexts::modeCacheOnly(kLanguages[l]), QString::fromUtf8(cacheOnly[l]));
        EXPECT_EQ(AppTexts::modeFull(kLanguages[l]), QString::fromUtf8(full[l]));
        EXPECT_EQ(AppTexts::searchPlaceholder(kLanguages[l]), QString::fromUtf8(placeholders[l]));
        for (int mode = 0; mode < 3; ++mode) EXPECT_EQ(AppTexts::sortItem(mode, kLanguages[l]), QString::fromUtf8(sorts[l][mode]));
    }
    // The Japanese full mode uses the full-width plus.
    EXPECT_TRUE(AppTexts::modeFull(AppLanguage::ja).contains(QChar(0xFF0B)));
}

TEST(AppSlimmingModel, EmptyNoteOnlyWhenNoRowShows) {
    EXPECT_EQ(appEmptyNote(false, 3, 3), AppEmptyNote::none);
    EXPECT_EQ(appEmptyNote(false, 3, 0), AppEmptyNote::noMatch);
    EXPECT_EQ(appEmptyNote(true, 3, 0), AppEmptyNote::noMatch);
    EXPECT_EQ(appEmptyNote(false, 0, 0), AppEmptyNote::nothingFound);
    EXPECT_EQ(appEmptyNote(true, 0, 0), AppEmptyNote::none);
    EXPECT_EQ(AppTexts::emptyNote(AppEmptyNote::nothingFound, AppLanguage::ja),
              QStringLiteral("アプリやアプリの残存データは見つかりませんでした。"));
    EXPECT_TRUE(AppTexts::emptyNote(AppEmptyNote::none, AppLanguage::en).isEmpty());
}
