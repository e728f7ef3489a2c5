#include <gtest/gtest.h>

#include "RuleTestSupport.h"
#include "core/text/DefaultLocale.h"
#include "rules/cards/BrowserCachesCard.h"

using namespace RuleTest;
using ExtendedRulesEngine::scanBrowserItems;

namespace {
const QString chromeRoot = QStringLiteral("Library/Application Support/Google/Chrome");
const QString edgeRoot = QStringLiteral("Library/Application Support/Microsoft Edge");
}  // namespace

TEST(BrowserCaches, EmptyHomeYieldsNothing) {
    HomeFixture home;
    PreviewRecorder preview;
    EXPECT_TRUE(scanBrowserItems(homeUrl(home), preview.builder()).isEmpty());
    EXPECT_TRUE(preview.asked->isEmpty());
}

TEST(BrowserCaches, FixedRulesKeepAboveOneMiBWithTheirDefaults) {
    HomeFixture home;
    fill(home, chromeRoot + "/OptGuideOnDeviceModel/weights.bin", 1 * MiB + 1);
    fill(home, QStringLiteral("Library/Application Support/Google/GoogleUpdater/pkg.bin"), 3 * MiB);
    fill(home, QStringLiteral("Library/Caches/company.thebrowser.Browser/data"), 1 * MiB);  // exactly the limit
    fill(home, QStringLiteral("Library/Containers/com.apple.Safari/Data/Library/Caches/a/b/c/d/e/f/g/h.bin"),
         2 * MiB);  // level 8: counted
    fill(home, QStringLiteral("Library/Caches/Google/a/b/c/d/e/f/g/h/i.bin"), 4 * MiB);  // level 9 only: 0
    const QList<CacheSubItem> items = scanBrowserItems(homeUrl(home), {});

    EXPECT_EQ(relativePaths(items, home),
              (QStringList{"Library/Application Support/Google/GoogleUpdater",
                           "Library/Containers/com.apple.Safari/Data/Library/Caches",
                           chromeRoot + "/OptGuideOnDeviceModel"}));
    const auto updater = itemAt(items, home, QStringLiteral("Library/Application Support/Google/GoogleUpdater"));
    EXPECT_FALSE(updater->isSelected);
    EXPECT_FALSE(updater->isSafeDefault);
    EXPECT_EQ(updater->safetyLevel, QStringLiteral("Optional · Manual Check"));
    EXPECT_EQ(updater->name, QStringLiteral("Chrome Updater Packages (GoogleUpdater)"));
    const auto model = itemAt(items, home, chromeRoot + "/OptGuideOnDeviceModel");
    EXPECT_TRUE(model->isSelected);
    EXPECT_EQ(model->safetyLevel, QStringLiteral("Session-Safe Cache"));
    EXPECT_EQ(model->note,
              QStringLiteral("Note: Chrome may re-download this model automatically; space is reclaimed temporarily"));
}

TEST(BrowserCaches, OnlyDefaultAndNumberedProfilesAreScanned) {
    HomeFixture home;
    for (const char* profile : {"Default", "Profile 3", "Guest Profile", "System Profile", "profile 1", "Profile"}) {
        fill(home, chromeRoot + '/' + profile + "/GPUCache/blob", 4 * MiB);
    }
    QStringList paths = relativePaths(scanBrowserItems(homeUrl(home), {}), home);
    paths.sort();
    EXPECT_EQ(paths, (QStringList{chromeRoot + "/Default/GPUCache", chromeRoot + "/Profile 3/GPUCache"}));
}

TEST(BrowserCaches, ProfileCachesKeepAboveThreeMiB) {
    const struct {
        qint64 bytes;
        bool kept;
    } cases[] = {{3 * MiB, false}, {3 * MiB + 1, true}};
    for (const auto& c : cases) {
        HomeFixture home;
        fill(home, chromeRoot + "/Default/Cache/Cache_Data/f_000001", c.bytes);
        const QList<CacheSubItem> items = scanBrowserItems(homeUrl(home), {});
        EXPECT_EQ(items.size(), c.kept ? 1 : 0) << c.bytes;
    }
}

TEST(BrowserCaches, ProfileItemNamesInEachLanguage) {
    HomeFixture home;
    fill(home, edgeRoot + "/Default/Code Cache/js/index", 4 * MiB);
    const QString simplified = QStringLiteral("Edge 账号 [Default] 缓存 (Code Cache)");
    const struct {
        const char* language;
        QString name;
        QString verification;
    } cases[] = {
        {"en", QStringLiteral("Edge [Default] Cache (Code Cache)"),
         QStringLiteral("Cookies, Login Data & Local Storage are excluded.")},
        {"ja", QStringLiteral("Edge [Default] キャッシュ (Code Cache)"),
         QStringLiteral("Cookie、ログインデータ、Local Storage は対象外です。")},
        {"zh-Hans", simplified, QStringLiteral("已排除 Cookies、登录数据与本地存储。")},
        {"zh-Hant", DefaultLocale::toTraditional(simplified),
         DefaultLocale::toTraditional(QStringLiteral("已排除 Cookies、登录数据与本地存储。"))},
    };
    for (const auto& c : cases) {
        LanguageScope scope(c.language);
        const QList<CacheSubItem> items = scanBrowserItems(homeUrl(home), {});
        ASSERT_EQ(items.size(), 1) << c.language;
        EXPECT_EQ(items[0].name, c.name) << c.language;
        EXPECT_EQ(items[0].verificationDetail, c.verification) << c.language;
        EXPECT_EQ(items[0].lastModifiedText, QStringLiteral("Safe to rebuild anytime")) << c.language;
        EXPECT_TRUE(items[0].isSelected);
    }
}

