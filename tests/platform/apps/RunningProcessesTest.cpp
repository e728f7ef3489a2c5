#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>
#include <initializer_list>
#include <unistd.h>

#include "HomeFixture.h"
#include "platform/apps/RunningProcesses.h"

namespace {

// A /proc environ block: entries separated by NUL bytes.
QByteArray env(std::initializer_list<const char*> entries) {
    QByteArray out;
    for (const char* e : entries) out.append(e).append('\0');
    return out;
}

// Builds a /proc-shaped folder: <root>/<pid>/{comm,exe,environ,cgroup}.
struct FakeProc {
    HomeFixture& home;
    QString root() const { return home.path(QStringLiteral("proc")); }
    void add(int pid, const QByteArray& comm, const QString& exe, const QByteArray& environ = {},
             const QByteArray& cgroup = {}) {
        const QString dir = QStringLiteral("proc/") + QString::number(pid);
        home.mkdir(dir);
        home.writeFile(dir + QStringLiteral("/comm"), comm + '\n');
        if (!exe.isEmpty()) home.symlink(exe, dir + QStringLiteral("/exe"));
        home.writeFile(dir + QStringLiteral("/environ"), environ);
        home.writeFile(dir + QStringLiteral("/cgroup"), cgroup);
    }
};

}  // namespace

TEST(RunningProcesses, ListsProcessesWithTheirBundles) {
    HomeFixture home;
    const QString app = home.makeAppBundle(QStringLiteral("Applications/Chat.app"), QStringLiteral("com.Example.Chat"),
                                           QStringLiteral("Chat"));
    const QString helper = home.makeAppBundle(QStringLiteral("Applications/Chat.app/Contents/Frameworks/Chat Helper.app"),
                                              QStringLiteral("com.Example.Chat.helper"), QStringLiteral("Chat Helper"));
    FakeProc proc{home};
    proc.add(42, "Chat", app + QStringLiteral("/Contents/MacOS/Chat"));
    proc.add(7, "Chat Helper", helper + QStringLiteral("/Contents/MacOS/Chat Helper"));
    proc.add(300, "bash", QStringLiteral("/usr/bin/bash (deleted)"),
             env({"A=1", "GIO_LAUNCHED_DESKTOP_FILE=/usr/share/applications/org.gnome.Terminal.desktop",
                  "GIO_LAUNCHED_DESKTOP_FILE_PID=12"}));
    proc.add(12, "kernel-ish", QString());  // no executable link: only its name is known
    home.mkdir(QStringLiteral("proc/self"));  // not a pid
    home.writeFile(QStringLiteral("proc/uptime"), QByteArray("1 2"));

    const auto listed = RunningProcesses::list(proc.root(), std::nullopt);
    ASSERT_EQ(listed.size(), 4);
    EXPECT_EQ(listed[0].pid, 7);  // ascending pid order
    EXPECT_EQ(listed[0].bundlePath, helper);  // the innermost bundle
    EXPECT_EQ(listed[0].bundleIdentifier, QStringLiteral("com.Example.Chat.helper"));
    EXPECT_EQ(listed[1].name, QStringLiteral("kernel-ish"));
    EXPECT_TRUE(listed[1].executablePath.isEmpty());
    EXPECT_EQ(listed[2].pid, 42);
    EXPECT_EQ(listed[2].name, QStringLiteral("Chat"));
    EXPECT_EQ(listed[2].bundleIdentifier, QStringLiteral("com.Example.Chat"));
    EXPECT_EQ(listed[2].bundleName, QStringLiteral("Chat"));
    EXPECT_EQ(listed[3].executablePath, QStringLiteral("/usr/bin/bash"));
    EXPECT_TRUE(listed[3].bundlePath.isEmpty());
    // The terminal's desktop file was inherited from pid 12; bash is not the terminal.
    EXPECT_TRUE(listed[3].desktopId.isEmpty());

    // Only the given owner's processes are listed.
    EXPECT_EQ(RunningProcesses::list(proc.root(), getuid()).size(), 4);
    EXPECT_TRUE(RunningProcesses::list(proc.root(), getuid() + 1).isEmpty());
    EXPECT_TRUE(RunningProcesses::list(home.path(QStringLiteral("no-proc")), std::nullopt).isEmpty());
}

