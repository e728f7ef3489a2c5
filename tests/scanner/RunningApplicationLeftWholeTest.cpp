// A running application is left whole: its row says so and waits unticked, and a removal or a slimming
// asked for while it runs takes nothing of it, naming it in the banner.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QThreadPool>
#include <atomic>
#include <memory>

#include "DesktopHomeFixture.h"
#include "ScannerTestSupport.h"
#include "scanner/StorageScanner.h"

namespace {

using namespace ScannerTest;
using namespace DesktopTest;

// BigEditor as an AppImage of the home with its launcher and its settings, and Chromium as an AppImage
// whose own cache folder holds a profile.
struct AppImageHome {
    HomeFixture home;
    SettingsScope settings{home};
    QString bigEditor = home.path(".local/bin/BigEditor-2.1-x86_64.AppImage");
    QString launcher;
    // What /proc shows while BigEditor or Chromium runs; flipped by the test between scan and clean.
    std::shared_ptr<std::atomic<int>> running = std::make_shared<std::atomic<int>>(0);

    enum Running { nothing = 0, editor = 1, chromium = 2 };

    AppImageHome() {
        fillAt(bigEditor, 1600);
        launcher = userEntry(home, "bigeditor.desktop", {"Name=BigEditor", "Exec=" + bigEditor + " %F"});
        fillAt(home.path(".config/BigEditor/settings/state.bin"), 400);
        fillAt(home.path(".cache/BigEditor/blobs/b0"), 400);
        fillAt(home.path(".local/bin/Chromium-120.AppImage"), 1300);
        fillAt(home.path(".cache/chromium/Work/Default/Crashpad/report"), 600);
        fillAt(home.path(".cache/chromium/Default/Cache/Cache_Data/data_0"), 1200);
    }

    RunningAppGuard::RunningAppsSnapshot snapshot() const {
        RunningProcess process;
        process.pid = 4242;
        if (*running == editor) {
            // An AppImage runs from its mounted image; the file it was started from is in its APPIMAGE.
            process.name = QStringLiteral("AppRun");
            process.executablePath = QStringLiteral("/tmp/.mount_BigEdiQx7/AppRun");
            process.appImagePath = bigEditor;
        } else if (*running == chromium) {
            process.name = QStringLiteral("chromium");
            process.executablePath = QStringLiteral("/tmp/.mount_ChromiZ8/usr/bin/chromium");
        } else {
            return {};
        }
        return RunningAppGuard::snapshotOf({process});
    }

    std::unique_ptr<StorageScanner> scanned() const {
        StorageScannerEnvironment environment = fixtureEnvironment(home);
        environment.applicationRoots.desktop = rootsFor(home);
        environment.phases = ScanPhases::standard(environment.applicationRoots);
        environment.captureRunningApps = [this] { return snapshot(); };
        auto scanner = std::make_unique<StorageScanner>(environment);
        scanner->startInstantScan();
        EXPECT_TRUE(spinUntil([&] { return !scanner->isScanning(); }, 120000));
        return scanner;
    }
};

const InstalledAppItem* rowNamed(const StorageScanner& scanner, const QString& name) {
    for (const InstalledAppItem& app : scanner.installedApps()) {
        if (app.name == name) return &app;
    }
    return nullptr;
}

}  // namespace

// Found running by the scan: the row names what runs, is not ticked and cannot be; the other row is as
// it always was.
TEST(RunningApplicationLeftWhole, ARowFoundRunningWaitsUnticked) {
    const struct {
        int running;
        const char* busyRow;
        const char* idleRow;
        const char* named;
    } cases[] = {
        {AppImageHome::editor, "BigEditor", "Chromium", "BigEditor"},
        // Chromium runs from its image; its profile in the cache folder is its own.
        {AppImageHome::chromium, "Chromium", "BigEditor", "Chromium"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.busyRow);
        AppImageHome h;
        *h.running = c.running;
        auto scanner = h.scanned();
        const InstalledAppItem* busy = rowNamed(*scanner, QString::fromUtf8(c.busyRow));
        const InstalledAppItem* idle = rowNamed(*scanner, QString::fromUtf8(c.idleRow));
        ASSERT_NE(busy, nullptr);
        ASSERT_NE(idle, nullptr);
        EXPECT_EQ(busy->runningApp, QString::fromUtf8(c.named));
        EXPECT_FALSE(busy->isSelected);
        EXPECT_TRUE(idle->runningApp.isEmpty());

        const QString busyId = busy->id;
        scanner->toggleInstalledApp(busyId);
        scanner->setAllInstalledApps(true, false);
        EXPECT_FALSE(rowNamed(*scanner, QString::fromUtf8(c.busyRow))->isSelected);
    }
    QThreadPool::globalInstance()->waitForDone();
}

// Idle at the scan and started before the clean: the removal and the slimming take none of its parts
// (the AppImage, its launcher, its settings, its cache), and the banner names it.
TEST(RunningApplicationLeftWhole, AnApplicationStartedSinceTheScanIsLeftWhole) {
    for (const bool slimming : {false, true}) {
        SCOPED_TRACE(slimming ? "slimming" : "removal");
        AppImageHome h;
        auto scanner = h.scanned();
        const InstalledAppItem* row = rowNamed(*scanner, QStringLiteral("BigEditor"));
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(row->runningApp.isEmpty());
        ASSERT_TRUE(row->leftoverURLs.contains(QUrl::fromLocalFile(h.launcher)));
        scanner->setAllSafeCards(false);
        scanner->toggleInstalledApp(row->id);
        ASSERT_TRUE(rowNamed(*scanner, QStringLiteral("BigEditor"))->isSelected);

        *h.running = AppImageHome::editor;
        scanner->uninstallSelectedApps(slimming);
        ASSERT_TRUE(spinUntil([&] { return !scanner->isPurgingAnimation(); }, 60000));

        for (const QString& part : {h.bigEditor, h.launcher, h.home.path(".config/BigEditor/settings/state.bin"),
                                    h.home.path(".cache/BigEditor/blobs/b0")}) {
            EXPECT_TRUE(QFileInfo::exists(part)) << qPrintable(part);
        }
        EXPECT_TRUE(scanner->recentPurgeRecords().isEmpty());
        const std::optional<CleaningBanner> banner = scanner->lastCleaningBanner();
        ASSERT_TRUE(banner.has_value());
        EXPECT_EQ(banner->count, 0);
        EXPECT_EQ(banner->busyApplications, QStringList{QStringLiteral("BigEditor")});
    }
    QThreadPool::globalInstance()->waitForDone();
}
