#include <gtest/gtest.h>

#include "DesktopHomeFixture.h"
#include "QStringPrinting.h"
#include "scan/desktop/DesktopAppOrphans.h"
#include "scan/desktop/DesktopAppsScan.h"

namespace {

using DesktopTest::block;
using DesktopTest::fillAt;

QUrl url(const QString& path) { return QUrl::fromLocalFile(path); }

// A desktop as a new user has it: two Debian packages, a Flatpak for the user and one for the system,
// a Snap, an AppImage with its launcher, and a program installed in the home.
struct Desktop {
    HomeFixture home;
    DesktopAppRoots roots = DesktopTest::rootsFor(home);
    QString firefox, code, notes, paint, spotify, obsidian, obsidianEntry, tool;

    Desktop() {
        firefox = DesktopTest::systemEntry(home, "firefox-esr.desktop",
                                           {"Name=Firefox ESR", "Name[ja]=Firefox ESR ブラウザ",
                                            "Exec=/usr/lib/firefox-esr/firefox-esr %u", "Icon=firefox-esr"});
        DesktopTest::installPackage(home, "firefox-esr", 250'000, {firefox});
        code = DesktopTest::systemEntry(home, "code.desktop",
                                        {"Name=Visual Studio Code", "Exec=/usr/share/code/code --unity-launch %F"});
        DesktopTest::installPackage(home, "code", 400'000, {code});
        notes = DesktopTest::installFlatpak(home, true, "org.example.Notes", "Notes", 2000);
        paint = DesktopTest::installFlatpak(home, false, "org.example.Paint", "Paint", 1500);
        spotify = DesktopTest::installSnap(home, "spotify", "60", 3000);
        obsidian = fillAt(home.path(".local/bin/Obsidian-1.4.16.AppImage"), 2000);
        obsidianEntry = DesktopTest::userEntry(home, "appimagekit-obsidian.desktop",
                                               {"Name=Obsidian", "Exec=\"" + obsidian + "\" %U"});
        tool = DesktopTest::userEntry(home, "mytool.desktop",
                                      {"Name=My Tool", "Exec=" + home.path(".local/opt/mytool/mytool")});
        fillAt(home.path(".local/opt/mytool/mytool"), 1);

        fillAt(home.path(".cache/firefox-esr/cache2/a"), 100);
        fillAt(home.path(".config/Code/Cache/a"), 100);
        fillAt(home.path(".config/Code/GPUCache/a"), 80);
        fillAt(home.path(".config/Code/User/settings"), 100);
        fillAt(home.path(".var/app/org.example.Notes/cache/a"), 100);
        fillAt(home.path(".var/app/org.example.Notes/data/a"), 90);
        fillAt(home.path("snap/spotify/common/.cache/a"), 100);
        fillAt(home.path("snap/spotify/60/a"), 70);
        fillAt(home.path(".config/obsidian/a"), 100);
        fillAt(home.path(".local/share/mytool/a"), 100);
    }

    DesktopApps::Listing scan(const QString& language = "en") const { return DesktopApps::scan(roots, language); }
};

const InstalledAppItem* byName(const QList<InstalledAppItem>& apps, const QString& name) {
    for (const InstalledAppItem& app : apps) {
        if (app.name == name) return &app;
    }
    return nullptr;
}

TEST(DesktopApps, ListsEachKindWithItsOriginSizeCachesAndData) {
    const Desktop d;
    const QList<InstalledAppItem> apps = d.scan().apps;
    struct Case {
        QString name;
        AppOrigin origin;
        QString appPath;
        QString bundleId;
        QString packageName;
        qint64 appBytes;
        QList<QUrl> caches;
        qint64 cacheBytes;
        QList<QUrl> data;
        qint64 dataBytes;
        bool removable;
    };
    const HomeFixture& h = d.home;
    const Case cases[] = {
        {"Firefox ESR", AppOrigin::systemPackage, d.firefox, "firefox-esr", "firefox-esr", 250'000 * 1024LL,
         {url(h.path(".cache/firefox-esr"))}, 100 * block, {}, 0, false},
        // The config folder is data; the web-engine caches inside it are the slimming part.
        {"Visual Studio Code", AppOrigin::systemPackage, d.code, "code", "code", 400'000 * 1024LL,
         {url(h.path(".config/Code/Cache")), url(h.path(".config/Code/GPUCache"))}, 180 * block,
         {url(h.path(".config/Code"))}, 100 * block, false},
        {"Notes", AppOrigin::flatpakUser, d.notes, "org.example.Notes", "org.example.Notes", 2000 * block,
         {url(h.path(".var/app/org.example.Notes/cache"))}, 100 * block,
         {url(h.path(".var/app/org.example.Notes"))}, 90 * block, true},
        {"Paint", AppOrigin::flatpakSystem, d.paint, "org.example.Paint", "org.example.Paint", 1500 * block, {}, 0, {}, 0,
         false},
        {"spotify", AppOrigin::snap, d.spotify, "spotify", "spotify", 3000 * block,
         {url(h.path("snap/spotify/common/.cache"))}, 100 * block, {url(h.path("snap/spotify"))}, 70 * block, false},
        // The AppImage's launcher goes with it.
        {"Obsidian", AppOrigin::appImage, d.obsidian, "Obsidian-1.4.16.AppImage", "", 2000 * block, {}, 0,
         {url(d.obsidianEntry), url(h.path(".config/obsidian"))}, block + 100 * block, true},
        // "My Tool", installed in the home, weighs only its entry: like any application of 5 MiB or
        // less, it is not listed, whatever its data hold.
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const InstalledAppItem* app = byName(apps, c.name);
        ASSERT_NE(app, nullptr);
        EXPECT_EQ(app->origin, c.origin);
        EXPECT_EQ(app->appURL, url(c.appPath));
        EXPECT_EQ(app->id, c.appPath);
        EXPECT_EQ(app->bundleId, c.bundleId);
        EXPECT_EQ(app->packageName, c.packageName);
        EXPECT_EQ(app->appSizeBytes, c.appBytes);
        EXPECT_EQ(app->orphanURLs, c.caches);
        EXPECT_EQ(app->orphanSizeBytes, c.cacheBytes);
        EXPECT_EQ(app->leftoverURLs, c.data);
        EXPECT_EQ(app->leftoverSizeBytes, c.dataBytes);
        EXPECT_EQ(app->offersRemoval(), c.removable);
        EXPECT_FALSE(app->isUninstalledOrphan);
    }
    EXPECT_EQ(apps.size(), std::size(cases));
}

// One rule for every kind of application, as for a bundle: listed above 5 MiB of its own, never at or
// below it, however much its caches and data hold.
TEST(DesktopApps, ListsAnApplicationOfEveryKindOnlyAbove5MiB) {
    constexpr qint64 limit = 5'242'880;
    enum class Kind { package, userFlatpak, systemFlatpak, snap, appImage, ownEntry };
    const struct {
        const char* what;
        Kind kind;
        qint64 bytes;  // its own size: whole blocks, or whole KiB for a package
        bool listed;
    } cases[] = {
        {"package at the limit", Kind::package, limit, false},
        {"package a KiB above", Kind::package, limit + 1024, true},
        {"user Flatpak at the limit", Kind::userFlatpak, limit, false},
        {"user Flatpak a block above", Kind::userFlatpak, limit + block, true},
        {"system Flatpak at the limit", Kind::systemFlatpak, limit, false},
        {"system Flatpak a block above", Kind::systemFlatpak, limit + block, true},
        {"Snap at the limit", Kind::snap, limit, false},
        {"Snap a block above", Kind::snap, limit + block, true},
        {"AppImage of 41 KB", Kind::appImage, 10 * block, false},
        {"AppImage at the limit", Kind::appImage, limit, false},
        {"AppImage a block above", Kind::appImage, limit + block, true},
        {"an entry of the user's own, which weighs only itself", Kind::ownEntry, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HomeFixture home;
        const DesktopAppRoots roots = DesktopTest::rootsFor(home);
        switch (c.kind) {
        case Kind::package: {
            const QString entry = DesktopTest::systemEntry(home, "probe.desktop", {"Name=Probe", "Exec=/usr/bin/probe"});
            DesktopTest::installPackage(home, "probe", c.bytes / 1024, {entry});
            break;
        }
        case Kind::userFlatpak:
        case Kind::systemFlatpak:
            DesktopTest::installFlatpak(home, c.kind == Kind::userFlatpak, "org.example.Probe", "Probe", c.bytes / block);
            fillAt(home.path(".var/app/org.example.Probe/cache/a"), 2000);
            fillAt(home.path(".var/app/org.example.Probe/data/a"), 2000);
            break;
        case Kind::snap:
            DesktopTest::installSnap(home, "probe", "7", c.bytes / block);
            fillAt(home.path("snap/probe/common/.cache/a"), 2000);
            fillAt(home.path("snap/probe/7/a"), 2000);
            break;
        case Kind::appImage:
            fillAt(home.path(".local/bin/Probe-1.0.AppImage"), c.bytes / block);
            break;
        case Kind::ownEntry:
            DesktopTest::userEntry(home, "probe.desktop", {"Name=Probe", "Exec=" + home.path(".local/opt/probe/probe")});
            fillAt(home.path(".local/opt/probe/probe"), 2000);
            break;
        }
        // Caches and data named after it, far above the limit.
        fillAt(home.path(".cache/probe/a"), 2000);
        fillAt(home.path(".config/probe/a"), 2000);
        bool listed = false;
        for (const InstalledAppItem& app : DesktopApps::scan(roots, "en").apps) listed |= app.name.toLower() == "probe";
        EXPECT_EQ(listed, c.listed);
    }
}

TEST(DesktopApps, OffersOnlyFoldersNamedExactlyAfterOneApplication) {
    Desktop d;
    // Look-alikes that share a name only in part.
    for (const char* folder : {".cache/firefox-esr-old", ".cache/code-server", ".config/Codex", ".config/obsidian-git",
                               ".local/share/mytoolbox"}) {
        fillAt(d.home.path(QString::fromUtf8(folder) + "/a"), 100);
    }
    // Two applications run the same program: its folder is neither's.
    for (const char* id : {"libreoffice-writer", "libreoffice-calc"}) {
        const QString entry = DesktopTest::systemEntry(d.home, QString::fromUtf8(id) + ".desktop",
                                                       {QStringLiteral("Name=") + id, "Exec=libreoffice --writer %U"});
        DesktopTest::installPackage(d.home, QString::fromUtf8(id), 9000, {entry});
    }
    fillAt(d.home.path(".config/libreoffice/a"), 100);
    // The desktop's own folders are nobody's, whatever an entry is called.
    const QString autostart =
        DesktopTest::systemEntry(d.home, "autostart.desktop", {"Name=Applications", "Exec=/usr/bin/autostart"});
    DesktopTest::installPackage(d.home, "autostart", 9000, {autostart});
    fillAt(d.home.path(".config/autostart/x.desktop"), 100);
    fillAt(d.home.path(".local/share/applications/big"), 100);
    // A folder reached through a link is not the application's.
    fillAt(d.home.root() + "/elsewhere/a", 100);
    QFile::link(d.home.root() + "/elsewhere", d.home.path(".cache/obsidian"));

    QSet<QString> offered;
    for (const InstalledAppItem& app : d.scan().apps) {
        for (const QUrl& u : app.orphanURLs + app.leftoverURLs) offered.insert(u.toLocalFile());
    }
    for (const char* folder : {".cache/firefox-esr-old", ".cache/code-server", ".config/Codex", ".config/obsidian-git",
                               ".local/share/mytoolbox", ".config/libreoffice", ".config/autostart",
                               ".local/share/applications", ".cache/obsidian"}) {
        EXPECT_FALSE(offered.contains(d.home.path(QString::fromUtf8(folder)))) << folder;
    }
    EXPECT_TRUE(offered.contains(d.home.path(".cache/firefox-esr")));
}

// A mail client keeps its offline mail in its cache home, and Bluetooth its received files: neither is
// an application's cache to slim, whether it is a package's folder or inside a Flatpak's cache.
TEST(DesktopApps, UserDataInACacheHomeIsNoCache) {
    Desktop d;
    const QString evolution = DesktopTest::systemEntry(d.home, "org.gnome.Evolution.desktop",
                                                       {"Name=Evolution", "Exec=evolution %U"});
    DesktopTest::installPackage(d.home, "evolution", 9000, {evolution});
    fillAt(d.home.path(".cache/evolution/mail/a"), 100);
    fillAt(d.home.path(".var/app/org.example.Notes/cache/obexd/photo"), 10);

    QSet<QString> caches;
    for (const InstalledAppItem& app : d.scan().apps) {
        for (const QUrl& u : app.orphanURLs) caches.insert(u.toLocalFile());
    }
    EXPECT_FALSE(caches.contains(d.home.path(".cache/evolution")));
    EXPECT_FALSE(caches.contains(d.home.path(".var/app/org.example.Notes/cache")));
    EXPECT_TRUE(caches.contains(d.home.path(".cache/firefox-esr")));
}

TEST(DesktopApps, ListsOnlyShownApplicationsAndHonoursTheUsersOwnEntries) {
    Desktop d;
    for (const QStringList& lines : {QStringList{"Name=Hidden", "Hidden=true"}, QStringList{"Name=Quiet", "NoDisplay=true"},
                                     QStringList{"Type=Link", "Name=Link"}, QStringList{"Type=Application"}}) {
        const QString id = lines.first().section(u'=', 1) + "-x";
        const QString entry = DesktopTest::systemEntry(d.home, id + ".desktop", lines);
        DesktopTest::installPackage(d.home, id, 90'000, {entry});
    }
    // The user hid one system entry and copied another one to change it; the program is not theirs.
    DesktopTest::userEntry(d.home, "firefox-esr.desktop", {"Name=Firefox ESR", "Hidden=true"});
    DesktopTest::userEntry(d.home, "code.desktop", {"Name=My Code", "Exec=/usr/share/code/code --new-window"});
    // An entry of the user's that starts a program outside the home, with nothing installed behind it.
    DesktopTest::userEntry(d.home, "webapp.desktop", {"Name=Web App", "Exec=/opt/browser/browser --app=x"});
    // The program itself is never listed.
    DesktopTest::systemEntry(d.home, "org.kestrale.Kestrale.desktop", {"Name=Kestrale", "Exec=kestrale"});
    DesktopTest::installPackage(d.home, "kestrale", 90'000, {d.home.root() + "/usr/share/applications/org.kestrale.Kestrale.desktop"});

    QStringList names;
    for (const InstalledAppItem& app : d.scan().apps) names << app.name;
    names.sort();
    // A nameless entry shows its id.
    EXPECT_EQ(names, (QStringList{"Application-x", "Notes", "Obsidian", "Paint", "Visual Studio Code", "spotify"}));
}

TEST(DesktopApps, NamesApplicationsInTheWindowsLanguage) {
    Desktop d;
    const QString calc = DesktopTest::systemEntry(d.home, "org.example.Calc.desktop",
                                                  {"Name=Calculator", "Name[zh_CN]=计算器", "Name[zh_TW]=計算機",
                                                   "Name[ja]=電卓", "Exec=calc"});
    DesktopTest::installPackage(d.home, "calc", 9000, {calc});
    fillAt(d.home.path(".cache/org.example.Calc/a"), 100);
    const struct {
        const char* code;
        const char* name;
    } cases[] = {{"en", "Calculator"}, {"en-us", "Calculator"}, {"zh-hans", "计算器"},
                 {"zh-hant-tw", "計算機"}, {"ja", "電卓"}, {"fr", "Calculator"}};
    for (const auto& c : cases) {
        const DesktopApps::Listing listing = d.scan(QString::fromUtf8(c.code));
        EXPECT_NE(byName(listing.apps, QString::fromUtf8(c.name)), nullptr) << c.code;
        EXPECT_EQ(listing.namesByLowerId.value("org.example.calc"), QString::fromUtf8(c.name)) << c.code;
    }
}

TEST(DesktopApps, AnIdThatIsAPathNamesNoFolder) {
    // The second file name is the id followed by ".desktop", so the entry is the id's own.
    for (const char* fileName : {"evil.desktop", "...desktop"}) {
        HomeFixture home;
        const DesktopAppRoots roots = DesktopTest::rootsFor(home);
        fillAt(home.path(".var/app/a"), 100);
        const QString entry = home.path(QStringLiteral(".local/share/flatpak/exports/share/applications/") + fileName);
        fillAt(entry, 0);
        HomeFixture::writeBytes(entry, "[Desktop Entry]\nType=Application\nName=Evil\nX-Flatpak=..\n");
        EXPECT_TRUE(DesktopApps::scan(roots, "en").apps.isEmpty()) << fileName;
    }
}

// Flatpak exports only entries whose file names begin with the application's id. An entry in an exports
// folder belongs to the id its file name begins with (followed by ".desktop", "." or "-"), whatever its
// X-Flatpak claims: one that claims another application's id is not listed and names nothing, so that
// application's row, and what its Uninstall removes, stay its own. The entry named after the id names
// the row of an application that exports several.
TEST(DesktopApps, AnExportedEntryBelongsToTheIdItsFileNameBeginsWith) {
    struct Exported {
        QString fileName;
        QString claim;  // X-Flatpak; empty: none
        QString name;
    };
    const QString firefox = QStringLiteral("org.mozilla.firefox");
    const QString office = QStringLiteral("org.libreoffice.LibreOffice");
    const struct {
        const char* what;
        QStringList installed;  // deployed Flatpaks, each exporting <id>.desktop named after its last part
        QList<Exported> extra;
        QMap<QString, QString> rows;  // the Flatpak rows: id -> name
    } cases[] = {
        {"a planted entry claims an installed application", {firefox},
         {{"old-helper.desktop", firefox, "Planted Helper"}}, {{firefox, "firefox"}}},
        {"a planted entry claims an application that is not installed", {},
         {{"old-helper.desktop", firefox, "Planted Helper"}}, {}},
        {"an id that only begins the file name", {firefox},
         {{"org.mozilla.firefoxhelper.desktop", firefox, "Planted Longer"}}, {{firefox, "firefox"}}},
        {"a shorter file name", {firefox}, {{"org.mozilla.desktop", firefox, "Planted Shorter"}}, {{firefox, "firefox"}}},
        {"ids differ in letter case", {firefox},
         {{"org.mozilla.Firefox.desktop", firefox, "Planted Case"}}, {{firefox, "firefox"}}},
        {"the id inside the file name", {firefox},
         {{"x-org.mozilla.firefox.desktop", firefox, "Planted Prefix"}}, {{firefox, "firefox"}}},
        {"an extra entry after a dot", {firefox},
         {{"org.mozilla.firefox.Private.desktop", firefox, "Firefox Private"}}, {{firefox, "firefox"}}},
        {"an extra entry after a dash, before the main one", {firefox},
         {{"org.mozilla.firefox-beta.desktop", firefox, "Firefox Beta"}}, {{firefox, "firefox"}}},
        {"several entries of one application", {office},
         {{"org.libreoffice.LibreOffice-writer.desktop", office, "Writer"},
          {"org.libreoffice.LibreOffice.calc.desktop", office, "Calc"}},
         {{office, "LibreOffice"}}},
        {"several entries, none named after the id: the first names the row", {},
         {{"org.libreoffice.LibreOffice-writer.desktop", office, "Writer"},
          {"org.libreoffice.LibreOffice.calc.desktop", office, "Calc"}},
         {{office, "Writer"}}},
        {"an entry that claims nothing is its own file name's", {},
         {{"org.example.Tool.desktop", "", "Tool"}}, {{"org.example.Tool", "Tool"}}},
    };
    const QString exports = QStringLiteral(".local/share/flatpak/exports/share/applications/");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HomeFixture home;
        const DesktopAppRoots roots = DesktopTest::rootsFor(home);
        QMap<QString, QString> mainEntries;
        for (const QString& id : c.installed) {
            mainEntries.insert(id, DesktopTest::installFlatpak(home, true, id, id.section(u'.', -1), 2000));
        }
        // Each application is deployed above the 5 MiB an application must weigh to be listed, and has
        // data, so a row shows wherever an entry owns it, whether or not its main entry is there.
        for (const QString& id : {firefox, office, QStringLiteral("org.example.Tool")}) {
            fillAt(home.path(".local/share/flatpak/app/" + id + "/current/active/files/bin/payload"), 1300);
            fillAt(home.path(".var/app/" + id + "/data/a"), 100);
        }
        for (const Exported& entry : c.extra) {
            QByteArray text = "[Desktop Entry]\nType=Application\nName=" + entry.name.toUtf8() + "\nExec=flatpak run x\n";
            if (!entry.claim.isEmpty()) text += "X-Flatpak=" + entry.claim.toUtf8() + "\n";
            fillAt(home.path(exports + entry.fileName), 0);
            HomeFixture::writeBytes(home.path(exports + entry.fileName), text);
        }

        const DesktopApps::Listing listing = DesktopApps::scan(roots, "en");
        QMap<QString, QString> rows;
        for (const InstalledAppItem& app : listing.apps) {
            EXPECT_EQ(app.origin, AppOrigin::flatpakUser) << app.name.toStdString();
            EXPECT_FALSE(rows.contains(app.packageName)) << "two rows for " << app.packageName.toStdString();
            rows.insert(app.packageName, app.name);
            // The row's entry, whose icon it shows, is the one that named it.
            if (mainEntries.contains(app.packageName)) {
                EXPECT_EQ(app.id.toStdString(), mainEntries.value(app.packageName).toStdString());
                EXPECT_EQ(app.iconPath.toStdString(), mainEntries.value(app.packageName).toStdString());
            }
        }
        EXPECT_EQ(rows, c.rows);
        for (auto row = c.rows.cbegin(); row != c.rows.cend(); ++row) {
            EXPECT_EQ(listing.namesByLowerId.value(row.key().toLower()), row.value()) << row.key().toStdString();
        }
        for (const QString& name : listing.namesByLowerId) EXPECT_FALSE(name.startsWith("Planted")) << name.toStdString();
    }
}

// A Flatpak's id is named to Flatpak by a full removal. An entry whose X-Flatpak (or file name) Flatpak
// would read as an option is listed, with its data, but never offered for removal.
TEST(DesktopApps, AFlatpakIdThatReadsAsAnOptionIsShownButNotOffered) {
    for (const char* id : {"--all", "--delete-data", "-y", "--installation=x"}) {
        HomeFixture home;
        const DesktopAppRoots roots = DesktopTest::rootsFor(home);
        fillAt(home.path(QStringLiteral(".var/app/") + id + "/data/a"), 100);
        // Deployed, and above the 5 MiB an application must weigh to be listed.
        fillAt(home.path(QStringLiteral(".local/share/flatpak/app/") + id + "/current/active/files/bin/payload"), 1300);
        const QString entry =
            home.path(QStringLiteral(".local/share/flatpak/exports/share/applications/") + id + ".desktop");
        fillAt(entry, 0);
        HomeFixture::writeBytes(entry, QByteArray("[Desktop Entry]\nType=Application\nName=Evil\nX-Flatpak=") + id + "\n");
        const QList<InstalledAppItem> apps = DesktopApps::scan(roots, "en").apps;
        ASSERT_EQ(apps.size(), 1) << id;
        EXPECT_EQ(apps[0].packageName, QString::fromUtf8(id));
        EXPECT_FALSE(apps[0].offersRemoval()) << id;
        EXPECT_FALSE(apps[0].isRemovedByCommand()) << id;
    }
}

TEST(DesktopApps, EmptyRootsListNothing) {
    const Desktop d;
    EXPECT_TRUE(DesktopApps::scan(DesktopAppRoots{}, "en").apps.isEmpty());
}

TEST(DesktopAppOrphans, OffersTheFoldersOfRemovedFlatpaksAndSnapsOnly) {
    Desktop d;
    fillAt(d.home.path(".var/app/org.gone.Editor/config/a"), 200);
    fillAt(d.home.path(".var/app/org.tiny.Gone/a"), 127);  // below 512 KiB
    fillAt(d.home.path(".var/app/org.running.Gone/a"), 200);
    fillAt(d.home.path("snap/oldsnap/common/a"), 300);
    fillAt(d.home.root() + "/elsewhere/a", 300);
    QFile::link(d.home.root() + "/elsewhere", d.home.path("snap/linked"));
    RunningAppGuard::RunningAppsSnapshot running;
    running.bundleIDs = {"org.running.Gone", "org.running.gone"};

    const QList<InstalledAppItem> orphans = DesktopAppOrphans::scan(d.roots, running);
    ASSERT_EQ(orphans.size(), 2);
    EXPECT_EQ(orphans[0].id, "orphan-snap-oldsnap");
    EXPECT_EQ(orphans[0].name, "oldsnap (Uninstalled Leftovers)");
    EXPECT_EQ(orphans[0].orphanURLs, QList<QUrl>{url(d.home.path("snap/oldsnap"))});
    EXPECT_EQ(orphans[0].orphanSizeBytes, 300 * block);
    EXPECT_EQ(orphans[1].id, "orphan-flatpak-org.gone.Editor");
    EXPECT_EQ(orphans[1].name, "Editor (Uninstalled Leftovers)");
    EXPECT_EQ(orphans[1].appSizeBytes, 0);
    for (const InstalledAppItem& orphan : orphans) {
        EXPECT_TRUE(orphan.isUninstalledOrphan);
        EXPECT_TRUE(orphan.offersRemoval());
    }
}

}  // namespace
