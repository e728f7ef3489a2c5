// The processes a GNOME or a KDE desktop always runs hold nothing the program offers: the cards' places
// of a Linux home and the startup entries (autostart entries, user units) are offered and ticked as when
// nothing runs, and the running-application guard gives none of them to anyone, but for what one of those
// processes truly owns.
#include <gtest/gtest.h>

#include <QMap>

#include "PatternedContent.h"
#include "RuleTestSupport.h"
#include "core/guard/RunningAppGuard.h"
#include "rules/assembly/ScenarioCards.h"

using namespace RuleTest;

namespace {

struct Process {
    const char* comm;  // as the kernel keeps it: at most 15 bytes
    const char* exe;
    const char* cgroup = "";  // the unit it runs in, when it tells an application id
};

// A desktop's standing processes, each as /proc shows it.
RunningAppGuard::RunningAppsSnapshot desktop(std::initializer_list<Process> processes) {
    QList<RunningProcess> list;
    qint64 pid = 900;
    for (const Process& p : processes) {
        RunningProcess process;
        process.pid = ++pid;
        process.name = QString::fromUtf8(p.comm);
        process.executablePath = QString::fromUtf8(p.exe);
        process.desktopId = RunningProcesses::desktopIdFromCgroup(QByteArray(p.cgroup));
        list << process;
    }
    return RunningAppGuard::snapshotOf(list);
}

RunningAppGuard::RunningAppsSnapshot gnome() {
    return desktop({
        {"systemd", "/usr/lib/systemd/systemd"},
        {"dbus-broker", "/usr/bin/dbus-broker"},
        {"dbus-daemon", "/usr/bin/dbus-daemon"},
        {"pipewire", "/usr/bin/pipewire"},
        {"pipewire-pulse", "/usr/bin/pipewire-pulse"},
        {"wireplumber", "/usr/bin/wireplumber"},
        {"gnome-shell", "/usr/bin/gnome-shell"},
        {"gnome-session-b", "/usr/libexec/gnome-session-binary"},
        {"gnome-session-c", "/usr/libexec/gnome-session-ctl"},
        {"gnome-keyring-d", "/usr/bin/gnome-keyring-daemon"},
        {"gnome-shell-cal", "/usr/libexec/gnome-shell-calendar-server"},
        {"xdg-desktop-por", "/usr/libexec/xdg-desktop-portal"},
        {"xdg-desktop-por", "/usr/libexec/xdg-desktop-portal-gnome"},
        {"xdg-document-po", "/usr/libexec/xdg-document-portal"},
        {"xdg-permission-", "/usr/libexec/xdg-permission-store"},
        {"gvfsd", "/usr/libexec/gvfsd"},
        {"gvfsd-fuse", "/usr/libexec/gvfsd-fuse"},
        {"gvfsd-metadata", "/usr/libexec/gvfsd-metadata"},
        {"gvfs-udisks2-vo", "/usr/libexec/gvfs-udisks2-volume-monitor"},
        {"evolution-sourc", "/usr/libexec/evolution-source-registry"},
        {"evolution-calen", "/usr/libexec/evolution-calendar-factory"},
        {"evolution-alarm", "/usr/libexec/evolution-data-server/evolution-alarm-notify",
         "0::/user.slice/user-1000.slice/user@1000.service/app.slice/"
         "app-gnome-org.gnome.Evolution\\x2dalarm\\x2dnotify-2186.scope"},
        {"tracker-miner-f", "/usr/libexec/tracker-miner-fs-3"},
        {"ibus-daemon", "/usr/bin/ibus-daemon"},
        {"ibus-extension-", "/usr/libexec/ibus-extension-gtk3"},
        {"ibus-portal", "/usr/libexec/ibus-portal"},
        {"at-spi-bus-laun", "/usr/libexec/at-spi-bus-launcher"},
        {"at-spi2-registr", "/usr/libexec/at-spi2-registryd"},
        {"gsd-power", "/usr/libexec/gsd-power"},
        {"gsd-color", "/usr/libexec/gsd-color"},
        {"gsd-keyboard", "/usr/libexec/gsd-keyboard"},
        {"gsd-media-keys", "/usr/libexec/gsd-media-keys"},
        {"gsd-xsettings", "/usr/libexec/gsd-xsettings"},
        {"gsd-housekeepin", "/usr/libexec/gsd-housekeeping"},
        {"goa-daemon", "/usr/libexec/goa-daemon"},
        {"dconf-service", "/usr/libexec/dconf-service"},
        {"gjs", "/usr/bin/gjs-console"},
        {"Xwayland", "/usr/bin/Xwayland"},
        {"gnome-software", "/usr/bin/gnome-software",
         "0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-gnome-org.gnome.Software-2301.scope"},
        {"syncthing", "/usr/bin/syncthing"},
    });
}

RunningAppGuard::RunningAppsSnapshot kde() {
    return desktop({
        {"systemd", "/usr/lib/systemd/systemd"},
        {"dbus-daemon", "/usr/bin/dbus-daemon"},
        {"pipewire", "/usr/bin/pipewire"},
        {"pipewire-pulse", "/usr/bin/pipewire-pulse"},
        {"wireplumber", "/usr/bin/wireplumber"},
        {"plasmashell", "/usr/bin/plasmashell"},
        {"kwin_wayland", "/usr/bin/kwin_wayland"},
        {"kwin_x11", "/usr/bin/kwin_x11"},
        {"kwin_wayland_wr", "/usr/bin/kwin_wayland_wrapper"},
        {"ksmserver", "/usr/bin/ksmserver"},
        {"kded5", "/usr/bin/kded5"},
        {"kded6", "/usr/bin/kded6"},
        {"kactivitymanage", "/usr/lib/x86_64-linux-gnu/libexec/kactivitymanagerd"},
        {"kwalletd5", "/usr/bin/kwalletd5"},
        {"baloo_file", "/usr/lib/x86_64-linux-gnu/libexec/baloo_file",
         "0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-baloo_file@autostart.service"},
        {"kdeconnectd", "/usr/lib/x86_64-linux-gnu/libexec/kdeconnectd",
         "0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-org.kde.kdeconnect.daemon@autostart.service"},
        {"xembedsniproxy", "/usr/bin/xembedsniproxy",
         "0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-xembedsniproxy@autostart.service"},
        {"org_kde_powerde", "/usr/lib/x86_64-linux-gnu/libexec/org_kde_powerdevil"},
        {"polkit-kde-auth", "/usr/lib/x86_64-linux-gnu/libexec/polkit-kde-authentication-agent-1"},
        {"xdg-desktop-por", "/usr/libexec/xdg-desktop-portal"},
        {"xdg-desktop-por", "/usr/libexec/xdg-desktop-portal-kde"},
        {"xdg-document-po", "/usr/libexec/xdg-document-portal"},
        {"xdg-permission-", "/usr/libexec/xdg-permission-store"},
        {"at-spi-bus-laun", "/usr/libexec/at-spi-bus-launcher"},
        {"at-spi2-registr", "/usr/libexec/at-spi2-registryd"},
        {"ibus-daemon", "/usr/bin/ibus-daemon"},
        {"gvfsd", "/usr/libexec/gvfsd"},
        {"Xwayland", "/usr/bin/Xwayland"},
        {"syncthing", "/usr/bin/syncthing"},
    });
}

// Every place a card offers on a Linux home, one of each kind, with the desktops' own cache folders among
// them.
constexpr const char* offeredPlaces[] = {
    ".cache/google-chrome/Default/Cache",
    ".config/google-chrome/Default/GPUCache",
    ".config/chromium/ShaderCache",
    ".cache/mozilla/firefox/x1y2.default-release/cache2",
    ".var/app/org.mozilla.firefox/cache/mozilla/firefox/f.default/cache2",
    "snap/chromium/common/.cache/chromium/Default/Cache",
    ".cache/pip",
    ".cache/go-build",
    ".local/share/pnpm/store",
    ".config/Slack/Cache",
    ".config/Code/CachedData",
    ".config/Microsoft/Microsoft Teams/GPUCache",
    ".var/app/com.slack.Slack/config/Slack/Cache",
    ".cache/thumbnails",
    ".cache/spotify",
    ".cache/mesa_shader_cache",
    ".cache/tracker3",
    ".cache/gstreamer-1.0",
    ".cache/fontconfig",
    ".cache/gnome-shell",
    ".cache/plasmashell",
    ".cache/kded5",
    ".cache/gnome-software",
    ".var/app/org.gnome.Builder/cache",
};

// The startup entries the startup list offers to remove, and the folders that hold them.
constexpr const char* startupEntries[] = {
    ".config/autostart/org.kde.kdeconnect.daemon.desktop",
    ".config/autostart/xembedsniproxy.desktop",
    ".config/autostart/org.gnome.Evolution-alarm-notify.desktop",
    ".config/autostart/syncthing-start.desktop",
    ".config/systemd/user/syncthing.service",
    ".config/systemd/user/default.target.wants/syncthing.service",
    ".config/systemd/user/pipewire.service.d/override.conf",
    ".config/systemd/user/backup.timer",
    ".config/systemd/user",
    ".config/systemd",
    ".config/autostart",
};

// What a desktop process truly owns among them: its own cache folder, which the cards leave while it runs.
struct Desktop {
    const char* name;
    RunningAppGuard::RunningAppsSnapshot (*snapshot)();
    std::initializer_list<const char*> owned;
};

const Desktop desktops[] = {
    {"GNOME", gnome, {".cache/gnome-shell", ".cache/gnome-software"}},
    {"KDE", kde, {".cache/plasmashell", ".cache/kded5"}},
};

// Each offered place relative to the home, with whether it starts ticked.
QMap<QString, bool> offered(const HomeFixture& home, const RunningAppGuard::RunningAppsSnapshot& running) {
    QMap<QString, bool> places;
    const QString prefix = home.home() + u'/';
    for (const SafeCacheRuleCard& card : ScanRulesEngine::scanScenarioCards(homeUrl(home), running, {})) {
        for (const CacheSubItem& item : card.subItems) places.insert(item.url.toLocalFile().mid(prefix.size()), item.isSelected);
    }
    return places;
}

}  // namespace

