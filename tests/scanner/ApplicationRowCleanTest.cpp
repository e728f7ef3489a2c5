// What a clean of an application's row takes, as the whole scanner does it on a desktop home: Chromium
// as an AppImage whose cache folder a card offers in part, so that the row keeps the rest of the folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>
#include <functional>

#include "DesktopHomeFixture.h"
#include "ScannerTestSupport.h"
#include "TestFiles.h"
#include "core/ignore/IgnoreListManager.h"
#include "platform/Paths.h"
#include "platform/files/RemoveTree.h"
#include "scanner/StorageScanner.h"

namespace {

using namespace ScannerTest;
using namespace DesktopTest;

// The allocated bytes of the regular files at or below `path`, counted without the engines.
qint64 allocatedTotal(const QString& path) {
    qint64 total = QFileInfo(path).isFile() ? HomeFixture::allocatedSize(path) : 0;
    QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) total += HomeFixture::allocatedSize(it.next());
    return total;
}

// A home with Chromium installed as an AppImage and the card places of its cache folder filled.
struct ChromiumHome {
    HomeFixture home;
    SettingsScope settings{home};

    ChromiumHome() {
        fillAt(home.path(".local/bin/Chromium-120.AppImage"), 1300);
        fillAt(home.path(".cache/chromium/Default/Cache/Cache_Data/data_0"), 1200);
        fillAt(home.path(".cache/chromium/Default/Code Cache/js/index"), 1000);
    }

    std::unique_ptr<StorageScanner> scanned() const {
        StorageScannerEnvironment environment = fixtureEnvironment(home);
        environment.applicationRoots.desktop = rootsFor(home);
        environment.phases = ScanPhases::standard(environment.applicationRoots);
        auto scanner = std::make_unique<StorageScanner>(environment);
        scanner->startInstantScan();
        EXPECT_TRUE(spinUntil([&] { return !scanner->isScanning(); }, 120000));
        return scanner;
    }
};

const InstalledAppItem* chromiumRow(const StorageScanner& scanner) {
    for (const InstalledAppItem& app : scanner.installedApps()) {
        if (app.name == QStringLiteral("Chromium")) return &app;
    }
    return nullptr;
}

// Ticks the Chromium row alone, and no card place.
void selectChromiumOnly(StorageScanner& scanner) {
    scanner.setAllSafeCards(false);
    const InstalledAppItem* row = chromiumRow(scanner);
    ASSERT_NE(row, nullptr);
    if (!row->isSelected) scanner.toggleInstalledApp(row->id);
}

}  // namespace

// A browser profile kept in the cache folder beside the card's places: slimming or removing the row
// takes the rest of the folder and the profile's own caches, and leaves every other piece of the
// profile where it is.
TEST(ApplicationRowClean, ProfileDataBesideTheCardsPlacesStaysWhenTheRowIsCleaned) {
    for (const bool removal : {false, true}) {
        SCOPED_TRACE(removal ? "removal" : "slimming");
        ChromiumHome h;
        const QStringList profile{"Default/Cookies", "Default/Local Storage/leveldb/000003.log",
                                  "Default/IndexedDB/https_site_0.indexeddb.leveldb/000004.log",
                                  "Default/Session Storage/000005.log", "Default/History", "Default/Login Data",
                                  "Default/Web Data", "Default/Preferences",
                                  // A second profile made with its own data folder here.
                                  "Work/Default/Network/Cookies", "Work/Default/Login Data",
                                  // The rest of that profile, under names of its own.
                                  "Work/Local State", "Work/Default/Login Data For Account",
                                  "Work/Default/Secure Preferences", "Work/Default/Cookies-journal",
                                  "Work/Default/Sessions/Session_1"};
        for (const QString& file : profile) fillAt(h.home.path(".cache/chromium/" + file), 20);
        const QStringList rest{h.home.path(".cache/chromium/Crashpad"),
                               h.home.path(".cache/chromium/Work/Default/Cache")};
        fillAt(rest[0] + "/reports/r1", 60);
        fillAt(rest[1] + "/Cache_Data/d", 60);
        auto scanner = h.scanned();
        selectChromiumOnly(*scanner);
        scanner->uninstallSelectedApps(!removal);
        ASSERT_TRUE(spinUntil([&] { return !scanner->isPurgingAnimation(); }, 60000));

        for (const QString& part : rest) EXPECT_FALSE(QFileInfo::exists(part)) << qPrintable(part);
        for (const QString& file : profile) {
            EXPECT_TRUE(QFileInfo::exists(h.home.path(".cache/chromium/" + file))) << qPrintable(file);
        }
        QThreadPool::globalInstance()->waitForDone();
    }
}

