#include "rules/cards/LinuxBrowserCaches.h"

#include <array>
#include <span>

#include "platform/Paths.h"
#include "rules/cards/ProfileCacheTexts.h"
#include "platform/files/ChildListing.h"
#include "rules/conventions/RunningNote.h"
#include "rules/conventions/SafetyVocabulary.h"
#include "rules/conventions/SubItemMaker.h"

namespace {

constexpr int browserDepth = 7;
constexpr int browserKeepAboveMiB = 3;

constexpr RuleText chromiumVerification{
    "Cache folders only; Cookies, Login Data, History, Local Storage & IndexedDB are excluded.",
    "仅限缓存目录；已排除 Cookies、登录数据、历史记录、本地存储与 IndexedDB。", nullptr,
    "キャッシュフォルダのみ。Cookie、ログインデータ、履歴、Local Storage、IndexedDB は対象外です。"};
constexpr RuleText shaderNote{"GPU shader cache; rebuilt when pages are drawn again",
                              "GPU 着色器缓存，页面重新绘制时自动重建", nullptr,
                              "GPU シェーダーキャッシュ。ページを再描画すると自動で再構築されます"};
constexpr RuleText firefoxVerification{
    "cache2 & startupCache in the cache home only; cookies, logins & history live in the profile folder.",
    "仅限缓存目录中的 cache2 与 startupCache；Cookie、登录信息与历史记录保存在配置目录，不受影响。", nullptr,
    "キャッシュフォルダ内の cache2 と startupCache のみ。Cookie、ログイン情報、履歴はプロファイルフォルダにあり影響しません。"};

// A Chromium browser: where its profiles keep their settings (config home) and their disk caches
// (cache home), relative to the home folder with the default base folders. Opera keeps its one profile in the folders themselves.
struct ChromiumRoot {
    const char* label;
    const char* configRoot;
    const char* cacheRoot;
    bool rootIsProfile = false;
};

constexpr std::array<ChromiumRoot, 16> chromiumRoots{{
    {"Chrome", ".config/google-chrome", ".cache/google-chrome"},
    {"Chromium", ".config/chromium", ".cache/chromium"},
    {"Brave", ".config/BraveSoftware/Brave-Browser", ".cache/BraveSoftware/Brave-Browser"},
    {"Edge", ".config/microsoft-edge", ".cache/microsoft-edge"},
    {"Vivaldi", ".config/vivaldi", ".cache/vivaldi"},
    {"Opera", ".config/opera", ".cache/opera", true},
    {"Chrome (Flatpak)", ".var/app/com.google.Chrome/config/google-chrome",
     ".var/app/com.google.Chrome/cache/google-chrome"},
    {"Chromium (Flatpak)", ".var/app/org.chromium.Chromium/config/chromium",
     ".var/app/org.chromium.Chromium/cache/chromium"},
    {"Brave (Flatpak)", ".var/app/com.brave.Browser/config/BraveSoftware/Brave-Browser",
     ".var/app/com.brave.Browser/cache/BraveSoftware/Brave-Browser"},
    {"Edge (Flatpak)", ".var/app/com.microsoft.Edge/config/microsoft-edge",
     ".var/app/com.microsoft.Edge/cache/microsoft-edge"},
    {"Vivaldi (Flatpak)", ".var/app/com.vivaldi.Vivaldi/config/vivaldi", ".var/app/com.vivaldi.Vivaldi/cache/vivaldi"},
    {"Opera (Flatpak)", ".var/app/com.opera.Opera/config/opera", ".var/app/com.opera.Opera/cache/opera", true},
    {"Chromium (Snap)", "snap/chromium/common/chromium", "snap/chromium/common/.cache/chromium"},
    {"Brave (Snap)", "snap/brave/common/BraveSoftware/Brave-Browser",
     "snap/brave/common/.cache/BraveSoftware/Brave-Browser"},
    {"Opera (Snap)", "snap/opera/common/opera", "snap/opera/common/.cache/opera", true},
    {"Vivaldi (Snap)", "snap/vivaldi/common/vivaldi", "snap/vivaldi/common/.cache/vivaldi"},
}};

// Inside a profile of the cache home: the HTTP cache and the script cache.
constexpr std::array<const char*, 2> cacheHomeFolders{"Cache", "Code Cache"};
// Inside a profile of the config home: GPU, script and disk caches. "Service Worker/CacheStorage" is
// left out here: it holds sites' offline data, not a cache the browser fetches again by itself.
constexpr std::array<const char*, 4> configProfileFolders{"Code Cache", "GPUCache", "Cache", "DawnWebGPUCache"};
// At the top of the config home, shared by all profiles.
constexpr std::array<const char*, 3> shaderFolders{"ShaderCache", "GrShaderCache", "GraphiteDawnCache"};

// A Firefox-family browser: its profiles' caches live in their own folder of the cache home.
struct FirefoxRoot {
    const char* label;
    const char* cacheRoot;
};

constexpr std::array<FirefoxRoot, 5> firefoxRoots{{
    {"Firefox", ".cache/mozilla/firefox"},
    {"LibreWolf", ".cache/librewolf"},
    {"Firefox (Flatpak)", ".var/app/org.mozilla.firefox/cache/mozilla/firefox"},
    {"LibreWolf (Flatpak)", ".var/app/io.gitlab.librewolf-community/cache/librewolf"},
    {"Firefox (Snap)", "snap/firefox/common/.cache/mozilla/firefox"},
}};

constexpr std::array<const char*, 2> firefoxFolders{"cache2", "startupCache"};

// The Chromium profile test of the macOS rules, case-sensitive: "Guest Profile" and "System Profile" are
// not user profiles.
bool isChromiumProfile(const QString& name) {
    return name == QLatin1String("Default") || name.startsWith(QLatin1String("Profile "));
}

// Firefox names its profile folders "<random>.<name>"; every visible folder of the cache home is one.
bool isFirefoxProfile(const QString& name) { return !name.startsWith(u'.'); }

void addProfileFolders(QList<CandidateLocation>& candidates, const QString& label, const QString& profilePath,
                       const QString& profile, std::span<const char* const> folders, const RuleText& verification) {
    for (const char* folder : folders) {
        const QString sub = QString::fromUtf8(folder);
        candidates.append({Paths::appending(profilePath, sub), browserDepth, browserKeepAboveMiB,
                           {ProfileCacheTexts::name(label, profile, sub), ProfileCacheTexts::note,
                            SafetyVocabulary::sessionSafe, verification},
                           true});
    }
}

// The profiles of `root`: its "Default" and "Profile N" children, or the root itself.
QStringList chromiumProfiles(const QString& rootPath, bool rootIsProfile) {
    if (rootIsProfile) return {QString()};
    QStringList profiles;
    for (const QString& child : listChildNames(rootPath)) {
        if (isChromiumProfile(child)) profiles.append(child);
    }
    return profiles;
}

void addChromium(QList<CandidateLocation>& candidates, const CardRoots& roots, const ChromiumRoot& root) {
    const QString label = QString::fromUtf8(root.label);
    const QString cacheRoot = roots.place(root.cacheRoot);
    const QString configRoot = roots.place(root.configRoot);
    const QString shownRoot = Paths::lastPathComponent(configRoot);
    for (const QString& profile : chromiumProfiles(cacheRoot, root.rootIsProfile)) {
        const QString path = profile.isEmpty() ? cacheRoot : Paths::appending(cacheRoot, profile);
        addProfileFolders(candidates, label, path, profile.isEmpty() ? shownRoot : profile, cacheHomeFolders,
                          chromiumVerification);
    }
    for (const QString& profile : chromiumProfiles(configRoot, root.rootIsProfile)) {
        const QString path = profile.isEmpty() ? configRoot : Paths::appending(configRoot, profile);
        addProfileFolders(candidates, label, path, profile.isEmpty() ? shownRoot : profile, configProfileFolders,
                          chromiumVerification);
    }
    for (const char* folder : shaderFolders) {
        const QString sub = QString::fromUtf8(folder);
        candidates.append({Paths::appending(configRoot, sub), browserDepth, browserKeepAboveMiB,
                           {BiText(label + QStringLiteral(" Shader Cache (") + sub + u')',
                                   label + QStringLiteral(" 着色器缓存 (") + sub + u')',
                                   label + QStringLiteral(" シェーダーキャッシュ (") + sub + u')'),
                            shaderNote, SafetyVocabulary::sessionSafe, chromiumVerification},
                           true});
    }
}

void addFirefox(QList<CandidateLocation>& candidates, const CardRoots& roots, const FirefoxRoot& root) {
    const QString label = QString::fromUtf8(root.label);
    const QString cacheRoot = roots.place(root.cacheRoot);
    for (const QString& profile : listChildNames(cacheRoot)) {
        if (!isFirefoxProfile(profile)) continue;
        addProfileFolders(candidates, label, Paths::appending(cacheRoot, profile), profile, firefoxFolders,
                          firefoxVerification);
    }
}

}  // namespace

namespace ExtendedRulesEngine {

void appendLinuxBrowserCaches(QList<CacheSubItem>& items, const CardRoots& roots,
                              const RunningAppGuard::RunningAppsSnapshot& running, const PreviewBuilder& preview) {
    QList<CandidateLocation> candidates;
    for (const ChromiumRoot& root : chromiumRoots) addChromium(candidates, roots, root);
    for (const FirefoxRoot& root : firefoxRoots) addFirefox(candidates, roots, root);
    RunningNote::markBusy(candidates, roots, running);
    appendEachKept(items, candidates, preview);
}

}  // namespace ExtendedRulesEngine
