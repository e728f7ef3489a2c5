#include "rules/cards/ElectronAppCaches.h"

#include <array>
#include <initializer_list>

#include "platform/Paths.h"
#include "rules/conventions/RunningChecks.h"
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

// One Electron application: its name, its folder in the config home, its Flatpak id (or none) and the
// names it runs under (process names as the kernel keeps them, at most 15 bytes).
struct ElectronApp {
    const char* name;
    const char* configFolder;
    const char* flatpakId;
    std::initializer_list<const char*> processNames;
};

const std::array<ElectronApp, 11>& electronApps() {
    static const std::array<ElectronApp, 11> apps{{
        {"Slack", "Slack", "com.slack.Slack", {"slack"}},
        {"Discord", "discord", "com.discordapp.Discord", {"discord"}},
        {"Microsoft Teams", "Microsoft/Microsoft Teams", nullptr, {"teams"}},
        {"Teams for Linux", "teams-for-linux", "com.github.IsmaelMartinez.teams_for_linux", {"teams-for-linux"}},
        {"Obsidian", "obsidian", "md.obsidian.Obsidian", {"obsidian"}},
        {"Signal", "Signal", "org.signal.Signal", {"signal-desktop"}},
        {"Element", "Element", "im.riot.Riot", {"element-desktop"}},
        {"Figma for Linux", "figma-linux", "io.github.Figma_Linux.figma_linux", {"figma-linux"}},
        {"VS Code", "Code", "com.visualstudio.code", {"code"}},
        {"VSCodium", "VSCodium", "com.vscodium.codium", {"codium"}},
        {"Cursor", "Cursor", nullptr, {"cursor"}},
    }};
    return apps;
}

constexpr std::array<const char*, 7> electronCacheFolders{"Cache",      "Code Cache",           "GPUCache", "DawnCache",
                                                          "CachedData", "CachedExtensionVSIXs", "logs"};

bool isRunning(const ElectronApp& app, const RunningAppGuard::RunningAppsSnapshot& running) {
    for (const char* name : app.processNames) {
        if (running.appNamesLower.contains(QString::fromUtf8(name))) return true;
    }
    return app.flatpakId != nullptr && RunningChecks::folderNamesRunningApp(running, QString::fromUtf8(app.flatpakId));
}

BiText runningNote(const QString& app) {
    return BiText(app + QStringLiteral(" is running — quit ") + app + QStringLiteral(" first or confirm manually"),
                  app + QStringLiteral(" 正在运行 — 请先退出软件或确认后再清理"),
                  app + QStringLiteral(" は実行中です — 先に終了するか、手動で確認してください"));
}

void addApp(QList<CandidateLocation>& candidates, const QString& appFolder, const QString& label, bool running) {
    for (const char* folder : electronCacheFolders) {
        const QString sub = QString::fromUtf8(folder);
        const SubItemTexts texts{BiText(label + QStringLiteral(" Electron Cache (") + sub + u')',
                                        label + QStringLiteral(" Electron 缓存 (") + sub + u')',
                                        label + QStringLiteral(" Electron キャッシュ (") + sub + u')'),
                                 running ? runningNote(label) : BiText(electronNoteIdle),
                                 running ? SafetyVocabulary::activeAppQuitFirst : SafetyVocabulary::sessionSafe,
                                 electronVerification};
        candidates.append({Paths::appending(appFolder, sub), electronDepth, electronKeepAboveMiB, texts, !running});
    }
}

}  // namespace

namespace ExtendedRulesEngine {

void appendElectronAppCaches(QList<CacheSubItem>& items, const CardRoots& roots,
                             const RunningAppGuard::RunningAppsSnapshot& running, const PreviewBuilder& preview) {
    QList<CandidateLocation> candidates;
    const QString& config = roots.xdg.configHome;
    for (const ElectronApp& app : electronApps()) {
        const QString name = QString::fromUtf8(app.name);
        const QString folder = QString::fromUtf8(app.configFolder);
        const bool appRunning = isRunning(app, running);
        addApp(candidates, Paths::appending(config, folder), name, appRunning);
        if (app.flatpakId == nullptr) continue;
        const QString flatpakConfig =
            Paths::appending(roots.home, QStringLiteral(".var/app/") + QString::fromUtf8(app.flatpakId) + QStringLiteral("/config"));
        addApp(candidates, Paths::appending(flatpakConfig, folder), name + QStringLiteral(" (Flatpak)"), appRunning);
    }
    appendEachKept(items, candidates, preview);
}

}  // namespace ExtendedRulesEngine