// With the Trash off, a folder of the row that was replaced since the scan holds something the scan never
// saw: it is left where it is and counted, while the row's other folders go. `replace` puts the new folder
// in place of the scanned one (it may skip the test), or writes into it; `written`, inside the folder,
// holds "written after the scan" once it has.
namespace {
void expectReplacedFolderLeftWithTheTrashOff(const std::function<void(HomeFixture&, const QString&)>& replace,
                                             const QString& written = QStringLiteral("new.dmp")) {
    ChromiumHome h;
    const QString replaced = h.home.path(".cache/chromium/Crashpad");
    const QString unchanged = h.home.path(".cache/chromium/Default/Storage");
    fillAt(replaced + "/reports/r1", 70);
    fillAt(unchanged + "/ext/s", 70);
    auto scanner = h.scanned();
    scanner->setMoveToTrashByDefault(false);
    selectChromiumOnly(*scanner);
    ASSERT_TRUE(chromiumRow(*scanner)->orphanURLs.contains(QUrl::fromLocalFile(replaced)));

    replace(h.home, replaced);
    if (::testing::Test::IsSkipped() || ::testing::Test::HasFatalFailure()) return;

    scanner->uninstallSelectedApps(true);
    ASSERT_TRUE(spinUntil([&] { return !scanner->isPurgingAnimation(); }, 60000));
    EXPECT_EQ(readAll(replaced + "/" + written), QByteArray("written after the scan"));
    EXPECT_FALSE(existsNoFollow(unchanged));
    ASSERT_TRUE(scanner->lastCleaningBanner().has_value());
    EXPECT_EQ(scanner->lastCleaningBanner()->changedCount, 1);
    QThreadPool::globalInstance()->waitForDone();
}
}  // namespace

// Removed and made again under the same name: only a file system that keeps birth times can tell it apart.
TEST(ApplicationRowClean, AFolderMadeAgainSinceTheScanIsLeftWithTheTrashOff) {
    expectReplacedFolderLeftWithTheTrashOff([](HomeFixture& home, const QString& replaced) {
        const auto before = SeenIdentity::examine(QFile::encodeName(replaced));
        ASSERT_EQ(RemoveTree::remove(replaced), 0);
        home.writeFile(".cache/chromium/Crashpad/new.dmp", QByteArray("written after the scan"));
        if (!before || !before->bornNs) {
            GTEST_SKIP() << "this file system keeps no birth times: a folder made again may look the same";
        }
    });
}

// Another folder renamed into place has another inode: this needs no birth times, and runs everywhere.
TEST(ApplicationRowClean, AFolderRenamedIntoPlaceSinceTheScanIsLeftWithTheTrashOff) {
    expectReplacedFolderLeftWithTheTrashOff([](HomeFixture& home, const QString& replaced) {
        home.writeFile(".cache/chromium/Crashpad.new/new.dmp", QByteArray("written after the scan"));
        ASSERT_EQ(RemoveTree::remove(replaced), 0);
        ASSERT_TRUE(QDir().rename(home.path(".cache/chromium/Crashpad.new"), replaced));
    });
}

// With the Trash off, a folder of the row that received a profile's data since the scan (a program that
// now keeps its cookies there) is looked through again before it is deleted for good: it is left and
// counted as changed, while the row's other folders go.
TEST(ApplicationRowClean, AFolderThatReceivedProfileDataSinceTheScanIsLeftWithTheTrashOff) {
    expectReplacedFolderLeftWithTheTrashOff(
        [](HomeFixture& home, const QString&) {
            home.writeFile(".cache/chromium/Crashpad/Default/Cookies", QByteArray("written after the scan"));
        },
        QStringLiteral("Default/Cookies"));
}