// A Flatpak is known by the id its sandbox records, whatever its environment says; an AppImage by the
// file it was started from. What lies at .flatpak-info is read only when it is a regular file.
TEST(RunningProcesses, FlatpaksAndAppImagesAreKnownFromTheirProcess) {
    HomeFixture home;
    FakeProc proc{home};
    proc.add(10, "firefox", QStringLiteral("/app/lib/firefox/firefox"), env({"HOME=/h"}));
    home.writeFile(QStringLiteral("proc/10/root/.flatpak-info"),
                   QByteArray("[Runtime]\nname=org.freedesktop.Platform\n\n[Application]\nname=org.mozilla.firefox\n"
                              "runtime=runtime/org.freedesktop.Platform/x86_64/23.08\n"));
    proc.add(11, "notes", QStringLiteral("/app/bin/notes"));
    home.fifo(QStringLiteral("proc/11/root/.flatpak-info"));  // would block a plain read
    proc.add(12, "AppRun", QStringLiteral("/tmp/.mount_ToolAb12/AppRun"),
             env({"APPIMAGE=/h/Applications/Tool-1.0-x86_64.AppImage", "OWD=/h"}));
    proc.add(13, "sh", QStringLiteral("/usr/bin/sh"), env({"APPIMAGE=relative/Tool.AppImage"}));
    // A sandbox whose environment names another application, as its starter may have set it.
    proc.add(14, "chat", QStringLiteral("/app/bin/chat"), env({"FLATPAK_ID=org.example.Decoy"}));
    home.writeFile(QStringLiteral("proc/14/root/.flatpak-info"), QByteArray("[Application]\nname=org.example.Chat\n"));
    proc.add(15, "chat", QStringLiteral("/app/bin/chat"),
             env({"GIO_LAUNCHED_DESKTOP_FILE=/usr/share/applications/decoy.desktop", "GIO_LAUNCHED_DESKTOP_FILE_PID=15"}));
    home.writeFile(QStringLiteral("proc/15/root/.flatpak-info"), QByteArray("[Application]\nname=org.example.Chat\n"));

    const auto listed = RunningProcesses::list(proc.root(), std::nullopt);
    ASSERT_EQ(listed.size(), 6);
    EXPECT_EQ(listed[0].desktopId, QStringLiteral("org.mozilla.firefox"));
    EXPECT_TRUE(listed[1].desktopId.isEmpty());
    EXPECT_EQ(listed[2].appImagePath, QStringLiteral("/h/Applications/Tool-1.0-x86_64.AppImage"));
    EXPECT_TRUE(listed[3].appImagePath.isEmpty());
    EXPECT_EQ(listed[4].desktopId, QStringLiteral("org.example.Chat"));
    EXPECT_EQ(listed[5].desktopId, QStringLiteral("org.example.Chat"));

    EXPECT_EQ(RunningProcesses::flatpakIdFromInfo("[Application]\r\nname = x\n"), QString());
    EXPECT_EQ(RunningProcesses::flatpakIdFromInfo("[Instance]\nname=org.other\n"), QString());
}

TEST(RunningProcesses, EnclosingBundle) {
    const struct {
        const char* exe;
        const char* bundle;  // nullptr: none
    } cases[] = {
        {"/Applications/Foo.app/Contents/MacOS/Foo", "/Applications/Foo.app"},
        {"/A/Foo.app/Contents/Frameworks/Foo Helper.app/Contents/MacOS/Foo Helper",
         "/A/Foo.app/Contents/Frameworks/Foo Helper.app"},
        {"/usr/bin/foo.app", nullptr},  // the executable itself is not its own folder
        {"/opt/.app/bin/x", nullptr},
        {"/opt/Foo.APP/bin/x", nullptr},
        {"/opt/Foo.apps/bin/x", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exe);
        const auto got = RunningProcesses::enclosingAppBundle(QString::fromUtf8(c.exe));
        if (c.bundle) EXPECT_EQ(got, QString::fromUtf8(c.bundle));
        else EXPECT_FALSE(got.has_value());
    }
}

TEST(RunningProcesses, DesktopIds) {
    const struct {
        const char* name;
        QByteArray environ;
        qint64 pid;
        const char* expected;
    } environCases[] = {
        {"flatpak", env({"FLATPAK_ID=org.telegram.desktop", "X=1"}), 5, "org.telegram.desktop"},
        {"launched itself",
         env({"GIO_LAUNCHED_DESKTOP_FILE=/usr/share/applications/code.desktop", "GIO_LAUNCHED_DESKTOP_FILE_PID=5"}), 5,
         "code"},
        {"inherited", env({"GIO_LAUNCHED_DESKTOP_FILE=/x/code.desktop", "GIO_LAUNCHED_DESKTOP_FILE_PID=4"}), 5, ""},
        {"no pid given", env({"GIO_LAUNCHED_DESKTOP_FILE=/x/code.desktop"}), 5, ""},
        {"nothing", env({"PATH=/usr/bin"}), 5, ""},
    };
    for (const auto& c : environCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RunningProcesses::desktopIdFromEnvironment(c.environ, c.pid), QString::fromUtf8(c.expected));
    }

    const struct {
        const char* cgroup;
        const char* expected;
    } cgroupCases[] = {
        {"0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-gnome-code-4711.scope\n", "code"},
        {"0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-flatpak-org.telegram.desktop-99.scope",
         "org.telegram.desktop"},
        {"0::/user.slice/user@1000.service/app.slice/app-obsidian-12.scope", "obsidian"},
        {"0::/user.slice/user@1000.service/app.slice/app-gnome-org.gnome.Evince@3.service", "org.gnome.Evince"},
        {"0::/user.slice/user@1000.service/app.slice/app-kde-my\\x2dtool-5.scope", "my-tool"},
        {"0::/user.slice/user@1000.service/app.slice/app-org.gnome.Terminal.slice/vte-spawn-1.scope", ""},
        {"0::/user.slice/user-1000.slice/session-2.scope", ""},
        {"", ""},
    };
    for (const auto& c : cgroupCases) {
        SCOPED_TRACE(c.cgroup);
        EXPECT_EQ(RunningProcesses::desktopIdFromCgroup(QByteArray(c.cgroup)), QString::fromUtf8(c.expected));
    }
}

TEST(RunningProcesses, OwnListIncludesThisProcess) {
    const auto own = RunningProcesses::listOwn();
    const qint64 me = getpid();
    const auto it = std::find_if(own.cbegin(), own.cend(), [me](const RunningProcess& p) { return p.pid == me; });
    ASSERT_NE(it, own.cend());
    EXPECT_FALSE(it->executablePath.isEmpty());
}
