#include "core/apps/DesktopApplications.h"

#include <vector>

namespace DesktopApplications {
namespace {

QString afterPrefix(const QString& folder, const char* prefix) {
    const QLatin1String p(prefix);
    return folder.startsWith(p) ? folder.mid(p.size()) : QString();
}

}  // namespace

std::span<const Application> all() {
    using E = Engine;
    static const std::vector<Application> list = {
        // Gecko browsers: profiles in a dot folder of the home, disk caches by profile in the cache home.
        {"Firefox", {}, E::gecko, {"firefox", "firefox-esr", "firefox-bin"}, {"firefox", "firefox-esr", "firefox esr"},
         {"org.mozilla.firefox"}, {"firefox"}, ".mozilla", ".cache/mozilla/firefox"},
        {"LibreWolf", {}, E::gecko, {"librewolf", "librewolf-bin"}, {"librewolf"}, {"io.gitlab.librewolf-community"}, {},
         ".librewolf", ".cache/librewolf"},
        // Chromium browsers: profiles in their data folder of the config home, disk caches in the cache home.
        {"Google Chrome", "Chrome", E::chromium, {"chrome", "google-chrome", "google-chrome-stable", "google-chrome-s"},
         {"google-chrome", "google-chrome-stable"}, {"com.google.Chrome"}, {}, ".config/google-chrome",
         ".cache/google-chrome"},
        {"Chromium", {}, E::chromium, {"chromium", "chromium-browser", "chromium-browse"}, {"chromium", "chromium-browser"},
         {"org.chromium.Chromium"}, {"chromium"}, ".config/chromium", ".cache/chromium"},
        {"Brave", {}, E::chromium, {"brave", "brave-browser", "brave-browser-stable", "brave-browser-s"},
         {"brave-browser", "brave web browser"}, {"com.brave.Browser"}, {"brave"}, ".config/BraveSoftware/Brave-Browser",
         ".cache/BraveSoftware/Brave-Browser"},
        {"Microsoft Edge", "Edge", E::chromium, {"msedge", "microsoft-edge", "microsoft-edge-stable", "microsoft-edge-"},
         {"microsoft-edge", "microsoft-edge-stable"}, {"com.microsoft.Edge"}, {}, ".config/microsoft-edge",
         ".cache/microsoft-edge"},
        {"Vivaldi", {}, E::chromium, {"vivaldi", "vivaldi-bin", "vivaldi-stable"}, {"vivaldi", "vivaldi-stable"},
         {"com.vivaldi.Vivaldi"}, {"vivaldi"}, ".config/vivaldi", ".cache/vivaldi"},
        {"Opera", {}, E::chromium, {"opera"}, {"opera"}, {"com.opera.Opera"}, {"opera"}, ".config/opera", ".cache/opera",
         true},
        // Electron applications and editors: their folder of the config home.
        {"Slack", {}, E::electron, {"slack"}, {"slack"}, {"com.slack.Slack"}, {"slack"}, ".config/Slack", {}},
        {"Discord", {}, E::electron, {"discord"}, {"discord"}, {"com.discordapp.Discord"}, {"discord"}, ".config/discord", {}},
        {"Microsoft Teams", {}, E::electron, {"teams"}, {"teams", "microsoft-teams"}, {}, {},
         ".config/Microsoft/Microsoft Teams", {}},
        {"Teams for Linux", {}, E::electron, {"teams-for-linux"}, {"teams-for-linux"},
         {"com.github.IsmaelMartinez.teams_for_linux"}, {"teams-for-linux"}, ".config/teams-for-linux", {}},
        {"Obsidian", {}, E::electron, {"obsidian"}, {"obsidian"}, {"md.obsidian.Obsidian"}, {"obsidian"}, ".config/obsidian", {}},
        {"Signal", {}, E::electron, {"signal-desktop"}, {"signal-desktop", "signal"}, {"org.signal.Signal"},
         {"signal-desktop"}, ".config/Signal", {}},
        {"Element", {}, E::electron, {"element-desktop"}, {"element-desktop", "element"}, {"im.riot.Riot"},
         {"element-desktop"}, ".config/Element", {}},
        {"Figma for Linux", {}, E::electron, {"figma-linux"}, {"figma-linux"}, {"io.github.Figma_Linux.figma_linux"},
         {"figma-linux"}, ".config/figma-linux", {}},
        {"VS Code", {}, E::electron, {"code"}, {"code", "visual studio code"}, {"com.visualstudio.code"}, {"code"},
         ".config/Code", {}},
        {"VSCodium", {}, E::electron, {"codium"}, {"codium", "vscodium"}, {"com.vscodium.codium"}, {"codium"},
         ".config/VSCodium", {}},
        {"Cursor", {}, E::electron, {"cursor"}, {"cursor"}, {}, {}, ".config/Cursor", {}},
    };
    return list;
}

QStringList places(const Application& app) {
    QStringList out;
    if (!app.configFolder.isEmpty()) out << app.configFolder;
    if (!app.cacheFolder.isEmpty()) out << app.cacheFolder;
    for (const QString& id : app.flatpakIds) out << QStringLiteral(".var/app/") + id;
    for (const QString& name : app.snapNames) out << QStringLiteral("snap/") + name;
    return out;
}

QString inFlatpak(const Application& app, const QString& folder) {
    if (app.flatpakIds.isEmpty()) return {};
    const QString root = QStringLiteral(".var/app/") + app.flatpakIds.first() + u'/';
    if (const QString config = afterPrefix(folder, ".config/"); !config.isEmpty()) return root + QStringLiteral("config/") + config;
    if (const QString cache = afterPrefix(folder, ".cache/"); !cache.isEmpty()) return root + QStringLiteral("cache/") + cache;
    return {};
}

QString inSnap(const QString& snapName, const QString& folder) {
    const QString root = QStringLiteral("snap/") + snapName + QStringLiteral("/common/");
    if (const QString config = afterPrefix(folder, ".config/"); !config.isEmpty()) return root + config;
    if (const QString cache = afterPrefix(folder, ".cache/"); !cache.isEmpty()) return root + QStringLiteral(".cache/") + cache;
    return {};
}

QStringList lowerNames(const Application& app) {
    QStringList names;
    auto add = [&names](const QString& name) {
        const QString lower = name.toLower();
        if (!lower.isEmpty() && !names.contains(lower)) names << lower;
    };
    add(app.name);
    for (const QStringList* list : {&app.programs, &app.packageNames, &app.flatpakIds, &app.snapNames}) {
        for (const QString& name : *list) add(name);
    }
    return names;
}

QString belowBase(const QString& folder) {
    for (const char* base : {".cache/", ".config/", ".local/share/", ".local/state/"}) {
        if (const QString rest = afterPrefix(folder, base); !rest.isEmpty()) return rest.toLower();
    }
    return folder.toLower();
}

}  // namespace DesktopApplications
