#include "core/guard/DesktopAppOwners.h"

#include <vector>

namespace DesktopAppOwners {

std::span<const Owner> owners() {
    static const std::vector<Owner> list = {
        // Browsers: profiles in the config home (Firefox in ~/.mozilla), disk caches in the cache home.
        {QStringLiteral("Firefox"), {"firefox", "firefox-esr", "firefox-bin"}, {"org.mozilla.firefox"}, {"firefox"},
         {".cache/mozilla", ".mozilla"}},
        {QStringLiteral("LibreWolf"), {"librewolf", "librewolf-bin"}, {"io.gitlab.librewolf-community"}, {},
         {".cache/librewolf", ".librewolf"}},
        {QStringLiteral("Chromium"), {"chromium", "chromium-browser", "chromium-browse"}, {"org.chromium.Chromium"},
         {"chromium"}, {".cache/chromium", ".config/chromium"}},
        {QStringLiteral("Google Chrome"), {"chrome", "google-chrome", "google-chrome-stable", "google-chrome-s"},
         {"com.google.Chrome"}, {}, {".cache/google-chrome", ".config/google-chrome"}},
        {QStringLiteral("Brave"), {"brave", "brave-browser", "brave-browser-stable", "brave-browser-s"},
         {"com.brave.Browser"}, {"brave"}, {".cache/BraveSoftware", ".config/BraveSoftware"}},
        {QStringLiteral("Microsoft Edge"), {"msedge", "microsoft-edge", "microsoft-edge-stable", "microsoft-edge-"},
         {"com.microsoft.Edge"}, {}, {".cache/microsoft-edge", ".config/microsoft-edge"}},
        {QStringLiteral("Vivaldi"), {"vivaldi", "vivaldi-bin", "vivaldi-stable"}, {"com.vivaldi.Vivaldi"}, {"vivaldi"},
         {".cache/vivaldi", ".config/vivaldi"}},
        {QStringLiteral("Opera"), {"opera"}, {"com.opera.Opera"}, {"opera"}, {".cache/opera", ".config/opera"}},
        // Editors and Electron applications: their folder of the config home.
        {QStringLiteral("VS Code"), {"code"}, {"com.visualstudio.code"}, {"code"}, {".config/Code"}},
        {QStringLiteral("VSCodium"), {"codium"}, {"com.vscodium.codium"}, {"codium"}, {".config/VSCodium"}},
        {QStringLiteral("Cursor"), {"cursor"}, {}, {}, {".config/Cursor"}},
        {QStringLiteral("Slack"), {"slack"}, {"com.slack.Slack"}, {"slack"}, {".config/Slack"}},
        {QStringLiteral("Discord"), {"discord"}, {"com.discordapp.Discord"}, {"discord"}, {".config/discord"}},
        {QStringLiteral("Microsoft Teams"), {"teams"}, {}, {}, {".config/Microsoft/Microsoft Teams"}},
        {QStringLiteral("Teams for Linux"), {"teams-for-linux"}, {"com.github.IsmaelMartinez.teams_for_linux"},
         {"teams-for-linux"}, {".config/teams-for-linux"}},
        {QStringLiteral("Obsidian"), {"obsidian"}, {"md.obsidian.Obsidian"}, {"obsidian"}, {".config/obsidian"}},
        {QStringLiteral("Signal"), {"signal-desktop"}, {"org.signal.Signal"}, {"signal-desktop"}, {".config/Signal"}},
        {QStringLiteral("Element"), {"element-desktop"}, {"im.riot.Riot"}, {"element-desktop"}, {".config/Element"}},
        {QStringLiteral("Figma for Linux"), {"figma-linux"}, {"io.github.Figma_Linux.figma_linux"}, {"figma-linux"},
         {".config/figma-linux"}},
    };
    return list;
}

QStringList allPlaces(const Owner& owner) {
    QStringList places = owner.places;
    for (const QString& id : owner.flatpakIds) places << QStringLiteral(".var/app/") + id;
    for (const QString& name : owner.snapNames) places << QStringLiteral("snap/") + name;
    return places;
}

}  // namespace DesktopAppOwners