// A card place the user ignored lies in the cache folder: the row neither lists nor counts it, and it
// does not lift what is left over the floor a cache must pass to be listed.
TEST(ApplicationRowClean, AnIgnoredCardPlaceIsTakenOutBeforeTheRestIsMeasured) {
    const struct {
        const char* what;
        qint64 crashpadBlocks;
        bool restListed;
    } cases[] = {
        {"the rest is worth listing on its own", 80, true},
        {"the rest is below the floor without the ignored place", 10, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ChromiumHome h;
        const QString ignored = h.home.path(".cache/chromium/Default/Code Cache");
        const QString crashpad = h.home.path(".cache/chromium/Crashpad");
        fillAt(crashpad + "/reports/r1", c.crashpadBlocks);
        IgnoreListManager ignoreList;
        ignoreList.addIgnoredBatch({QUrl::fromLocalFile(ignored)});
        auto scanner = h.scanned();

        const InstalledAppItem* row = chromiumRow(*scanner);
        ASSERT_NE(row, nullptr);
        qint64 listed = 0;
        for (const QUrl& url : row->orphanURLs) {
            EXPECT_FALSE(Paths::overlaps(url.toLocalFile(), ignored)) << qPrintable(url.toLocalFile());
            listed += allocatedTotal(url.toLocalFile());
        }
        EXPECT_EQ(row->orphanURLs, c.restListed ? QList<QUrl>{QUrl::fromLocalFile(crashpad)} : QList<QUrl>{});
        EXPECT_EQ(row->orphanSizeBytes, listed);

        selectChromiumOnly(*scanner);
        scanner->uninstallSelectedApps(true);
        ASSERT_TRUE(spinUntil([&] { return !scanner->isPurgingAnimation(); }, 60000));
        EXPECT_EQ(scanner->lastFreedBytes(), listed);
        EXPECT_TRUE(QFileInfo::exists(ignored + "/js/index"));
        QThreadPool::globalInstance()->waitForDone();
    }
}

// The parts of a row differ in size: each goes to the Trash with its own figure and under its own name,
// and after one is put back the freed figure is what is still in the Trash.
TEST(ApplicationRowClean, EachPartCarriesItsOwnFigureThroughSlimmingAndRestore) {
    ChromiumHome h;
    const QList<std::pair<QString, qint64>> parts{{"Crashpad", 1220}, {"Default/Storage", 660}, {"Default/Media Cache", 1490}};
    QHash<QString, qint64> bytesOf;  // by part name
    for (const auto& [part, blocks] : parts) {
        fillAt(h.home.path(".cache/chromium/" + part + "/blob"), blocks);
        bytesOf.insert(Paths::lastPathComponent(part), allocatedTotal(h.home.path(".cache/chromium/" + part)));
    }
    auto scanner = h.scanned();
    selectChromiumOnly(*scanner);
    const qint64 rowBytes = chromiumRow(*scanner)->orphanSizeBytes;
    ASSERT_EQ(rowBytes, bytesOf.value("Crashpad") + bytesOf.value("Storage") + bytesOf.value("Media Cache"));
    scanner->uninstallSelectedApps(true);
    ASSERT_TRUE(spinUntil([&] { return !scanner->isPurgingAnimation(); }, 60000));
    EXPECT_EQ(scanner->lastFreedBytes(), rowBytes);

    const QList<PurgeHistoryRecord> records = scanner->recentPurgeRecords();
    ASSERT_EQ(records.size(), 3);
    QString mediaCacheId;
    for (const PurgeHistoryRecord& record : records) {
        const QString part = Paths::lastPathComponent(record.originalURL.toLocalFile());
        EXPECT_EQ(record.name, QStringLiteral("Chromium — ") + part);
        EXPECT_EQ(record.sizeBytes, bytesOf.value(part)) << qPrintable(part);
        EXPECT_EQ(record.sizeBytes, allocatedTotal(record.trashedURL.toLocalFile())) << qPrintable(part);
        if (part == QStringLiteral("Media Cache")) mediaCacheId = record.id;
    }

    scanner->restoreSingleRecord(mediaCacheId);
    ASSERT_TRUE(spinUntil([&] { return !scanner->isPurgingAnimation() && !scanner->isScanning(); }, 120000));
    EXPECT_TRUE(QFileInfo::exists(h.home.path(".cache/chromium/Default/Media Cache/blob")));
    qint64 stillInTrash = 0;
    for (const PurgeHistoryRecord& record : scanner->recentPurgeRecords()) {
        stillInTrash += allocatedTotal(record.trashedURL.toLocalFile());
    }
    EXPECT_EQ(stillInTrash, bytesOf.value("Crashpad") + bytesOf.value("Storage"));
    EXPECT_EQ(scanner->sessionTotalFreedBytes(), stillInTrash);
    QThreadPool::globalInstance()->waitForDone();
}
