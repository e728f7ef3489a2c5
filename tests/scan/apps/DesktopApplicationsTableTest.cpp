// One table of the desktop's browsers and Electron applications feeds its three users: the card that
// offers an application's engine caches, the running-application guard that holds them while it runs,
// and the application's row that shows them as offered on the card. Every row is tried in each.
#include <gtest/gtest.h>

#include "DesktopHomeFixture.h"
#include "LanguageScope.h"
#include "core/apps/DesktopApplications.h"
#include "core/guard/RunningAppGuard.h"
#include "rules/cards/ElectronAppCaches.h"
#include "rules/cards/LinuxBrowserCaches.h"
#include "scan/apps/CardOfferedCaches.h"

namespace {

using DesktopApplications::Application;
using DesktopApplications::Engine;

// Where the card of `app`'s engine finds a cache of it: in a profile of its cache folder, or in its folder.
QString engineCacheOf(const Application& app) {
    switch (app.engine) {
    case Engine::gecko: return app.cacheFolder + QStringLiteral("/p1.default/cache2");
    case Engine::chromium:
        return app.dataFolderIsProfile ? app.cacheFolder + QStringLiteral("/Cache")
                                       : app.cacheFolder + QStringLiteral("/Default/Cache");
    case Engine::electron: return app.configFolder + QStringLiteral("/GPUCache");
    }
    return {};
}

QList<CacheSubItem> cardItems(const Application& app, const HomeFixture& home,
                              const RunningAppGuard::RunningAppsSnapshot& running) {
    QList<CacheSubItem> items;
    const CardRoots roots(QUrl::fromLocalFile(home.home()));
    if (app.engine == Engine::electron) ExtendedRulesEngine::appendElectronAppCaches(items, roots, running, {});
    else ExtendedRulesEngine::appendLinuxBrowserCaches(items, roots, running, {});
    return items;
}

}  // namespace

TEST(DesktopApplicationsTable, EveryRowReachesTheCardTheGuardAndItsApplicationRow) {
    LanguageScope english(QStringLiteral("en"));
    QStringList names;
    for (const Application& app : DesktopApplications::all()) {
        SCOPED_TRACE(app.name.toStdString());
        names << app.name;
        HomeFixture home;
        const QString cache = home.path(engineCacheOf(app));
        DesktopTest::fillAt(cache + QStringLiteral("/data_0"), 1024);  // 4 MiB: above every card's floor
        const QUrl url = QUrl::fromLocalFile(cache);
        RunningAppGuard::RunningAppsSnapshot running;
        running.appNamesLower = {app.programs.first()};

        // The card offers it, ticked while nothing runs and waiting unticked while the application runs.
        const QList<CacheSubItem> idle = cardItems(app, home, {});
        ASSERT_EQ(idle.size(), 1);
        EXPECT_EQ(idle[0].url, url);
        EXPECT_TRUE(idle[0].isSelected);
        const QList<CacheSubItem> busy = cardItems(app, home, running);
        ASSERT_EQ(busy.size(), 1);
        EXPECT_FALSE(busy[0].isSelected);
        EXPECT_TRUE(busy[0].note.startsWith(app.name + QStringLiteral(" is running"))) << busy[0].note.toStdString();

        // The guard holds it, and the folders holding it, while one of its programs runs.
        const QList<XdgHomes> homes{XdgHomes::defaultsFor(home.home())};
        for (const QString& program : app.programs) {
            RunningAppGuard::RunningAppsSnapshot one;
            one.appNamesLower = {program};
            EXPECT_EQ(RunningAppGuard::busyOwnerApp(url, one, homes), app.name) << program.toStdString();
        }
        EXPECT_EQ(RunningAppGuard::busyOwnerApp(QUrl::fromLocalFile(home.path(app.configFolder)), running, homes), app.name);

        // Its application row, known by any of its names, shows the place as offered on the card.
        for (const QString& name : DesktopApplications::lowerNames(app)) {
            SafeCacheRuleCard card;
            card.id = QStringLiteral("card-browsers");
            card.title = QStringLiteral("Browsers");
            card.subItems = idle;
            InstalledAppItem row;
            row.id = QStringLiteral("/usr/share/applications/") + name + QStringLiteral(".desktop");
            row.appURL = QUrl::fromLocalFile(row.id);
            row.name = name;
            row.bundleId = name;
            row.origin = AppOrigin::systemPackage;
            row.appSizeBytes = 100'000'000;
            QList<InstalledAppItem> rows{row};
            CardOfferedCaches::handOver(rows, {card}, {});
            ASSERT_EQ(rows.size(), 1);
            ASSERT_EQ(rows[0].cardOfferedPlaces.size(), 1) << name.toStdString();
            EXPECT_EQ(rows[0].cardOfferedPlaces[0].url, url);
        }
    }
    // Among them the Electron applications every one of the three once missed.
    EXPECT_TRUE(names.contains(QStringLiteral("Microsoft Teams")));
    EXPECT_TRUE(names.contains(QStringLiteral("Figma for Linux")));
}
