#include "rules/cards/PerAppUserCachesCard.h"

#include <array>

#include "platform/Paths.h"
#include "rules/conventions/CardFace.h"
#include "platform/files/ChildListing.h"
#include "rules/conventions/FixedRule.h"
#include "rules/conventions/SubItemMaker.h"
#include "rules/conventions/RunningChecks.h"
#include "rules/shared/AppCacheFolderSkip.h"
#include "rules/shared/DotCacheOwners.h"

namespace {

constexpr CardFace perAppCard{
    "card-macos-system",
    CleanCategoryFilter::systemTemp,
    {"Per-App User Caches & Diagnostics", "独立应用缓存与诊断日志", nullptr, "アプリ別キャッシュ・ログ"},
    {"Enumerates inactive ~/Library/Caches folders individually without touching com.apple.*",
     "逐项枚举非运行态应用缓存，严格跳过 com.apple.* 与运行中进程"},
    "macwindow.badge.plus",
    "#0F766E",
    "#2DD4BF",
    {"User-space cache directories only · System daemons & active apps untouched",
     "仅限用户目录独立应用缓存，绝不触碰系统服务与运行中软件"},
};

constexpr int appCacheDepth = 7;
constexpr int appCacheKeepAboveMiB = 2;

constexpr RuleText appCacheName{"App Cache (", "应用运行缓存 (", nullptr, "アプリのキャッシュ ("};
constexpr RuleText appCacheNote{"Inactive app cache in ~/Library/Caches; running apps skipped",
                                "非运行态应用标准缓存目录，已自动跳过运行中软件", nullptr, "~/Library/Caches 内の停止中アプリのキャッシュ。実行中のアプリは除外"};
constexpr RuleText appCacheSafety{"User-Space Cache", "用户级应用缓存", nullptr, "ユーザー領域のキャッシュ"};
constexpr RuleText appCacheVerification{"Subdirectory of ~/Library/Caches; com.apple.* and active apps excluded.",
                                        "独立枚举的一级缓存目录，已排除系统与运行中进程。", nullptr, "~/Library/Caches のサブフォルダ。com.apple.* と実行中のアプリは対象外です。"};

// Applications' folders in the XDG cache home (~/.cache) and Flatpak applications' own cache folders.
constexpr RuleText dotCacheNote{"Inactive app cache in ~/.cache; running apps skipped",
                                "~/.cache 下非运行态应用缓存，已自动跳过运行中软件", nullptr, "~/.cache 内の停止中アプリのキャッシュ。実行中のアプリは除外"};
constexpr RuleText dotCacheVerification{
    "Subdirectory of ~/.cache, which apps rebuild on demand; developer tools, browsers, keyrings and active apps excluded.",
    "~/.cache 下的一级缓存目录，应用按需自动重建；已排除开发工具、浏览器、密钥环与运行中进程。", nullptr, "~/.cache のサブフォルダで、アプリが必要に応じて再構築します。開発ツール、ブラウザ、キーリング、実行中のアプリは対象外です。"};
constexpr RuleText flatpakName{"Flatpak App Cache (", "Flatpak 应用缓存 (", nullptr, "Flatpak アプリのキャッシュ ("};
constexpr RuleText flatpakNote{"Inactive Flatpak app cache in ~/.var/app/<id>/cache; running apps skipped",
                               "非运行态 Flatpak 应用缓存 (~/.var/app/<id>/cache)，已自动跳过运行中软件", nullptr, "~/.var/app/<id>/cache 内の停止中 Flatpak アプリのキャッシュ。実行中のアプリは除外"};
constexpr RuleText flatpakVerification{
    "The app's own cache folder only; its config and data folders stay untouched.",
    "仅限应用自身的 cache 目录，不碰其 config 与 data 目录。", nullptr, "アプリ自身の cache フォルダのみ。config と data フォルダには触れません。"};

// Flatpak browsers: the browser card offers their profile caches inside ~/.var/app/<id>/cache.
constexpr std::array<const char*, 8> flatpakBrowsers{
    "org.mozilla.firefox", "io.gitlab.librewolf-community", "com.google.Chrome", "org.chromium.Chromium",
    "com.brave.Browser",   "com.microsoft.Edge",            "com.vivaldi.Vivaldi", "com.opera.Opera"};

bool isFlatpakBrowser(const QString& id) {
    for (const char* browser : flatpakBrowsers) {
        if (id == QLatin1String(browser)) return true;
    }
    return false;
}

// A Flatpak runs under its id; its process usually carries the id's last part ("com.slack.Slack" runs
// as "slack"), so either names it running. A false match only leaves a cache for the next scan.
bool isFlatpakRunning(const QString& id, const RunningAppGuard::RunningAppsSnapshot& running) {
    return RunningChecks::folderNamesRunningApp(running, id) ||
           RunningChecks::folderNamesRunningApp(running, id.section(u'.', -1));
}

// The same English label as the per-app items, another Chinese one.
constexpr RuleText standardCacheSafety{"User-Space Cache", "用户级标准缓存", nullptr, "ユーザー領域のキャッシュ"};

// Below the home folder, measured 6 levels deep, kept above 2 MiB; tried whatever the listing gave.
constexpr std::array<FixedRule, 2> extraRules{{
    {"Library/Containers/com.apple.CoreDevice.CoreDeviceService/Data/Library/Caches", 6, 2, true,
     {"iOS CoreDevice Debug Cache", "iOS 真机连接与调试缓存", nullptr, "iOS CoreDevice デバッグキャッシュ"},
     {"Cached device pairing logs & debug buffers", "真机连接调试产生的临时缓存", nullptr, "デバイス接続のログとデバッグ用バッファのキャッシュ"},
     standardCacheSafety,
     {"CoreDevice temporary cache directory.", "CoreDevice 临时缓存目录。", nullptr, "CoreDevice の一時キャッシュフォルダ。"}},
    {"Library/Logs/DiagnosticReports", 6, 2, true,
     {"User Crash & Diagnostic Reports", "用户应用历史崩溃诊断日志", nullptr, "ユーザーのクラッシュ・診断レポート"},
     {"Archived .ips crash logs in ~/Library/Logs/DiagnosticReports", "~/Library/Logs 下的历史诊断日志", nullptr, "~/Library/Logs/DiagnosticReports 内の保存済み .ips クラッシュログ"},
     standardCacheSafety,
     {"Historical crash log text files; safe to remove.", "历史崩溃文本日志，可安全清理。", nullptr, "過去のクラッシュログのテキスト。削除しても安全です。"}},
}};

// Children left to the system, to other cards, to this program, or to an application that runs; here also
// Adobe's own "com.adobe." folders, which the creator card offers.
bool isSkipped(const QString& name, const RunningAppGuard::RunningAppsSnapshot& running) {
    return name.toLower().startsWith(QLatin1String("com.adobe.")) ||
           ExtendedRulesEngine::isLeftOutOfAppCaches(name, running);
}

}  // namespace

