#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <initializer_list>

#include "HomeFixture.h"
#include "core/guard/RunningAppGuard.h"

using RunningAppGuard::RunningAppsSnapshot;

namespace {

// A snapshot as capture would build it: identifiers in both forms, names lower-cased.
RunningAppsSnapshot running(std::initializer_list<const char*> ids, std::initializer_list<const char*> names = {}) {
    RunningAppsSnapshot s;
    for (const char* id : ids) {
        s.bundleIDs.insert(QString::fromUtf8(id));
        s.bundleIDs.insert(QString::fromUtf8(id).toLower());
    }
    for (const char* name : names) s.appNamesLower.insert(QString::fromUtf8(name).toLower());
    return s;
}

std::optional<QString> owner(const QString& path, const RunningAppsSnapshot& s) {
    return RunningAppGuard::busyOwnerApp(QUrl::fromLocalFile(path), s, {XdgHomes::defaultsFor(QStringLiteral("/h"))});
}

}  // namespace

TEST(RunningAppGuard, OwnerRules) {
    const struct {
        const char* path;
        RunningAppsSnapshot snapshot;
        const char* expected;  // nullptr: no owner
    } cases[] = {
        // Updater folders are never an application's, whatever runs.
        {"/h/Library/Caches/com.tinyspeck.slackmacgap/ShipIt", running({"com.tinyspeck.slackmacgap"}, {"shipit"}),
         nullptr},
        {"/h/Library/Caches/x/SHIPIT/update.zip", running({}, {"update.zip"}), nullptr},
        {"/h/Library/Caches/org.sparkle-project.Sparkle", running({"org.sparkle-project.Sparkle"}), nullptr},
        // ".ShipIt" at the end of a name is not the updater folder: the folder-name rule decides.
        {"/h/Library/Caches/com.github.Electron.ShipIt", running({"com.github.Electron.ShipIt"}),
         "com.github.Electron.ShipIt"},
        // Named owners.
        {"/h/Movies/Trip.fcpbundle", running({}, {"Final Cut Pro"}), "Final Cut Pro"},
        {"/h/Library/Developer/Xcode/DerivedData", running({"com.apple.dt.Xcode"}), "Xcode"},
        {"/h/library/developer/xcode/DerivedData", running({"com.apple.dt.Xcode"}, {"xcode"}), nullptr},
        {"/h/Library/Caches/com.apple.Safari", running({"com.apple.Safari"}), "Safari"},
        {"/h/Library/Caches/com.apple.Safari", running({}, {"com.apple.safari"}), "com.apple.Safari"},
        {"/h/Library/Application Support/Cursor/CachedData", running({"com.todesktop.230313mzl4w4u92"}), "Cursor"},
        {"/h/Library/Application Support/Slack/Cache", running({}, {"slack"}), "Slack"},
        // Without the closing slash only the folder-name rule can answer, with the name as it is on disk.
        {"/h/Library/Caches/slack", running({}, {"slack"}), "slack"},
        {"/h/Library/Group Containers/ru.keepcoder.Telegram/x", running({"ru.keepcoder.Telegram"}), "Telegram"},
        {"/h/Library/Containers/com.tencent.xinWeChat/Data", running({}, {"微信"}), "WeChat"},
        {"/h/Library/Application Support/Adobe/Common", running({"COM.ADOBE.Photoshop"}), "Adobe Creative Cloud"},
        {"/h/Library/Containers/com.lemon.lvoverseas/x", running({"com.lemon.lvoverseas"}), "CapCut"},
        {"/h/Library/Application Support/LarkShell/x", running({}, {"飞书"}), "Feishu / Lark"},
        {"/h/Library/Caches/com.bytedance.larkSHELL", running({}, {"my lark"}), "Feishu / Lark"},
        {"/h/Library/Application Support/Code/CachedData", running({}, {"code"}), "VS Code"},
        {"/h/Library/Application Support/obsidian/Cache", running({"md.obsidian"}), "Obsidian"},
        // A rule whose application is not running is passed over; later rules still apply.
        {"/h/Library/Caches/Google/Chrome", running({}, {"chrome"}), "Chrome"},
        {"/h/Library/Caches/Google/Chrome", running({"com.apple.Safari"}, {"slack"}), nullptr},
        // The folder-name rule tests the deepest name of the location, and what lies in a running one's
        // folder of the home is busy with it.
        {"/h/Library/Caches/com.foo/sub/deep", running({"com.foo"}, {"com.foo"}), "com.foo"},
        {"/other/Library/Caches/com.foo/sub/deep", running({"com.foo"}, {"com.foo"}), nullptr},
        {"/h/Library/Caches/com.foo/sub/deep", running({}, {"deep"}), "deep"},
        {"/h/Library/Containers/Com.Foo.Bar", running({"com.foo.bar"}), "Com.Foo.Bar"},
        {"/h/Documents/Slack", running({}, {"slack"}), nullptr},
        // Nothing runs: nothing is busy.
        {"/h/Library/Caches/com.apple.Safari", {}, nullptr},
        {"/h/Library/Application Support/Slack/Cache", {}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto got = owner(QString::fromUtf8(c.path), c.snapshot);
        if (c.expected) EXPECT_EQ(got, QString::fromUtf8(c.expected));
        else EXPECT_EQ(got, std::nullopt);
    }
}

// The places the Linux cards and application rows offer belong to the program that keeps them, known by
// the name /proc shows for it (its process or executable name, or the Flatpak id it runs under).
TEST(RunningAppGuard, DesktopPlacesBelongToTheirRunningProgram) {
    const struct {
        const char* path;
        RunningAppsSnapshot snapshot;
        const char* expected;  // nullptr: no owner
    } cases[] = {
        {"/h/.cache/mozilla/firefox/abc.default-release/cache2", running({}, {"firefox"}), "Firefox"},
        {"/h/.cache/mozilla/firefox/x.default-esr/startupCache", running({}, {"firefox-esr"}), "Firefox"},
        {"/h/.mozilla/firefox/x.default-esr", running({}, {"firefox-esr"}), "Firefox"},
        {"/h/.cache/chromium/Default/Cache", running({}, {"chromium"}), "Chromium"},
        {"/h/.config/chromium/Default/GPUCache", running({}, {"chromium"}), "Chromium"},
        {"/h/.config/google-chrome/ShaderCache", running({}, {"chrome"}), "Google Chrome"},
        {"/h/.cache/google-chrome/Profile 2/Code Cache", running({}, {"chrome"}), "Google Chrome"},
        {"/h/.cache/BraveSoftware/Brave-Browser/Default/Code Cache", running({}, {"brave"}), "Brave"},
        {"/h/.config/microsoft-edge/Profile 1/Cache", running({}, {"msedge"}), "Microsoft Edge"},
        {"/h/.cache/vivaldi/Default/Cache", running({}, {"vivaldi-bin"}), "Vivaldi"},
        {"/h/.config/opera/GPUCache", running({}, {"opera"}), "Opera"},
        {"/h/.config/Code/CachedData", running({}, {"code"}), "VS Code"},
        {"/h/.config/VSCodium/Cache", running({}, {"codium"}), "VSCodium"},
        {"/h/.config/Slack/Cache", running({}, {"slack"}), "Slack"},
        {"/h/.config/discord/Code Cache", running({}, {"discord"}), "Discord"},
        {"/h/.config/obsidian/GPUCache", running({}, {"obsidian"}), "Obsidian"},
        {"/h/.config/Signal/GPUCache", running({}, {"signal-desktop"}), "Signal"},
        {"/h/.config/Microsoft/Microsoft Teams/Cache", running({}, {"teams"}), "Microsoft Teams"},
        // The kernel keeps 15 bytes of a process name; the executable's name is whole.
        {"/h/.cache/chromium/Default/Cache", running({}, {"chromium-browse"}), "Chromium"},
        // A Flatpak or a Snap of a known program: its whole folder, by its id or by the program's name.
        {"/h/.var/app/org.mozilla.firefox/cache/mozilla/firefox/p/cache2", running({"org.mozilla.firefox"}), "Firefox"},
        {"/h/.var/app/com.brave.Browser/config/BraveSoftware/Brave-Browser/Default/Cache", running({}, {"brave"}),
         "Brave"},
        {"/h/.var/app/com.slack.Slack/config/Slack/Cache", running({"com.slack.Slack"}), "Slack"},
        {"/h/snap/firefox/common/.cache/mozilla/firefox/p/cache2", running({}, {"firefox"}), "Firefox"},
        // Any other Flatpak by the id it runs under, any other Snap by its name.
        {"/h/.var/app/org.example.Notes/cache", running({"org.example.Notes"}), "org.example.Notes"},
        {"/h/.var/app/org.example.Notes", running({"org.example.notes"}), "org.example.Notes"},
        {"/h/snap/notes/common/.cache", running({}, {"notes"}), "notes"},
        // A folder of the cache, config, data or state home named after the application id something was
        // launched under. A process's name alone holds nothing there: the desktop's own processes share
        // names with folders they do not own (~/.config/systemd while `systemd --user` runs).
        {"/h/.config/org.example.Tool/Cache", running({"org.example.Tool"}), "org.example.Tool"},
        {"/h/.local/share/Org.Example.Tool/db", running({"org.example.Tool"}), "Org.Example.Tool"},
        {"/h/.local/state/org.example.Tool", running({"org.example.Tool"}), "org.example.Tool"},
        {"/h/.config/foo-editor/Cache", running({}, {"foo-editor"}), nullptr},
        {"/h/.cache/foo-editor", running({}, {"foo-editor"}), nullptr},
        {"/h/.config/systemd/user/backup.service", running({}, {"systemd"}), nullptr},
        {"/h/.config/pulse", running({}, {"pulseaudio", "pipewire-pulse"}), nullptr},
        {"/h/.local/share/plasmashell", running({}, {"plasmashell"}), nullptr},
        // The desktop entry an application was launched from, or that is named like its program.
        {"/h/.local/share/applications/org.example.Tool.desktop", running({"org.example.Tool"}), "org.example.Tool"},
        {"/h/.local/share/applications/foo-editor.desktop", running({}, {"foo-editor"}), "foo-editor"},
        {"/h/.local/share/applications/other.desktop", running({}, {"foo-editor"}), nullptr},
        // A folder holding a running program's place: taking it takes the place with it.
        {"/h/.cache", running({}, {"firefox", "chromium"}), "Firefox"},
        {"/h/snap", running({}, {"firefox"}), "Firefox"},
        {"/h/.config/Microsoft", running({}, {"teams"}), "Microsoft Teams"},
        {"/h/.var/app", running({"com.slack.Slack"}), "Slack"},
        {"/h", running({}, {"code"}), "VS Code"},
        // Another program's places, or the same names outside the desktop's folders, are nobody's.
        {"/h/.cache/chromium/Default/Cache", running({}, {"firefox"}), nullptr},
        {"/h/.cache/mozilla-old/x", running({}, {"firefox"}), nullptr},
        {"/h/Code/project/node_modules", running({}, {"code"}), nullptr},
        {"/h/Documents/mozilla/firefox", running({}, {"firefox"}), nullptr},
        {"/h/.var/app/org.example.Notes/cache", running({"org.example.Other"}), nullptr},
        {"/h/.cache/thumbnails", running({}, {"firefox"}), nullptr},
        {"/h/.config/Microsoft/Office", running({}, {"teams"}), nullptr},
        {"/h/snap", running({}, {"chrome"}), nullptr},
        {"/h/.cache/mozilla-old", running({}, {"firefox"}), nullptr},
        {"/h/.cache/mozil", running({}, {"firefox"}), nullptr},
        {"/h/.var/app", running({}, {"cursor"}), nullptr},
        // Nothing runs: nothing is busy.
        {"/h/.cache/mozilla/firefox/abc.default-release/cache2", {}, nullptr},
        {"/h/.var/app/org.mozilla.firefox/cache", {}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto got = owner(QString::fromUtf8(c.path), c.snapshot);
        if (c.expected) EXPECT_EQ(got, QString::fromUtf8(c.expected));
        else EXPECT_EQ(got, std::nullopt);
    }
}

// The desktop's folders are found where the home keeps them, moved or not; a running executable or
// AppImage file, and a folder holding one, is busy wherever it lies.
TEST(RunningAppGuard, MovedHomesAndRunningExecutables) {
    XdgHomes moved = XdgHomes::defaultsFor(QStringLiteral("/h"));
    moved.cacheHome = QStringLiteral("/h/.xdg/cache");
    moved.configHome = QStringLiteral("/h/.xdg/config");
    RunningAppsSnapshot tool = running({}, {"apprun"});
    tool.executablePaths = {QStringLiteral("/h/.local/opt/editor/bin/editor"), QStringLiteral("/h/Apps/Tool.AppImage"),
                            QStringLiteral("/usr/bin/bash")};
    const struct {
        const char* path;
        RunningAppsSnapshot snapshot;
        const char* expected;
    } cases[] = {
        {"/h/.xdg/cache/mozilla/firefox/p/cache2", running({}, {"firefox"}), "Firefox"},
        {"/h/.xdg/config/chromium/Default/GPUCache", running({}, {"chromium"}), "Chromium"},
        {"/h/.xdg/config/org.example.Tool", running({"org.example.Tool"}), "org.example.Tool"},
        {"/h/.xdg", running({}, {"firefox"}), "Firefox"},
        // The folder that was not moved is still where the default says.
        {"/h/.local/share/org.example.Tool", running({"org.example.Tool"}), "org.example.Tool"},
        {"/h/Apps/Tool.AppImage", tool, "Tool.AppImage"},
        {"/h/.local/opt/editor", tool, "editor"},
        {"/h/.local/opt", tool, "editor"},
        {"/h/Apps/Tool.AppImage.zsync", tool, nullptr},
        {"/h/.local/opt/editor-old", tool, nullptr},
        {"/h/Apps/Tool", tool, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto got = RunningAppGuard::busyOwnerApp(QUrl::fromLocalFile(QString::fromUtf8(c.path)), c.snapshot, {moved});
        if (c.expected) EXPECT_EQ(got, QString::fromUtf8(c.expected));
        else EXPECT_EQ(got, std::nullopt);
    }
    // Without the moved folders, the same places are nobody's: the guard looks where the home keeps them.
    EXPECT_EQ(owner(QStringLiteral("/h/.xdg/cache/mozilla/firefox/p/cache2"), running({}, {"firefox"})), std::nullopt);
}

// An AppImage keeps its folders under its application's name: while its file runs, started from the file
// itself or through the runtime that mounts it, those folders are its own, and nobody else's are.
TEST(RunningAppGuard, ARunningAppImageHoldsTheFoldersOfItsName) {
    RunningProcess fromItsFile;
    fromItsFile.name = QStringLiteral("BigEditor-2.1.0");
    fromItsFile.executablePath = QStringLiteral("/h/Applications/BigEditor-2.1.0-x86_64.AppImage");
    RunningProcess mounted;
    mounted.name = QStringLiteral("bigeditor");
    mounted.executablePath = QStringLiteral("/tmp/.mount_BigEdiQx81/usr/bin/bigeditor");
    mounted.appImagePath = QStringLiteral("/h/Applications/BigEditor.AppImage");
    for (const RunningProcess& process : {fromItsFile, mounted}) {
        SCOPED_TRACE(process.executablePath.toStdString());
        const RunningAppsSnapshot snapshot = RunningAppGuard::snapshotOf({process});
        for (const char* held : {"/h/.cache/BigEditor", "/h/.config/BigEditor/settings.json", "/h/.local/share/BigEditor"}) {
            EXPECT_EQ(owner(QString::fromUtf8(held), snapshot), QStringLiteral("BigEditor")) << held;
        }
        EXPECT_EQ(owner(QStringLiteral("/h/.cache/OtherEditor"), snapshot), std::nullopt);
    }
}

// A folder that holds a busy place is busy too, whatever made the place busy: a running Flatpak's or
// Snap's folder, a folder named after a running application id, the desktop entry it was launched from,
// a ~/Library folder of its identifier, an application's own folder, a running executable.
TEST(RunningAppGuard, AFolderHoldingAnyBusyPlaceIsBusy) {
    HomeFixture home;
    home.mkdir(QStringLiteral(".var/app/org.example.Notes/cache"));
    home.mkdir(QStringLiteral(".var/app/org.example.Idle"));
    home.mkdir(QStringLiteral("snap/notes/common"));
    home.mkdir(QStringLiteral(".local/state/org.example.Tool/logs"));
    home.mkdir(QStringLiteral(".local/state/wireplumber"));
    home.writeFile(QStringLiteral(".local/share/applications/org.example.Tool.desktop"), 10);
    home.writeFile(QStringLiteral(".local/share/applications/other.desktop"), 10);
    home.mkdir(QStringLiteral("Library/Caches/com.example.Mail"));
    home.writeFile(QStringLiteral("Apps/bin/tool"), 10);
    const QList<XdgHomes> homes{XdgHomes::defaultsFor(home.home())};
    RunningAppsSnapshot tool = running({}, {"tool"});
    tool.executablePaths = {home.path(QStringLiteral("Apps/bin/tool"))};
    const struct {
        const char* path;  // relative to the home
        RunningAppsSnapshot snapshot;
        const char* expected;
    } cases[] = {
        {".var/app", running({"org.example.notes"}), "org.example.Notes"},
        {".var", running({"org.example.Notes"}), "org.example.Notes"},
        {"snap", running({}, {"notes"}), "notes"},
        {"", running({}, {"notes"}), "notes"},
        {".local/state", running({"org.example.Tool"}), "org.example.Tool"},
        {".local", running({"org.example.tool"}), "org.example.Tool"},
        {".local/share/applications", running({"org.example.Tool"}), "org.example.Tool"},
        {"Library/Caches", running({"com.example.Mail"}), "com.example.Mail"},
        {"Library", running({}, {"com.example.mail"}), "com.example.Mail"},
        {".config", running({}, {"slack"}), "Slack"},
        {"Apps", tool, "tool"},
        // What runs has no folder there, or the item is beside the folders, or only a process's name
        // matches a folder of the base folders.
        {".var/app", running({"org.example.Other"}, {"bash"}), nullptr},
        {"snap", running({"org.example.Notes"}), nullptr},
        {".var/app-old", running({"org.example.Notes"}), nullptr},
        {".var/app/org.example.Idle", running({"org.example.Notes"}), nullptr},
        {".local/state", running({}, {"wireplumber"}), nullptr},
        {".local/share/applications", running({"org.example.Other"}), nullptr},
        {"Library/Caches", running({"com.example.Other"}), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const QUrl url = QUrl::fromLocalFile(home.path(QString::fromUtf8(c.path)));
        const auto got = RunningAppGuard::busyOwnerApp(url, c.snapshot, homes);
        // Gathered once for many items, the places answer the same.
        EXPECT_EQ(RunningAppGuard::busyOwnerApp(url, RunningAppGuard::BusyPlaces(c.snapshot, homes)), got);
        if (c.expected) EXPECT_EQ(got, QString::fromUtf8(c.expected));
        else EXPECT_EQ(got, std::nullopt);
    }
}

TEST(RunningAppGuard, ApplicationBundleIsBusyWhenItsIdentifierRuns) {
    HomeFixture home;
    const QString app = home.makeAppBundle(QStringLiteral("Applications/Notes Pro.app"), QStringLiteral("com.Example.Notes"));
    const QString upper = home.makeAppBundle(QStringLiteral("Applications/Loud.APP"), QStringLiteral("com.example.loud"));
    const QString other = home.makeAppBundle(QStringLiteral("Applications/Other.app"), QStringLiteral("com.example.other"));
    const auto snapshot = running({"com.Example.Notes", "com.example.loud"});

    EXPECT_EQ(owner(app, snapshot), QStringLiteral("Notes Pro"));
    EXPECT_EQ(owner(upper, snapshot), std::nullopt);
    EXPECT_EQ(owner(other, snapshot), std::nullopt);
    EXPECT_EQ(owner(home.path(QStringLiteral("Applications/Missing.app")), snapshot), std::nullopt);
}

TEST(RunningAppGuard, SnapshotOfProcesses) {
    RunningProcess chat;
    chat.name = QStringLiteral("Chat");
    chat.executablePath = QStringLiteral("/A/Chat.app/Contents/MacOS/ChatMain");
    chat.bundleIdentifier = QStringLiteral("com.Example.Chat");
    chat.bundleName = QStringLiteral("Chat Deluxe");
    RunningProcess flatpak;
    flatpak.name = QStringLiteral("telegram-deskto");  // the kernel keeps 15 bytes of a name
    flatpak.executablePath = QStringLiteral("/app/bin/Telegram");
    flatpak.desktopId = QStringLiteral("org.telegram.desktop");
    RunningProcess bare;  // tells nothing

    const auto snapshot = RunningAppGuard::snapshotOf({chat, flatpak, bare});
    EXPECT_EQ(snapshot.bundleIDs, (QSet<QString>{QStringLiteral("com.Example.Chat"), QStringLiteral("com.example.chat"),
                                                 QStringLiteral("org.telegram.desktop")}));
    EXPECT_EQ(snapshot.appNamesLower,
              (QSet<QString>{QStringLiteral("chat"), QStringLiteral("chatmain"), QStringLiteral("chat deluxe"),
                             QStringLiteral("telegram-deskto"), QStringLiteral("telegram")}));
    EXPECT_EQ(snapshot.executablePaths, (QStringList{QStringLiteral("/A/Chat.app/Contents/MacOS/ChatMain"),
                                                     QStringLiteral("/app/bin/Telegram")}));
    EXPECT_EQ(RunningAppGuard::snapshotOf({}), RunningAppsSnapshot{});
}

TEST(RunningAppGuard, CapturedSnapshotSeesThisProgram) {
    const auto snapshot = RunningAppGuard::captureSnapshot();
    const QString me = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toLower();
    EXPECT_TRUE(snapshot.appNamesLower.contains(me));
}
