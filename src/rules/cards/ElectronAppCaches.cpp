#include "rules/cards/ElectronAppCaches.h"

#include <array>

#include "platform/Paths.h"
#include "rules/conventions/RunningNote.h"
#include "rules/conventions/SafetyVocabulary.h"
#include "rules/conventions/SubItemMaker.h"

namespace {

constexpr int electronDepth = 6;
constexpr int electronKeepAboveMiB = 3;

constexpr RuleText electronNoteIdle{"Chromium-engine cache; Local Storage, IndexedDB, Cookies & chats untouched",
                                    "Chromium 内核缓存，本地存储、IndexedDB、Cookie 与聊天记录完好保留", nullptr,
                                    "Chromium エンジンのキャッシュ。Local Storage、IndexedDB、Cookie、チャットはそのまま"};
constexpr RuleText electronVerification{
    "Cache, Code Cache, GPUCache, DawnCache, CachedData, CachedExtensionVSIXs & logs only; the app rebuilds them.",
    "仅限 Cache、Code Cache、GPUCache、DawnCache、CachedData、CachedExtensionVSIXs 与 logs，应用会自动重建。", nullptr,
    "Cache、Code Cache、GPUCache、DawnCache、CachedData、CachedExtensionVSIXs、logs のみ。アプリが自動で再構築します。"};

// One Electron application: its name, its folder in the config home and its Flatpak id (or none).
// Whether it runs is the running-application guard's to say (DesktopAppOwners knows its programs).
struct ElectronApp {
    const char* name;
    const char* configFolder;
    const char* flatpakId;
};

constexpr std::array<ElectronApp, 11> electronApps{{
    {"Slack", "Slack", "com.slack.Slack"},
    {"Discord", "discord", "com.discordapp.Discord"},
    {"Microsoft Teams", "Microsoft/Microsoft Teams", nullptr},
    {"Teams for Linux", "teams-for-linux", "com.github.IsmaelMartinez.teams_for_linux"},
    {"Obsidian", "obsidian", "md.obsidian.Obsidian"},
    {"Signal", "Signal", "org.signal.Signal"},
    {"Element", "Element", "im.riot.Riot"},
    {"Figma for Linux", "figma-linux", "io.github.Figma_Linux.figma_linux"},
    {"VS Code", "Code", "com.visualstudio.code"},
    {"VSCodium", "VSCodium", "com.vscodium.codium"},
    {"Cursor", "Cursor", nullptr},
}};

constexpr std::array<const char*, 7> electronCacheFolders{"Cache",      "Code Cache",           "GPUCache", "DawnCache",
                                                          "CachedData", "CachedExtensionVSIXs", "logs"};

void addApp(QList<CandidateLocation>& candidates, const QString& appFolder, const QString& label) {
    for (const char* folder : electronCacheFolders) {
        const QString sub = QString::fromUtf8(folder);
        const SubItemTexts texts{BiText(label + QStringLiteral(" Electron Cache (") + sub + u')',
                                        label + QStringLiteral(" Electron 缓存 (") + sub + u')',
                                        label + QStringLiteral(" Electron キャッシュ (") + sub + u')'),
                                 BiText(electronNoteIdle), SafetyVocabulary::sessionSafe, electronVerification};
        candidates.append({Paths::appending(appFolder, sub), electronDepth, electronKeepAboveMiB, texts, true});
    }
}

}  // namespace

namespace ExtendedRulesEngine {

void appendElectronAppCaches(QList<CacheSubItem>& items, const CardRoots& roots,
                             const RunningAppGuard::RunningAppsSnapshot& running, const PreviewBuilder& preview) {
    QList<CandidateLocation> candidates;
    const QString& config = roots.xdg.configHome;
    for (const ElectronApp& app : electronApps) {
        const QString name = QString::fromUtf8(app.name);
        const QString folder = QString::fromUtf8(app.configFolder);
        addApp(candidates, Paths::appending(config, folder), name);
        if (app.flatpakId == nullptr) continue;
        const QString flatpakConfig =
            Paths::appending(roots.home, QStringLiteral(".var/app/") + QString::fromUtf8(app.flatpakId) + QStringLiteral("/config"));
        addApp(candidates, Paths::appending(flatpakConfig, folder), name + QStringLiteral(" (Flatpak)"));
    }
    // While an application runs, its caches wait unticked, naming it.
    RunningNote::markBusy(candidates, roots, running);
    appendEachKept(items, candidates, preview);
}

}  // namespace ExtendedRulesEngine