namespace ExtendedRulesEngine {

std::optional<SafeCacheRuleCard> scanPerAppUserCachesCard(const CardRoots& roots,
                                                          const RunningAppGuard::RunningAppsSnapshot& running,
                                                          const PreviewBuilder& previewBuilder) {
    const QString& homePath = roots.home;
    const QString caches = Paths::appending(homePath, QStringLiteral("Library/Caches"));
    QList<CandidateLocation> candidates;
    for (const QString& child : listChildNames(caches)) {
        if (isSkipped(child, running)) continue;
        // A plain file directly in the caches folder is measured and offered like a folder.
        candidates.append({Paths::appending(caches, child), appCacheDepth, appCacheKeepAboveMiB,
                           {BiText::around(appCacheName, child), appCacheNote, appCacheSafety, appCacheVerification},
                           true});
    }
    const QString& dotCache = roots.xdg.cacheHome;
    for (const QString& child : listChildNames(dotCache)) {
        if (dotCacheOwner(child) != DotCacheOwner::perApp || isLeftOutOfAppCaches(child, running)) continue;
        candidates.append({Paths::appending(dotCache, child), appCacheDepth, appCacheKeepAboveMiB,
                           {BiText::around(appCacheName, child), dotCacheNote, appCacheSafety, dotCacheVerification},
                           true});
    }
    const QString flatpaks = Paths::appending(homePath, QStringLiteral(".var/app"));
    for (const QString& id : listChildNames(flatpaks)) {
        const QString cacheFolder = Paths::appending(flatpaks, id + QStringLiteral("/cache"));
        if (id.startsWith(u'.') || isFlatpakBrowser(id) || id.toLower().contains(QLatin1String("kestrale")) ||
            namesCredentialStore(id) || isFlatpakRunning(id, running) || ExtendedRulesEngine::cacheHomeHoldsUserData(cacheFolder)) {
            continue;
        }
        candidates.append({cacheFolder, appCacheDepth,
                           appCacheKeepAboveMiB,
                           {BiText::around(flatpakName, id), flatpakNote, appCacheSafety, flatpakVerification}, true});
    }
    // One batch, so the fixed locations are measured alongside the folders rather than after them.
    candidates += fixedRuleCandidates(roots, extraRules);
    QList<CacheSubItem> items;
    appendEachKept(items, candidates, previewBuilder);
    stableSortBySizeDesc(items);
    return makeCard(perAppCard, std::move(items));
}

}  // namespace ExtendedRulesEngine
