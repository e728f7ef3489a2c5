#include "rules/cards/ElectronAppCaches.h"

#include "core/apps/DesktopApplications.h"
#include "core/apps/WebEngineCacheFolders.h"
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

// The folder names an Electron application's engine and the application itself fill again by themselves.
QStringList electronCacheFolders() {
    QStringList names = WebEngineCacheFolders::chromiumAt(WebEngineCacheFolders::electronAppFolder);
    for (const char* own : WebEngineCacheFolders::electronOwn) names << QString::fromUtf8(own);
    return names;
}

void addApp(QList<CandidateLocation>& candidates, const QString& appFolder, const QString& label) {
    static const QStringList folders = electronCacheFolders();
    for (const QString& sub : folders) {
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
    // Whether one runs is the running-application guard's to say, by the same table.
    for (const DesktopApplications::Application& app : DesktopApplications::all()) {
        if (app.engine != DesktopApplications::Engine::electron) continue;
        const QString name = app.shownOnCards();
        addApp(candidates, roots.place(app.configFolder), name);
        const QString flatpak = DesktopApplications::inFlatpak(app, app.configFolder);
        if (!flatpak.isEmpty()) addApp(candidates, roots.place(flatpak), name + QStringLiteral(" (Flatpak)"));
    }
    // While an application runs, its caches wait unticked, naming it.
    RunningNote::markBusy(candidates, roots, running);
    appendEachKept(items, candidates, preview);
}

}  // namespace ExtendedRulesEngine
