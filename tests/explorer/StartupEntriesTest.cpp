#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "ChildRun.h"
#include "HomeFixture.h"
#include "QStringPrinting.h"
#include "explorer/engine/StartupEntries.h"

namespace {

const LaunchAgentEntry* byLabel(const QList<LaunchAgentEntry>& entries, const QString& label) {
    for (const LaunchAgentEntry& entry : entries) {
        if (entry.label == label) return &entry;
    }
    return nullptr;
}

}  // namespace

TEST(StartupEntries, ReadsAutostartEntriesAndUserUnitsOfTheConfigHome) {
    HomeFixture home;
    const QString config = home.path(".config");
    home.writeFile(".config/autostart/chat.desktop", QByteArray("[Desktop Entry]\nType=Application\nName=Chat\nExec=/usr/bin/chat --tray\n"));
    home.writeFile(".config/autostart/off.desktop",
                   QByteArray("[Desktop Entry]\nName=Off\nExec=/usr/bin/chat\nX-GNOME-Autostart-enabled=false\n"));
    home.writeFile(".config/autostart/gone.desktop", QByteArray("[Desktop Entry]\nName=Gone\nExec=sync\nHidden=true\n"));
    home.writeFile(".config/autostart/nameless.desktop", QByteArray("[Desktop Entry]\nExec=\"/opt/My Tool/tool\"\n"));
    home.writeFile(".config/autostart/notes.txt", QByteArray("not an entry"));
    home.writeFile(".config/systemd/user/sync.service", QByteArray("[Service]\nExecStart=-/usr/bin/rsync -a x y\n"));
    home.writeFile(".config/systemd/user/backup.timer", QByteArray("[Timer]\nOnCalendar=daily\nUnit=backup.service\n"));
    home.writeFile(".config/systemd/user/idle.service", QByteArray("[Service]\nExecStart=/usr/bin/idle\n"));
    home.writeFile(".config/systemd/user/notes.conf", QByteArray("x"));
    QDir().mkpath(home.path(".config/systemd/user/default.target.wants"));
    QFile::link(home.path(".config/systemd/user/sync.service"),
                home.path(".config/systemd/user/default.target.wants/sync.service"));
    // Links that enabling made elsewhere: they go and come back with their unit.
    QDir().mkpath(home.path(".config/systemd/user/timers.target.requires"));
    QFile::link(home.path(".config/systemd/user/backup.timer"),
                home.path(".config/systemd/user/timers.target.requires/backup.timer"));
    QDir().mkpath(home.path(".config/systemd/user/graphical-session.target.upholds"));
    QFile::link(home.path(".config/systemd/user/sync.service"),
                home.path(".config/systemd/user/graphical-session.target.upholds/sync.service"));
    const StartupEntries::UnitActivity activity = [](const QString& unit) -> std::optional<bool> {
        if (unit == "sync.service") return true;
        if (unit == "idle.service") return false;
        return std::nullopt;
    };

    const QList<LaunchAgentEntry> entries = StartupEntries::scan(config, {"chat", "sync"}, activity);
    struct Case {
        const char* label;
        StartupKind kind;
        const char* file;
        const char* summary;
        bool enabled;
        bool running;
        bool known;
        QStringList links;  // its enable links, relative to the config home, in any order
    };
    const Case cases[] = {
        {"Chat", StartupKind::autostartEntry, "autostart/chat.desktop", "chat", true, true, true, {}},
        // Switched off: not running, whatever runs under its program's name.
        {"Off", StartupKind::autostartEntry, "autostart/off.desktop", "chat", false, false, true, {}},
        {"Gone", StartupKind::autostartEntry, "autostart/gone.desktop", "sync", false, false, true, {}},
        {"nameless", StartupKind::autostartEntry, "autostart/nameless.desktop", "tool", true, false, true, {}},
        {"sync.service", StartupKind::userUnit, "systemd/user/sync.service", "rsync", true, true, true,
         {"systemd/user/default.target.wants/sync.service", "systemd/user/graphical-session.target.upholds/sync.service"}},
        {"idle.service", StartupKind::userUnit, "systemd/user/idle.service", "idle", false, false, true, {}},
        {"backup.timer", StartupKind::userUnit, "systemd/user/backup.timer", "backup.service", false, false, false,
         {"systemd/user/timers.target.requires/backup.timer"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const LaunchAgentEntry* entry = byLabel(entries, QString::fromUtf8(c.label));
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->kind, c.kind);
        EXPECT_EQ(entry->id, config + "/" + c.file);
        EXPECT_EQ(entry->url, QUrl::fromLocalFile(entry->id));
        EXPECT_EQ(entry->programSummary, QString::fromUtf8(c.summary));
        EXPECT_EQ(entry->isEnabled, c.enabled);
        EXPECT_EQ(entry->isRunning, c.running);
        EXPECT_EQ(entry->runningKnown, c.known);
        QStringList links;
        for (const QString& link : entry->enableLinks) links << link.mid(config.size() + 1);
        links.sort();
        QStringList expected = c.links;
        expected.sort();
        EXPECT_EQ(links, expected);
    }
    EXPECT_EQ(entries.size(), std::size(cases));
    // Autostart entries first, then units, each by label.
    QStringList labels;
    for (const LaunchAgentEntry& entry : entries) labels << entry.label;
    EXPECT_EQ(labels, (QStringList{"Chat", "Gone", "nameless", "Off", "backup.timer", "idle.service", "sync.service"}));
}

TEST(StartupEntries, NothingWithoutAConfigHome) {
    EXPECT_TRUE(StartupEntries::scan(QString(), {}, {}).isEmpty());
    HomeFixture home;
    EXPECT_TRUE(StartupEntries::scan(home.path(".config"), {}, {}).isEmpty());
}

TEST(StartupEntries, EqualLabelsFollowTheirFileNames) {
    HomeFixture home;
    const QString config = home.path(".config");
    home.writeFile(".config/autostart/b.desktop", QByteArray("[Desktop Entry]\nName=Sync\nExec=/usr/bin/b\n"));
    home.writeFile(".config/autostart/A.desktop", QByteArray("[Desktop Entry]\nName=sync\nExec=/usr/bin/a\n"));
    home.writeFile(".config/autostart/c.desktop", QByteArray("[Desktop Entry]\nName=Chat\nExec=/usr/bin/c\n"));
    QStringList files;
    for (const LaunchAgentEntry& entry : StartupEntries::scan(config, {}, {})) files << entry.id.section(u'/', -1);
    EXPECT_EQ(files, (QStringList{"c.desktop", "A.desktop", "b.desktop"}));
}

TEST(StartupEntries, ServicesAreActiveWhenTheManagerOrOneOfItsSlicesHoldsTheirGroup) {
    HomeFixture home;
    const QString manager = home.mkdir("cgroup/user@1000.service");
    home.mkdir("cgroup/user@1000.service/init.scope");
    home.mkdir("cgroup/user@1000.service/sync.service");
    home.mkdir("cgroup/user@1000.service/app.slice/chat.service");
    home.writeFile("cgroup/user@1000.service/cgroup.procs", 1);
    const StartupEntries::UnitActivity activity = StartupEntries::cgroupUnitActivity(manager);
    const StartupEntries::UnitActivity unreadable = StartupEntries::cgroupUnitActivity(home.path("cgroup/none"));
    const struct {
        const StartupEntries::UnitActivity* activity;
        const char* unit;
        std::optional<bool> active;
    } cases[] = {
        {&activity, "sync.service", true},
        {&activity, "chat.service", true},
        {&activity, "idle.service", false},
        {&activity, "app.service", false},
        {&activity, "backup.timer", std::nullopt},
        {&unreadable, "sync.service", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ((*c.activity)(QString::fromUtf8(c.unit)), c.active) << c.unit;
    }
    // Listed once: a group that appears later is not seen by the same answer.
    home.mkdir("cgroup/user@1000.service/late.service");
    EXPECT_EQ(activity(QStringLiteral("late.service")), false);
    EXPECT_EQ(StartupEntries::cgroupUnitActivity(manager)(QStringLiteral("late.service")), true);
}

// A unit file's name reaches systemctl when the unit is removed. Units whose names systemctl would read
// as options (or that are no unit names) are still listed, but are not offered for removal.
TEST(StartupEntries, UnitsWithNamesThatAreNotUnitNamesAreShownButNotOffered) {
    HomeFixture home;
    const QString config = home.path(".config");
    const struct {
        const char* file;
        bool offered;
    } cases[] = {
        {"sync.service", true},       {"backup@home.timer", true}, {"--global.service", false},
        {"--root=.service", false},   {"-H.service", false},       {"two words.service", false},
        {"tab\there.service", false}, {"a@b@c.service", false},
    };
    for (const auto& c : cases) {
        home.writeFile(QStringLiteral(".config/systemd/user/") + QString::fromUtf8(c.file),
                       QByteArray("[Service]\nExecStart=/usr/bin/true\n"));
    }
    const QList<LaunchAgentEntry> entries = StartupEntries::scan(config, {}, {});
    for (const auto& c : cases) {
        const LaunchAgentEntry* entry = byLabel(entries, QString::fromUtf8(c.file));
        ASSERT_NE(entry, nullptr) << c.file;
        EXPECT_EQ(entry->offersRemoval, c.offered) << c.file;
    }
}

// Entries are read from files in the home: a pipe, a link to one or to an endless device stands in the
// list under its file name, and the read ends.
TEST(StartupEntries, EntriesThatAreNoFilesAreListedByNameAndTheReadEnds) {
    HomeFixture home;
    home.fifo(".config/autostart/pipe.desktop");
    home.symlink("/dev/zero", ".config/autostart/zero.desktop");
    home.symlink(home.fifo(".config/systemd/user/pipe"), ".config/systemd/user/piped.service");
    home.symlink("/dev/zero", ".config/systemd/user/zero.service");
    const QString config = home.path(".config");
    EXPECT_TRUE(runsToEndInChild(
        [&config] {
            QStringList summaries;
            for (const LaunchAgentEntry& e : StartupEntries::scan(config, {}, {})) summaries << e.programSummary;
            return summaries == QStringList{"pipe.desktop", "zero.desktop", "piped.service", "zero.service"};
        },
        20));
}

// A unit the user masked (its file a link to /dev/null, or empty) starts nothing: it is no startup entry,
// and taking its file away would unmask it, so that the desktop's own unit of that name starts again.
TEST(StartupEntries, MaskedUnitsAreNoStartupEntries) {
    HomeFixture home;
    const QString config = home.path(".config");
    home.writeFile(".config/systemd/user/sync.service", QByteArray("[Service]\nExecStart=/usr/bin/true\n"));
    home.symlink("/dev/null", ".config/systemd/user/tracker-miner-fs-3.service");
    home.writeFile(".config/systemd/user/indexer.timer", QByteArray());
    home.symlink("/dev/null", ".config/systemd/user/nightly.timer");
    QStringList labels;
    for (const LaunchAgentEntry& entry : StartupEntries::scan(config, {}, {})) labels << entry.label;
    EXPECT_EQ(labels, QStringList{"sync.service"});
}