TEST(StandingDesktopProcesses, HoldOnlyWhatTheyTrulyOwn) {
    LanguageScope english(QStringLiteral("en"));
    HomeFixture home;
    char seed = 'a';
    for (const char* place : offeredPlaces) home.writeFile(QString::fromUtf8(place) + QStringLiteral("/blob"), patterned(4 * MiB, seed++));
    for (const char* entry : startupEntries) {
        // The entries are files (their names have an extension); the folders holding them come with them.
        const QString relative = QString::fromUtf8(entry);
        if (relative.section(u'/', -1).contains(u'.')) home.writeFile(relative, QByteArray("[Unit]\n"));
    }
    const QMap<QString, bool> idle = offered(home, {});
    for (const char* place : offeredPlaces) ASSERT_TRUE(idle.contains(QString::fromUtf8(place))) << place;

    for (const Desktop& d : desktops) {
        SCOPED_TRACE(d.name);
        const RunningAppGuard::RunningAppsSnapshot running = d.snapshot();
        QStringList owned;
        for (const char* place : d.owned) owned << QString::fromUtf8(place);

        // The cards: the same places, ticked the same, but for what a desktop process owns.
        const QMap<QString, bool> whileRunning = offered(home, running);
        for (auto it = idle.cbegin(); it != idle.cend(); ++it) {
            if (owned.contains(it.key())) continue;
            EXPECT_TRUE(whileRunning.contains(it.key())) << qPrintable(it.key());
            EXPECT_EQ(whileRunning.value(it.key()), it.value()) << qPrintable(it.key());
        }

        // The guard, as a purge asks it: nobody's, and so is every startup entry and its folder.
        const RunningAppGuard::BusyPlaces busy(running, {XdgHomes::defaultsFor(home.home())});
        QStringList asked(idle.keys());
        for (const char* entry : startupEntries) asked << QString::fromUtf8(entry);
        for (const QString& relative : std::as_const(asked)) {
            if (owned.contains(relative)) continue;
            EXPECT_EQ(RunningAppGuard::busyOwnerApp(QUrl::fromLocalFile(home.path(relative)), busy), std::nullopt)
                << qPrintable(relative);
            EXPECT_EQ(RunningAppGuard::busyOwnerApp(QUrl::fromLocalFile(home.path(relative)), running,
                                                    {XdgHomes::defaultsFor(home.home())}),
                      std::nullopt)
                << qPrintable(relative);
        }
    }
}
