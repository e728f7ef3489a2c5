#include "rules/cards/LinuxBrowserCaches.h"

#include "core/apps/DesktopApplications.h"
#include "core/apps/WebEngineCacheFolders.h"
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

// A browser's folders relative to the home with the default base folders: where its profiles keep their
// settings (config home) and their disk caches (cache home). Opera keeps its one profile in the folders
// themselves.
struct ChromiumRoot {
    QString label;
    QString configRoot;
    QString cacheRoot;
    bool rootIsProfile = false;
};

struct FirefoxRoot {
    QString label;
    QString cacheRoot;
};

// Every Chromium browser of DesktopApplications, then each as a Flatpak, then each as a Snap.
QList<ChromiumRoot> chromiumRoots() {
    QList<ChromiumRoot> natives;
    QList<ChromiumRoot> flatpaks;
    QList<ChromiumRoot> snaps;
    for (const DesktopApplications::Application& app : DesktopApplications::all()) {
        if (app.engine != DesktopApplications::Engine::chromium) continue;
        const QString label = app.shownOnCards();
        natives.append({label, app.configFolder, app.cacheFolder, app.dataFolderIsProfile});
        if (!app.flatpakIds.isEmpty()) {
            flatpaks.append({label + QStringLiteral(" (Flatpak)"), DesktopApplications::inFlatpak(app, app.configFolder),
                             DesktopApplications::inFlatpak(app, app.cacheFolder), app.dataFolderIsProfile});
        }
        for (const QString& snap : app.snapNames) {
            snaps.append({label + QStringLiteral(" (Snap)"), DesktopApplications::inSnap(snap, app.configFolder),
                          DesktopApplications::inSnap(snap, app.cacheFolder), app.dataFolderIsProfile});
        }
    }
    return natives + flatpaks + snaps;
}

// Every Gecko browser's profiles folder of the cache home, then each as a Flatpak, then each as a Snap.
QList<FirefoxRoot> firefoxRoots() {
    QList<FirefoxRoot> natives;
    QList<FirefoxRoot> flatpaks;
    QList<FirefoxRoot> snaps;
    for (const DesktopApplications::Application& app : DesktopApplications::all()) {
        if (app.engine != DesktopApplications::Engine::gecko) continue;
        natives.append({app.shownOnCards(), app.cacheFolder});
        if (!app.flatpakIds.isEmpty()) {
            flatpaks.append({app.shownOnCards() + QStringLiteral(" (Flatpak)"),
                             DesktopApplications::inFlatpak(app, app.cacheFolder)});
        }
        for (const QString& snap : app.snapNames) {
            snaps.append({app.shownOnCards() + QStringLiteral(" (Snap)"), DesktopApplications::inSnap(snap, app.cacheFolder)});
        }
    }
    return natives + flatpaks + snaps;
}

// Where the engine keeps each of its caches (WebEngineCacheFolders).
const QStringList& cacheHomeFolders() {
    static const QStringList names = WebEngineCacheFolders::chromiumAt(WebEngineCacheFolders::profileInCacheHome);
    return names;
}
const QStringList& configProfileFolders() {
    static const QStringList names = WebEngineCacheFolders::chromiumAt(WebEngineCacheFolders::profileInConfigHome);
    return names;
}
const QStringList& shaderFolders() {
    static const QStringList names = WebEngineCacheFolders::chromiumAt(WebEngineCacheFolders::dataFolderTop);
    return names;
}
const QStringList& firefoxFolders() {
    static const QStringList names = WebEngineCacheFolders::geckoAt(WebEngineCacheFolders::profileInCacheHome);
    return names;
}

// The Chromium profile test of the macOS rules, case-sensitive: "Guest Profile" and "System Profile" are
// not user profiles.
bool isChromiumProfile(const QString& name) {
    return name == QLatin1String("Default") || name.startsWith(QLatin1String("Profile "));
}

// Firefox names its profile folders "<random>.<name>"; every visible folder of the cache home is one.
bool isFirefoxProfile(const QString& name) { return !name.startsWith(u'.'); }

void addProfileFolders(QList<CandidateLocation>& candidates, const QString& label, const QString& profilePath,
                       const QString& profile, const QStringList& folders, const RuleText& verification) {
    for (const QString& sub : folders) {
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
    const QString& label = root.label;
    const QString cacheRoot = roots.place(root.cacheRoot);
    const QString configRoot = roots.place(root.configRoot);
    const QString shownRoot = Paths::lastPathComponent(configRoot);
    for (const QString& profile : chromiumProfiles(cacheRoot, root.rootIsProfile)) {
        const QString path = profile.isEmpty() ? cacheRoot : Paths::appending(cacheRoot, profile);
        addProfileFolders(candidates, label, path, profile.isEmpty() ? shownRoot : profile, cacheHomeFolders(),
                          chromiumVerification);
    }
    for (const QString& profile : chromiumProfiles(configRoot, root.rootIsProfile)) {
        const QString path = profile.isEmpty() ? configRoot : Paths::appending(configRoot, profile);
        addProfileFolders(candidates, label, path, profile.isEmpty() ? shownRoot : profile, configProfileFolders(),
                          chromiumVerification);
    }
    for (const QString& sub : shaderFolders()) {
        candidates.append({Paths::appending(configRoot, sub), browserDepth, browserKeepAboveMiB,
                           {BiText(label + QStringLiteral(" Shader Cache (") + sub + u')',
                                   label + QStringLiteral(" 着色器缓存 (") + sub + u')',
                                   label + QStringLiteral(" シェーダーキャッシュ (") + sub + u')'),
                            shaderNote, SafetyVocabulary::sessionSafe, chromiumVerification},
                           true});
    }
}

void addFirefox(QList<CandidateLocation>& candidates, const CardRoots& roots, const FirefoxRoot& root) {
    const QString& label = root.label;
    const QString cacheRoot = roots.place(root.cacheRoot);
    for (const QString& profile : listChildNames(cacheRoot)) {
        if (!isFirefoxProfile(profile)) continue;
        addProfileFolders(candidates, label, Paths::appending(cacheRoot, profile), profile, firefoxFolders(),
                          firefoxVerification);
    }
}

}  // namespace

namespace ExtendedRulesEngine {

void appendLinuxBrowserCaches(QList<CacheSubItem>& items, const CardRoots& roots,
                              const RunningAppGuard::RunningAppsSnapshot& running, const PreviewBuilder& preview) {
    QList<CandidateLocation> candidates;
    for (const ChromiumRoot& root : chromiumRoots()) addChromium(candidates, roots, root);
    for (const FirefoxRoot& root : firefoxRoots()) addFirefox(candidates, roots, root);
    RunningNote::markBusy(candidates, roots, running);
    appendEachKept(items, candidates, preview);
}

}  // namespace ExtendedRulesEngine
