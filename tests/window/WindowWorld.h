#pragma once

#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <QUrl>
#include <functional>
#include <memory>

#include "HomeFixture.h"
#include "core/access/SandboxAccessManager.h"
#include "explorer/model/ExplorerModel.h"
#include "language/AppSettings.h"
#include "platform/Paths.h"
#include "scanner/StorageScanner.h"
#include "scanner/ScannerTestSupport.h"
#include "window/MainView.h"
#include "window/MainViewEnvironment.h"
#include "workspaces/player/InlineMediaPlayer.h"

namespace WindowTest {

using namespace ScannerTest;

// A player stand-in: records what it was made for, needs no multimedia back end.
class FakePlayer : public InlineMediaPlayer {
public:
    explicit FakePlayer(QUrl url) : url_(std::move(url)) {}
    QUrl source() const override { return url_; }
    void pause() override {}

private:
    QUrl url_;
};

// A fixture home the way a window sees it: the scanner, access manager and explorer all rooted in it.
struct WindowWorld {
    HomeFixture home;
    SettingsScope settings{home};
    // The shared window settings keep what they read: they read this world's file, and the next test's.
    struct KeptSettingsReload {
        KeptSettingsReload() { AppSettings::shared().reload(); }
        ~KeptSettingsReload() { AppSettings::shared().reload(); }
    } keptSettings;
    std::unique_ptr<SandboxAccessManager> access;
    bool fullDiskAccess = true;
    QStringList playersMade;
    // Folders whose items the purge deletes rather than trashes (none by default).
    QStringList temporaryPrefixes;
    // Called by the purge worker after each item (none by default): lets a test hold a purge mid-way.
    std::function<void(qint64 nanoseconds)> purgePause;
    // Changes the scanner's environment before the scanner is made (none by default): a Linux desktop's
    // application places, say.
    std::function<void(StorageScannerEnvironment&)> adjustScanner;
    // Changes the explorer's services before the explorer is made (none by default).
    std::function<void(ExplorerServices&)> adjustExplorer;

    // `adjust` changes the access manager's environment before it is made (a sandboxed run, a scripted panel).
    explicit WindowWorld(const std::function<void(SandboxAccessEnvironment&)>& adjust = {}) {
        SandboxAccessEnvironment env;
        env.isSandboxed = false;
        env.realHomeURL = Paths::fileUrl(home.home());
        env.applicationsURL = Paths::fileUrl(home.path("Applications"));
        env.probeFullDiskAccess = [this](const QString&) { return fullDiskAccess; };
        if (adjust) adjust(env);
        access = std::make_unique<SandboxAccessManager>(env);
    }

    MainViewEnvironment environment() {
        MainViewEnvironment environment;
        environment.makeScanner = [this] {
            StorageScannerEnvironment scannerEnvironment = fixtureEnvironment(home);
            SandboxAccessManager* manager = access.get();
            scannerEnvironment.accessManager = [manager] { return manager; };
            scannerEnvironment.cleaning.temporaryPrefixes = temporaryPrefixes;
            if (purgePause) scannerEnvironment.cleaning.pause = purgePause;
            if (adjustScanner) adjustScanner(scannerEnvironment);
            return std::make_unique<StorageScanner>(scannerEnvironment);
        };
        environment.accessManager = [this] { return access.get(); };
        environment.makeExplorer = [this] {
            ExplorerServices services = ExplorerServices::platform();
            const QUrl root = Paths::fileUrl(home.home());
            services.realHome = [root] { return root; };
            if (adjustExplorer) adjustExplorer(services);
            return std::make_unique<ExplorerModel>(services);
        };
        environment.makePlayer = [this](const QUrl& url) {
            playersMade << url.toLocalFile();
            return std::make_unique<FakePlayer>(url);
        };
        return environment;
    }
};

// Shows the window and waits until it is on screen and its first scan has ended.
inline void showAndScan(MainView& window) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(spinUntil([&] { return window.scanner() && !window.scanner()->isScanning(); }, 120000));
}

}  // namespace WindowTest
