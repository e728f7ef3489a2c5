#include "rules/cards/BrowserCachesCard.h"

#include <array>

#include "platform/Paths.h"
#include "rules/cards/LinuxBrowserCaches.h"
#include "rules/cards/ProfileCacheTexts.h"
#include "platform/files/ChildListing.h"
#include "rules/conventions/FixedRule.h"
#include "rules/conventions/SafetyVocabulary.h"
#include "rules/conventions/SubItemMaker.h"

namespace {

// The updater's staging folder is worth keeping: without it the browser stops updating itself.
constexpr RuleText optionalManualCheck{"Optional · Manual Check", "默认保护 · 手动确认", nullptr, "任意 · 手動で確認"};

// Fixed locations below the home folder, measured 8 levels deep, kept above 1 MiB.
constexpr std::array<FixedRule, 7> fixedRules{{
    {"Library/Application Support/Google/Chrome/OptGuideOnDeviceModel", 8, 1, true,
     {"Chrome On-Device AI Model (OptGuide)", "Chrome 本地端侧模型缓存 (OptGuide)", nullptr, "Chrome オンデバイス AI モデル (OptGuide)"},
     {"Note: Chrome may re-download this model automatically; space is reclaimed temporarily", "提示：Chrome 可能会在后台自动重新下载该模型，空间为阶段性释放", nullptr, "注意：Chrome がこのモデルを自動で再ダウンロードすることがあり、空きは一時的です"},
     SafetyVocabulary::sessionSafe,
     {"Chrome OptGuideOnDeviceModel weights. May be re-downloaded by Chrome; logins & cookies untouched.", "Chrome OptGuideOnDeviceModel 权重，浏览器后续可能自动重拉；不影响登录态与密码。", nullptr, "Chrome OptGuideOnDeviceModel の重み。Chrome が再ダウンロードすることがあります。ログインと Cookie には触れません。"}},
    {"Library/Application Support/Google/GoogleUpdater", 8, 1, false,
     {"Chrome Updater Packages (GoogleUpdater)", "Chrome 更新组件缓存 (GoogleUpdater)", nullptr, "Chrome アップデータのパッケージ (GoogleUpdater)"},
     {"Manual confirmation recommended — removing may pause automatic Chrome updates", "默认不勾选保护 — 清理可能影响 Chrome 后台自动升级", nullptr, "手動での確認を推奨 — 削除すると Chrome の自動更新が止まることがあります"},
     optionalManualCheck,
     {"GoogleUpdater staging binaries. Unchecked by default so automatic browser updates keep working.", "GoogleUpdater 升级包目录，默认不勾选以免影响浏览器自动更新。", nullptr, "GoogleUpdater の更新用バイナリ。ブラウザの自動更新が続くよう既定では選択しません。"}},
    {"Library/Caches/Google", 8, 1, true,
     {"Chrome Global Static Media Cache", "Chrome 全局网页静态缓存", nullptr, "Chrome 共通の静的メディアキャッシュ"},
     {"Cached web images, scripts & media buffers", "网页静态图片与脚本缓冲", nullptr, "キャッシュされた Web 画像・スクリプト・メディア"},
     SafetyVocabulary::sessionSafe,
     {"Standard Library/Caches/Google web cache. Cookies & Keychain passwords untouched.", "标准网页静态缓存目录，不触碰 Cookie 与钥匙串密码。", nullptr, "標準の Library/Caches/Google Web キャッシュ。Cookie とキーチェーンのパスワードには触れません。"}},
    {"Library/Caches/company.thebrowser.Browser", 8, 1, true,
     {"Arc Browser Static Cache", "Arc 浏览器静态缓存", nullptr, "Arc ブラウザの静的キャッシュ"},
     {"Arc rendered page & media cache", "Arc 页面与媒体缓冲", nullptr, "Arc の描画済みページ・メディアキャッシュ"},
     SafetyVocabulary::sessionSafe,
     {"Spaces, pinned tabs & active logins remain intact.", "Spaces、固定标签与登录态完好保留。", nullptr, "Spaces、固定タブ、ログイン状態はそのままです。"}},
    {"Library/Caches/BraveSoftware/Brave-Browser", 8, 1, true,
     {"Brave Browser Static Cache", "Brave 浏览器静态缓存", nullptr, "Brave ブラウザの静的キャッシュ"},
     {"Brave web media & script cache", "Brave 网页媒体与脚本缓冲", nullptr, "Brave の Web メディア・スクリプトキャッシュ"},
     SafetyVocabulary::sessionSafe,
     {"Shield settings, wallets, cookies & logins stay intact.", "隐私设置、Cookie 与登录态完好保留。", nullptr, "Shield 設定、ウォレット、Cookie、ログインはそのままです。"}},
    {"Library/Caches/com.microsoft.edgemac", 8, 1, true,
     {"Microsoft Edge Static Cache", "Microsoft Edge 静态缓存", nullptr, "Microsoft Edge の静的キャッシュ"},
     {"Edge browser HTTP & media cache", "Edge 网页与媒体缓冲", nullptr, "Edge ブラウザの HTTP・メディアキャッシュ"},
     SafetyVocabulary::sessionSafe,
     {"Work profiles, cookies & saved passwords remain intact.", "工作配置、Cookie 与已存密码完好保留。", nullptr, "仕事用プロファイル、Cookie、保存済みパスワードはそのままです。"}},
    {"Library/Containers/com.apple.Safari/Data/Library/Caches", 8, 1, true,
     {"Safari Safe Container Cache", "Safari 网页静态容器缓存", nullptr, "Safari コンテナの安全なキャッシュ"},
     {"Safari temporary page cache; History, Tabs & Keychain untouched", "Safari 临时页面缓冲，历史记录与密码不受影响", nullptr, "Safari の一時ページキャッシュ。履歴、タブ、キーチェーンには触れません"},
     SafetyVocabulary::sessionSafe,
     {"Safari Data/Library/Caches only. Cookies, Reading List & iCloud Tabs stay untouched.", "仅限 Safari 标准 Caches 子目录，不碰 Cookie 与标签页。", nullptr, "Safari の Data/Library/Caches のみ。Cookie、リーディングリスト、iCloud タブには触れません。"}},
}};

// Chromium browsers that keep one folder per profile ("Default", "Profile 1", ...).
struct ProfileRoot {
    const char* label;
    const char* relativePath;
};
constexpr std::array<ProfileRoot, 3> profileRoots{{
    {"Chrome", "Library/Application Support/Google/Chrome"},
    {"Brave", "Library/Application Support/BraveSoftware/Brave-Browser"},
    {"Edge", "Library/Application Support/Microsoft Edge"},
}};

// Cache folders inside a profile, in build order. Cookies, login data and local storage live
// elsewhere in the profile and are never candidates.
constexpr std::array<const char*, 5> profileCacheFolders{
    "Service Worker/CacheStorage", "Code Cache", "GPUCache", "Cache", "DawnWebGPUCache"};
constexpr int profileDepth = 7;
constexpr int profileKeepAboveMiB = 3;
constexpr RuleText profileVerification{"Cookies, Login Data & Local Storage are excluded.",
                                       "已排除 Cookies、登录数据与本地存储。", nullptr, "Cookie、ログインデータ、Local Storage は対象外です。"};

// Case-sensitive on purpose: "Guest Profile", "System Profile" and "profile 1" are not user profiles.
bool isProfileFolder(const QString& name) {
    return name == QLatin1String("Default") || name.startsWith(QLatin1String("Profile "));
}

// Web-engine caches that other applications keep under ~/Library/WebKit/<bundle id>.
constexpr int webKitDepth = 6;
constexpr int webKitKeepAboveMiB = 3;
constexpr RuleText offlinePWA{"Protected · Offline PWA", "默认保护 · 离线缓存", nullptr, "保護 · オフライン PWA"};
constexpr RuleText networkCacheName{"WebKit Network Cache (", "WebKit 网络缓冲 (", nullptr, "WebKit ネットワークキャッシュ ("};
constexpr RuleText networkCacheNote{"Pure HTTP network buffer; WebsiteData Cookies & IndexedDB untouched",
                                    "仅限网络缓冲，不碰 WebsiteData 登录 Cookie", nullptr, "HTTP ネットワークバッファのみ。WebsiteData の Cookie と IndexedDB には触れません"};
constexpr RuleText cacheStorageName{"WebKit Offline CacheStorage (", "WebKit 离线站点缓存 (", nullptr, "WebKit オフライン CacheStorage ("};
constexpr RuleText cacheStorageNote{
    "Unchecked by default — may store offline PWA assets; confirm before cleaning",
    "默认不勾选保护 — 可能含离线 PWA 缓存，请确认后手动清理", nullptr, "既定では未選択 — オフライン PWA のデータを含むことがあるため、確認してから削除してください"};
constexpr RuleText webKitVerification{"Targets NetworkCache/CacheStorage only; Cookies & LocalStorage remain intact.",
                                      "仅匹配 NetworkCache 与 CacheStorage，保留全部登录态。", nullptr, "NetworkCache と CacheStorage のみが対象。Cookie と LocalStorage はそのままです。"};

// The system's own applications keep their web data to themselves; dot entries are not applications.
// Case-sensitive: "com.Apple.foo" is scanned.
bool isScannedWebKitApp(const QString& name) {
    return !name.startsWith(QLatin1String("com.apple.")) && !name.startsWith(u'.');
}

void appendProfileCaches(QList<CacheSubItem>& items, const QString& home, const PreviewBuilder& preview) {
    for (const ProfileRoot& root : profileRoots) {
        const QString rootPath = Paths::appending(home, QString::fromUtf8(root.relativePath));
        const QString label = QString::fromUtf8(root.label);
        for (const QString& profile : listChildNames(rootPath)) {
            if (!isProfileFolder(profile)) continue;
            const QString profilePath = Paths::appending(rootPath, profile);
            for (const char* folder : profileCacheFolders) {
                const QString sub = QString::fromUtf8(folder);
                const SubItemTexts texts{ProfileCacheTexts::name(label, profile, sub), ProfileCacheTexts::note,
                                         SafetyVocabulary::sessionSafe, profileVerification};
                appendIfKept(items, Paths::appending(profilePath, sub), profileDepth, profileKeepAboveMiB, texts,
                             true, preview);
            }
        }
    }
}

void appendWebKitCaches(QList<CacheSubItem>& items, const QString& home, const PreviewBuilder& preview) {
    const QString webKit = Paths::appending(home, QStringLiteral("Library/WebKit"));
    for (const QString& app : listChildNames(webKit)) {
        if (!isScannedWebKitApp(app)) continue;
        const QString appPath = Paths::appending(webKit, app);
        appendIfKept(items, Paths::appending(appPath, QStringLiteral("NetworkCache")), webKitDepth,
                     webKitKeepAboveMiB,
                     {BiText::around(networkCacheName, app), networkCacheNote, SafetyVocabulary::sessionSafe,
                      webKitVerification},
                     true, preview);
        appendIfKept(items, Paths::appending(appPath, QStringLiteral("WebsiteData/Default/CacheStorage")),
                     webKitDepth, webKitKeepAboveMiB,
                     {BiText::around(cacheStorageName, app), cacheStorageNote, offlinePWA, webKitVerification},
                     false, preview);
    }
}

}  // namespace

namespace ExtendedRulesEngine {

QList<CacheSubItem> scanBrowserItems(const CardRoots& roots, const PreviewBuilder& previewBuilder) {
    return scanBrowserItems(roots, {}, previewBuilder);
}

QList<CacheSubItem> scanBrowserItems(const CardRoots& roots, const RunningAppGuard::RunningAppsSnapshot& running,
                                     const PreviewBuilder& previewBuilder) {
    const QString& homePath = roots.home;
    QList<CacheSubItem> items;
    appendFixedRules(items, homePath, fixedRules, previewBuilder);
    appendProfileCaches(items, homePath, previewBuilder);
    appendWebKitCaches(items, homePath, previewBuilder);
    appendLinuxBrowserCaches(items, roots, running, previewBuilder);
    stableSortBySizeDesc(items);
    return items;
}

}  // namespace ExtendedRulesEngine
