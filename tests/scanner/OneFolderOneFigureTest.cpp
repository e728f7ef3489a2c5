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

// A cache folder that a card offers only in part: what the card does not offer stays on the
// application's row, measured alone, and a clean of the row, a slimming or a removal, takes that rest
// and never the card's places in it, which the user left unticked on the card.
TEST(OneFolderOneFigure, TheRestOfACacheFolderACardOffersInPartIsTheRowsAndOnlyThatIsCleaned) {
    using namespace DesktopTest;
    for (const bool removal : {false, true}) {
        SCOPED_TRACE(removal ? "removal" : "slimming");
        HomeFixture home;
        SettingsScope settings(home);
        // Chromium as an AppImage, which a removal may take, above the 5 MiB an application must weigh.
        const QString program = fillAt(home.path(".local/bin/Chromium-120.AppImage"), 1300);
        const QStringList cachePlaces{home.path(".cache/chromium/Default/Cache"),
                                      home.path(".cache/chromium/Default/Code Cache")};
        const QString gpuCache = home.path(".config/chromium/Default/GPUCache");
        fillAt(cachePlaces[0] + "/Cache_Data/data_0", 1200);
        fillAt(cachePlaces[1] + "/js/index", 1000);
        fillAt(gpuCache + "/data_1", 1000);
        const QStringList rest{home.path(".cache/chromium/Default/Storage")};
        fillAt(rest[0] + "/ext/s", 100);
        // The cache folder is Chromium's data folder (its Local State lies in it): of what lies directly in
        // it only the engine's own caches are offered, so these stay.
        const QStringList dataFolderEntries{home.path(".cache/chromium/Crashpad"),
                                            home.path(".cache/chromium/Local State")};
        fillAt(dataFolderEntries[0] + "/reports/r1", 60);
        fillAt(dataFolderEntries[1], 10);
        fillAt(home.path(".config/chromium/Default/Preferences"), 100);

        StorageScannerEnvironment environment = fixtureEnvironment(home);
        environment.applicationRoots.desktop = rootsFor(home);
        environment.phases = ScanPhases::standard(environment.applicationRoots);
        StorageScanner scanner(environment);
        scanner.startInstantScan();
        ASSERT_TRUE(spinUntil([&] { return !scanner.isScanning(); }, 120000));

        QStringList offered;
        for (const SafeCacheRuleCard& card : scanner.ruleCards()) {
            for (const CacheSubItem& item : card.subItems) offered << item.url.toLocalFile();
        }
        for (const QString& place : cachePlaces + QStringList{gpuCache}) {
            ASSERT_TRUE(offered.contains(place)) << qPrintable(place);
        }
        const InstalledAppItem* row = appNamed(scanner.installedApps(), "Chromium");
        ASSERT_NE(row, nullptr);
        QList<QUrl> restUrls;
        qint64 restBytes = 0;
        for (const QString& part : rest) {
            restUrls << QUrl::fromLocalFile(part);
            restBytes += allocatedTotal(part);
        }
        EXPECT_EQ(row->orphanURLs, restUrls);
        EXPECT_EQ(row->orphanSizeBytes, restBytes);
        EXPECT_EQ(offeredPaths(*row), cachePlaces + QStringList{gpuCache});

        // The card's places stay unticked; only the row is cleaned.
        scanner.setAllSafeCards(false);
        scanner.setAllInstalledApps(true, !removal);
        scanner.uninstallSelectedApps(!removal);
        ASSERT_TRUE(spinUntil([&] { return !scanner.isPurgingAnimation(); }, 60000));
        for (const QString& part : rest) EXPECT_FALSE(QFileInfo::exists(part)) << qPrintable(part);
        for (const QString& entry : dataFolderEntries) EXPECT_TRUE(QFileInfo::exists(entry)) << qPrintable(entry);
        EXPECT_TRUE(QFileInfo::exists(cachePlaces[0] + "/Cache_Data/data_0"));
        EXPECT_TRUE(QFileInfo::exists(cachePlaces[1] + "/js/index"));
        // A removal takes the program and the data folder whole, the GPU cache in it too.
        EXPECT_EQ(QFileInfo::exists(program), !removal);
        EXPECT_EQ(QFileInfo::exists(gpuCache), !removal);

        // Every moved place was moved once: none of them holds or lies in another, or in a card's place
        // of the cache folder.
        QStringList moved;
        for (const PurgeHistoryRecord& record : scanner.recentPurgeRecords()) moved << record.originalURL.toLocalFile();
        EXPECT_EQ(moved.size(), removal ? rest.size() + 2 : rest.size());
        for (qsizetype i = 0; i < moved.size(); ++i) {
            for (qsizetype j = i + 1; j < moved.size(); ++j) {
                EXPECT_FALSE(Paths::overlaps(moved[i], moved[j])) << qPrintable(moved[i]) << " and " << qPrintable(moved[j]);
            }
            for (const QString& place : cachePlaces) EXPECT_FALSE(Paths::overlaps(moved[i], place)) << qPrintable(moved[i]);
        }
        QThreadPool::globalInstance()->waitForDone();
    }
}
