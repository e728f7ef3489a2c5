#include "scan/desktop/AppDataFolders.h"

#include "core/apps/WebEngineCacheFolders.h"
#include "platform/Paths.h"
#include "scan/desktop/RealFolder.h"
#include "platform/files/ChildListing.h"
#include "rules/shared/DotCacheOwners.h"

namespace AppDataFolders {
namespace {

// Web-engine caches an Electron or Chromium application keeps inside its config folder.
const QStringList& engineCacheNames() {
    static const QStringList names = WebEngineCacheFolders::chromiumAt(WebEngineCacheFolders::electronAppFolder);
    return names;
}

struct Home {
    const QString* path;
    bool isCacheHome;
    bool isConfigHome;
};

}  // namespace

bool isClaimableName(const QString& lowerName) {
    static const QSet<QString> desktopOwn{
        QStringLiteral("applications"), QStringLiteral("autostart"),    QStringLiteral("systemd"),
        QStringLiteral("environment.d"), QStringLiteral("flatpak"),     QStringLiteral("trash"),
        QStringLiteral("icons"),         QStringLiteral("mime"),        QStringLiteral("fonts"),
        QStringLiteral("fontconfig"),    QStringLiteral("themes"),      QStringLiteral("sounds"),
        QStringLiteral("keyrings"),      QStringLiteral("dconf"),       QStringLiteral("gtk-2.0"),
        QStringLiteral("gtk-3.0"),       QStringLiteral("gtk-4.0"),     QStringLiteral("menus"),
        QStringLiteral("desktop-directories"), QStringLiteral("thumbnails"), QStringLiteral("kestrale"),
        QStringLiteral("user-dirs.dirs"), QStringLiteral("pulse"),      QStringLiteral("gvfs-metadata"),
        QStringLiteral("recently-used.xbel"), QStringLiteral("mimeapps.list"),
        QStringLiteral("pki"),           QStringLiteral("xdg-desktop-portal"),
    };
    return !lowerName.isEmpty() && !lowerName.startsWith(u'.') && !desktopOwn.contains(lowerName);
}

bool isOwnProgramName(const QString& lowerProgram) {
    static const QSet<QString> launchers{
        QStringLiteral("env"),     QStringLiteral("sh"),        QStringLiteral("bash"),     QStringLiteral("dash"),
        QStringLiteral("zsh"),     QStringLiteral("fish"),      QStringLiteral("python"),   QStringLiteral("python3"),
        QStringLiteral("perl"),    QStringLiteral("ruby"),      QStringLiteral("java"),     QStringLiteral("node"),
        QStringLiteral("electron"), QStringLiteral("wine"),     QStringLiteral("mono"),     QStringLiteral("sudo"),
        QStringLiteral("pkexec"),  QStringLiteral("flatpak"),   QStringLiteral("snap"),     QStringLiteral("xdg-open"),
        QStringLiteral("gtk-launch"), QStringLiteral("gio"),    QStringLiteral("exo-open"), QStringLiteral("kioclient5"),
        QStringLiteral("bwrap"),   QStringLiteral("systemd-run"), QStringLiteral("sensible-browser"),
        QStringLiteral("x-terminal-emulator"), QStringLiteral("x-www-browser"), QStringLiteral("gnome-terminal"),
        QStringLiteral("konsole"), QStringLiteral("xterm"),
    };
    return !lowerProgram.isEmpty() && !launchers.contains(lowerProgram);
}

QHash<QString, Claims> claim(const DesktopAppRoots& roots, const QHash<QString, QSet<QString>>& namesByApp) {
    QHash<QString, QStringList> appsByName;
    for (auto it = namesByApp.cbegin(); it != namesByApp.cend(); ++it) {
        for (const QString& name : it.value()) {
            // Each application comes once, with each of its names once: no list holds it twice.
            if (isClaimableName(name)) appsByName[name] << it.key();
        }
    }
    QHash<QString, Claims> claims;
    const Home homes[] = {{&roots.xdg.cacheHome, true, false},
                          {&roots.xdg.configHome, false, true},
                          {&roots.xdg.dataHome, false, false},
                          {&roots.xdg.stateHome, false, false}};
    QSet<QString> seenHomes;
    for (const Home& home : homes) {
        if (home.path->isEmpty() || seenHomes.contains(*home.path)) continue;
        seenHomes.insert(*home.path);
        for (const QString& name : listChildNames(*home.path)) {
            const auto owners = appsByName.constFind(name.toLower());
            // Two applications named alike: the folder is neither's.
            if (owners == appsByName.cend() || owners->size() != 1) continue;
            const QString path = Paths::appending(*home.path, name);
            if (!isRealFolder(path)) continue;
            Claims& mine = claims[owners->first()];
            if (home.isCacheHome) {
                // Offline mail, received files and the like are data, however the folder is named.
                if (!ExtendedRulesEngine::namesUserDataStore(name)) mine.caches << path;
                continue;
            }
            mine.leftovers << path;
            if (!home.isConfigHome) continue;
            for (const QString& cache : engineCacheNames()) {
                const QString inside = Paths::appending(path, cache);
                if (isRealFolder(inside)) mine.caches << inside;
            }
        }
    }
    return claims;
}

}  // namespace AppDataFolders
