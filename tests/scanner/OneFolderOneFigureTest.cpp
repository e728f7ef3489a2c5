// A browser's cache is also its application's cache: one place, one figure. The card that offers it
// counts and cleans it; the application's row shows it as offered there and counts only the rest.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFileInfo>
#include <QThreadPool>
#include <sys/stat.h>

#include "DesktopHomeFixture.h"
#include "ScannerTestSupport.h"
#include "platform/Paths.h"
#include "scanner/StorageScanner.h"

namespace {

using namespace ScannerTest;

// The allocated bytes of the regular files at or below `path`, counted without the engines.
qint64 allocatedTotal(const QString& path) {
    qint64 total = QFileInfo(path).isFile() ? HomeFixture::allocatedSize(path) : 0;
    QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) total += HomeFixture::allocatedSize(it.next());
    return total;
}

const InstalledAppItem* appNamed(const QList<InstalledAppItem>& apps, const QString& name) {
    for (const InstalledAppItem& app : apps) {
        if (app.name == name) return &app;
    }
    return nullptr;
}

QStringList offeredPaths(const InstalledAppItem& app) {
    QStringList paths;
    for (const CardOfferedPlace& place : app.cardOfferedPlaces) paths << place.url.toLocalFile();
    paths.sort();
    return paths;
}

}  // namespace

TEST(OneFolderOneFigure, ABrowserCacheThatIsAlsoAnApplicationsCacheCountsOnce) {
    using namespace DesktopTest;
    HomeFixture home;
    SettingsScope settings(home);
    const QString chromium = systemEntry(home, "chromium.desktop", {"Name=Chromium", "Exec=/usr/bin/chromium %U"});
    installPackage(home, "chromium", 200'000, {chromium});
    const QString esr = systemEntry(home, "firefox-esr.desktop",
                                    {"Name=Firefox ESR", "Exec=/usr/lib/firefox-esr/firefox-esr %u"});
    installPackage(home, "firefox-esr", 200'000, {esr});
    const QString notes = systemEntry(home, "notes.desktop", {"Name=Notes", "Exec=/usr/bin/notes"});
    installPackage(home, "notes", 20'000, {notes});
    // Chromium's disk caches in the cache home (the folder is also Chromium's own cache folder) and its
    // GPU cache among its settings; Firefox ESR's cache under a folder named after no entry of its.
    fillAt(home.path(".cache/chromium/Default/Cache/Cache_Data/data_0"), 1200);
    fillAt(home.path(".cache/chromium/Default/Code Cache/js/index"), 1000);
    fillAt(home.path(".cache/chromium/Crashpad/x"), 80);
    fillAt(home.path(".config/chromium/Default/GPUCache/data_1"), 1000);
    fillAt(home.path(".config/chromium/Default/Preferences"), 100);
    fillAt(home.path(".cache/mozilla/firefox/abc.default-esr/cache2/entries/e1"), 1200);
    fillAt(home.path(".mozilla/firefox/abc.default-esr/places.sqlite"), 100);
    // A cache no card knows stays its application's.
    fillAt(home.path(".cache/notes/index"), 200);

    StorageScannerEnvironment environment = fixtureEnvironment(home);
    environment.applicationRoots.desktop = rootsFor(home);
    environment.phases = ScanPhases::standard(environment.applicationRoots);
    StorageScanner scanner(environment);
    scanner.startInstantScan();
    ASSERT_TRUE(spinUntil([&] { return !scanner.isScanning(); }, 120000));

    // Every place a card or an application's cache clean would take, with who takes it.
    struct Offered {
        QString path;
        QString by;
        qint64 bytes;
    };
    QList<Offered> offered;
    for (const SafeCacheRuleCard& card : scanner.ruleCards()) {
        for (const CacheSubItem& item : card.subItems) {
            if (!item.isReadOnlyGuidance) offered.append({item.url.toLocalFile(), "card " + card.id, item.sizeBytes});
        }
    }
    for (const InstalledAppItem& app : scanner.installedApps()) {
        for (const QUrl& url : app.orphanURLs) offered.append({url.toLocalFile(), "app " + app.name, 0});
    }
    for (qsizetype i = 0; i < offered.size(); ++i) {
        for (qsizetype j = i + 1; j < offered.size(); ++j) {
            EXPECT_FALSE(Paths::isSameOrInside(offered[i].path, offered[j].path) ||
                         Paths::isSameOrInside(offered[j].path, offered[i].path))
                << qPrintable(offered[i].path) << " (" << qPrintable(offered[i].by) << ") and "
                << qPrintable(offered[j].path) << " (" << qPrintable(offered[j].by) << ")";
        }
    }
    // The places are apart, so each total is the sum of its places measured once.
    qint64 distinct = 0;
    for (const Offered& place : offered) distinct += allocatedTotal(place.path);
    EXPECT_EQ(scanner.totalScannedSafeBytes() + scanner.totalScannedAppOrphanBytes(), distinct)
        << "the breakdown's cache and application segments";

    const QList<InstalledAppItem> apps = scanner.installedApps();
    const InstalledAppItem* chromiumRow = appNamed(apps, "Chromium");
    const InstalledAppItem* esrRow = appNamed(apps, "Firefox ESR");
    const InstalledAppItem* notesRow = appNamed(apps, "Notes");
    ASSERT_TRUE(chromiumRow && esrRow && notesRow);
    EXPECT_EQ(offeredPaths(*chromiumRow),
              (QStringList{home.path(".cache/chromium/Default/Cache"), home.path(".cache/chromium/Default/Code Cache"),
                           home.path(".config/chromium/Default/GPUCache")}));
    EXPECT_EQ(offeredPaths(*esrRow), (QStringList{home.path(".cache/mozilla/firefox/abc.default-esr/cache2")}));
    EXPECT_TRUE(notesRow->cardOfferedPlaces.isEmpty());
    EXPECT_EQ(notesRow->orphanURLs, (QList<QUrl>{QUrl::fromLocalFile(home.path(".cache/notes"))}));
    // Chromium's settings folder counts whole, the GPU cache the card holds too: a removal takes it all.
    EXPECT_EQ(chromiumRow->leftoverSizeBytes, allocatedTotal(home.path(".config/chromium")));

    // Everything ticked: the clean of every selection and the applications' cache clean take each place once.
    scanner.setAllSafeCards(true);
    scanner.setAllInstalledApps(true, true);
    EXPECT_EQ(scanner.totalMasterSmartCleanBytes() + scanner.totalSelectedAppOrphanBytes(), distinct);
    QThreadPool::globalInstance()->waitForDone();
}
