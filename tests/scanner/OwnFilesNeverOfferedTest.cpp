// The program's own files (its settings, its history) are never offered nor removed, wherever the desktop's
// variables put them: a settings home inside the cache home, which the cards clean, included.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "DesktopHomeFixture.h"
#include "ScannerTestSupport.h"
#include "platform/Paths.h"
#include "platform/UserDefaults.h"
#include "platform/dirs/XdgHomes.h"
#include "scanner/StorageScanner.h"

namespace {

using namespace ScannerTest;

constexpr qint64 MiB = 1'048'576;

}  // namespace

// $XDG_CONFIG_HOME inside the cache home: the resolver keeps cleaning's config home at its default, but the
// settings follow the variable as every program's do. The cache card must then offer neither the settings
// folder nor the folder holding it, a clean of everything offered leaves the settings, and a removal asked
// for from the explorer is refused.
TEST(OwnFilesNeverOffered, ASettingsHomeInsideTheCacheHomeIsNeitherOfferedNorRemoved) {
    HomeFixture home;
    const QString configHome = home.path(".cache/desktop-config");
    const QString settings = UserDefaults::filePathFor(home.home(), configHome.toUtf8());
    ASSERT_TRUE(Paths::isSameOrInside(settings, configHome)) << settings.toStdString();
    DesktopTest::fillAt(settings, 1);
    DesktopTest::fillAt(configHome + "/other-program/state.bin", 3 * 1024);
    // A real cache beside it, so that the card is there to offer something.
    const QString realCache = DesktopTest::fillAt(home.path(".cache/someapp/blob"), 3 * 1024);

    const XdgHomes homes = XdgHomes::resolve(home.home(), [&](const char* name) {
        return QByteArray(name) == "XDG_CONFIG_HOME" ? configHome.toUtf8() : QByteArray();
    });
    EXPECT_TRUE(homes.ownFolders.contains(Paths::parentPath(settings)));
    StorageScannerEnvironment environment = fixtureEnvironment(home);
    environment.applicationRoots.desktop = DesktopTest::rootsFor(home);
    environment.applicationRoots.desktop.xdg = homes;
    environment.phases = ScanPhases::standard(environment.applicationRoots);
    StorageScanner scanner(environment);
    scanner.startInstantScan();
    ASSERT_TRUE(spinUntil([&] { return !scanner.isScanning(); }, 120000));

    const QStringList offered = offeredPaths(scanner);
    EXPECT_TRUE(offered.contains(Paths::parentPath(realCache))) << offered.join(u'\n').toStdString();
    for (const QString& place : offered) {
        EXPECT_FALSE(Paths::overlaps(place, Paths::parentPath(settings))) << place.toStdString();
    }
    EXPECT_EQ(scanner.purgeRefusals({QUrl::fromLocalFile(configHome), QUrl::fromLocalFile(settings)}).size(), 2);

    scanner.setAllSafeCards(true);
    scanner.purgeSelectedSafeCaches();
    ASSERT_TRUE(spinUntil([&] { return !scanner.isPurgingAnimation(); }, 60000));
    EXPECT_TRUE(QFileInfo::exists(settings));
    EXPECT_FALSE(QFileInfo::exists(realCache));
}