TEST(BrowserCaches, WebKitAppsSkipSystemAndHiddenEntriesCaseSensitively) {
    HomeFixture home;
    for (const char* app : {"com.apple.WebKit.Networking", ".DS_Store_dir", "com.Apple.foo", "org.example.app"}) {
        fill(home, QStringLiteral("Library/WebKit/") + app + "/NetworkCache/Version 16/Records/r", 4 * MiB);
    }
    QStringList paths = relativePaths(scanBrowserItems(homeUrl(home), {}), home);
    paths.sort();
    EXPECT_EQ(paths, (QStringList{"Library/WebKit/com.Apple.foo/NetworkCache",
                                  "Library/WebKit/org.example.app/NetworkCache"}));
}

TEST(BrowserCaches, WebKitOfflineStorageIsOfferedButProtected) {
    HomeFixture home;
    fill(home, QStringLiteral("Library/WebKit/org.example.app/NetworkCache/r"), 4 * MiB);
    fill(home, QStringLiteral("Library/WebKit/org.example.app/WebsiteData/Default/CacheStorage/s"), 2 * MiB);
    fill(home, QStringLiteral("Library/WebKit/org.example.pwa/WebsiteData/Default/CacheStorage/s"), 5 * MiB);
    const QList<CacheSubItem> items = scanBrowserItems(homeUrl(home), {});
    ASSERT_EQ(items.size(), 2);

    const auto network = itemAt(items, home, QStringLiteral("Library/WebKit/org.example.app/NetworkCache"));
    ASSERT_TRUE(network.has_value()) << "the 2 MiB storage beside it stays out";
    EXPECT_TRUE(network->isSelected);
    EXPECT_EQ(network->name, QStringLiteral("WebKit Network Cache (org.example.app)"));

    const auto storage =
        itemAt(items, home, QStringLiteral("Library/WebKit/org.example.pwa/WebsiteData/Default/CacheStorage"));
    ASSERT_TRUE(storage.has_value());
    EXPECT_FALSE(storage->isSelected);
    EXPECT_FALSE(storage->isSafeDefault);
    EXPECT_EQ(storage->safetyLevel, QStringLiteral("Protected · Offline PWA"));
    EXPECT_EQ(storage->name, QStringLiteral("WebKit Offline CacheStorage (org.example.pwa)"));
    EXPECT_EQ(storage->verificationDetail, network->verificationDetail);

    LanguageScope scope("zh-Hans");
    const auto zh = itemAt(scanBrowserItems(homeUrl(home), {}), home,
                           QStringLiteral("Library/WebKit/org.example.pwa/WebsiteData/Default/CacheStorage"));
    EXPECT_EQ(zh->safetyLevel, QStringLiteral("默认保护 · 离线缓存"));
    EXPECT_EQ(zh->name, QStringLiteral("WebKit 离线站点缓存 (org.example.pwa)"));
}

TEST(BrowserCaches, EqualSizesKeepGroupThenTableOrder) {
    HomeFixture home;
    // Same allocated size everywhere; listing order never decides here (one profile, one app).
    fill(home, QStringLiteral("Library/WebKit/org.example.app/NetworkCache/r"), 4 * MiB);
    fill(home, chromeRoot + "/Default/Cache/c", 4 * MiB);
    fill(home, chromeRoot + "/Default/Service Worker/CacheStorage/c", 4 * MiB);
    fill(home, QStringLiteral("Library/Caches/com.microsoft.edgemac/c"), 4 * MiB);
    fill(home, QStringLiteral("Library/Caches/Google/c"), 4 * MiB);
    fill(home, QStringLiteral("Library/Caches/BraveSoftware/Brave-Browser/c"), 6 * MiB);
    PreviewRecorder preview;
    const QList<CacheSubItem> items = scanBrowserItems(homeUrl(home), preview.builder());
    EXPECT_EQ(relativePaths(items, home),
              (QStringList{"Library/Caches/BraveSoftware/Brave-Browser", "Library/Caches/Google",
                           "Library/Caches/com.microsoft.edgemac", chromeRoot + "/Default/Service Worker/CacheStorage",
                           chromeRoot + "/Default/Cache", "Library/WebKit/org.example.app/NetworkCache"}));
    EXPECT_EQ(preview.asked->size(), items.size()) << "one preview per kept item";
    for (const CacheSubItem& item : items) {
        EXPECT_EQ(item.contentPreview.size(), 1);
    }
}
