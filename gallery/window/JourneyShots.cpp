// The whole window on the journey home, as docs/screenshots shows it: every workspace, the inspector
// for a large file and a duplicate group, the clean question and the restore popover, dark and light in
// English and every workspace once in each other language; the app workspace and the startup entries of
// a Linux desktop home; the lines about unreadable folders; the words a user of this desktop reads most.
#include <QApplication>
#include <QFileDialog>
#include <QScrollArea>
#include <QScrollBar>

#include "DesktopJourney.h"
#include "JourneyWindow.h"
#include "UnreadableCounts.h"
#include "WindowShots.h"
#include "appearance/ApplicationIcon.h"
#include "core/icons/AppIconCache.h"
#include "explorer/model/ExplorerModel.h"
#include "explorer/model/MaintenanceCommands.h"
#include "language/QtTranslations.h"
#include "workspaces/inspector/InspectorPanel.h"
#include "workspaces/explorer/PowerToolboxBody.h"
#include "workspaces/explorer/ExplorerWorkspaceView.h"

namespace WindowGallery {

namespace {

using namespace ScannerTest;
using namespace WindowTest;

QString lookSuffix(const char* appearance, const char* language) {
    return QString::fromLatin1(appearance) + QLatin1Char('-') + QString::fromLatin1(language);
}

// Takes the journey window's pictures once what they show has settled.
struct Camera {
    Journey& j;
    QString dir;

    // Shot once the icons asked for are drawn and the explorer has measured its folder, so a busy
    // machine takes the same pictures as a quiet one.
    void shoot(const QString& name) {
        QCoreApplication::processEvents();  // the pending paint asks for the icons it shows
        need(spinUntil([&] {
                 ExplorerModel* explorer = j.window->explorer();
                 return !AppIconCache::shared().isDrawing() && (!explorer || !explorer->isScanningFolder());
             }),
             name + QStringLiteral(": the icons or the explorer's folder were never ready"));
        save(composed(*j.window), dir, name);
    }

    void setLook(const QString& appearance, const QString& language) {
        AppSettings::shared().setAppearanceRaw(appearance);
        if (AppSettings::shared().languageRaw() != language) {
            // As the language chooser does: the new language, then a scan whose rows are written in it.
            AppSettings::shared().setLanguageRaw(language);
            j.scanner().restartScanForLanguageSwitch();
        }
        need(j.waitIdle(), QStringLiteral("the scan in ") + language + QStringLiteral(" never ended"));
    }

    void waitForExplorerListing() {
        need(spinUntil([&] {
                 return j.window->explorer() && !j.window->explorer()->isScanningFolder() &&
                        !j.window->explorer()->nodes().isEmpty();
             }),
             QStringLiteral("the explorer never listed the home"));
    }

    // Every workspace, each with its first item inspected (a duplicate group on the clones tab).
    void workspaces(const QString& suffix) {
        j.open(Workspace::oneClickSafe);
        shoot(QStringLiteral("safe-") + suffix);
        j.open(Workspace::devAndDuplicates);
        j.workspace<DevAndDuplicatesWorkspace>(Workspace::devAndDuplicates)->clonesPill()->click();
        need(!j.scanner().duplicateGroups().isEmpty(), QStringLiteral("the scan found no duplicate group"));
        j.window->setState(&MainViewState::inspectedItem,
                           std::optional(InspectedItem{j.scanner().duplicateGroups().first()}));
        shoot(QStringLiteral("duplicates-") + suffix);
        j.open(Workspace::largeMedia);
        shoot(QStringLiteral("media-") + suffix);
        j.open(Workspace::appSlimming);
        shoot(QStringLiteral("apps-") + suffix);
        j.open(Workspace::explorer);
        waitForExplorerListing();
        shoot(QStringLiteral("explorer-") + suffix);
    }
};

}  // namespace

void drawWholeWindow(const QString& dir) {
    // The program's sidebar shows the application icon that the application sets.
    QApplication::setWindowIcon(ApplicationIcon::icon());
    Journey j;
    j.world.home.writeFile("Projects/app/build.bin", 3 * journeyMiB, 'b');
    j.world.home.writeFile("Downloads/setup.iso", 30 * journeyMiB, 'i');
    j.world.home.writeFile("Documents/model.gguf", 28 * journeyMiB, 'g');
    // The places a Linux desktop keeps the same caches and films, so the cards show this desktop's.
    for (const char* cache : {".cache/google-chrome/Default/Cache/Cache_Data/data_1",
                              ".cache/mozilla/firefox/k3x1.default-release/cache2/entries/A1",
                              ".cache/pip/http-v2/a/b/blob", ".cache/thumbnails/large/f00d.png",
                              ".config/Code/Cache/Cache_Data/data_2", ".config/Slack/Code Cache/js/index",
                              ".cache/spotify/Data/a1/track.file", ".cache/go-build/00/object-d"}) {
        j.world.home.writeFile(QString::fromLatin1(cache), 6 * journeyMiB, 'l');
    }
    j.world.home.writeFile("Videos/talk.mp4", 27 * journeyMiB, 'v');
    j.show();
    Camera camera{j, dir};

    for (const char* appearance : {"obsidian", "dawn"}) {
        const QString look = QString::fromLatin1(appearance);
        camera.setLook(look, QStringLiteral("en"));
        camera.workspaces(look + QStringLiteral("-en"));
        // The question before a clean of the large files.
        j.open(Workspace::largeMedia);
        j.scanner().setAllLargeFiles(true, LargeFileCategory::all);
        j.hero().primaryButton()->click();
        need(j.dialog() != nullptr, QStringLiteral("no question before the clean of the large files"));
        camera.shoot(QStringLiteral("confirm-") + look + QStringLiteral("-en"));
        j.answer(false);
        j.scanner().setAllLargeFiles(false, LargeFileCategory::all);
    }
    const struct {
        const char* language;
        const char* appearance;
    } others[] = {{"zh-Hans", "obsidian"}, {"zh-Hant", "dawn"}, {"ja", "obsidian"}};
    for (const auto& other : others) {
        camera.setLook(QString::fromLatin1(other.appearance), QString::fromLatin1(other.language));
        camera.workspaces(lookSuffix(other.appearance, other.language));
    }

    // The restore popover after a clean of the caches.
    camera.setLook(QStringLiteral("obsidian"), QStringLiteral("en"));
    j.open(Workspace::oneClickSafe);
    j.hero().primaryButton()->click();
    need(j.waitIdle(), QStringLiteral("the clean of the caches never ended"));
    for (const char* appearance : {"obsidian", "dawn"}) {
        camera.setLook(QString::fromLatin1(appearance), QStringLiteral("en"));
        auto* history = j.header().findChild<PieceCapsuleButton*>(QStringLiteral("restoreHistoryButton"));
        need(history != nullptr, QStringLiteral("the header has no restore button"));
        if (!j.header().restorePopover()) history->click();
        RestoreHistoryPopover* popover = j.header().restorePopover();
        need(popover != nullptr && popover->isVisible(), QStringLiteral("the restore popover did not open"));
        // The offscreen screen is smaller than the window: stand the popover under its button as on a desktop.
        popover->placeBelow(history);
        camera.shoot(QStringLiteral("restore-") + QString::fromLatin1(appearance) + QStringLiteral("-en"));
        popover->hide();
    }
}

// The app workspace on a Linux desktop home, with a system application in the inspector (full-removal
// mode, so its lock shows), and the power tools with the home's startup entries, in both appearances
// and a Chinese and a Japanese window.
void drawLinuxDesktopApps(const QString& dir) {
    DesktopJourney j;
    // Chromium, whose disk and GPU caches the browser card offers: its row and inspector show them there.
    const QString chromium = DesktopTest::systemEntry(j.world.home, "chromium.desktop",
                                                      {"Name=Chromium", "Exec=/usr/bin/chromium %U"});
    DesktopTest::installPackage(j.world.home, "chromium", 250'000, {chromium});
    DesktopTest::fillAt(j.world.home.path(".cache/chromium/Default/Cache/Cache_Data/data_0"), 1200);
    DesktopTest::fillAt(j.world.home.path(".config/chromium/Default/GPUCache/data_1"), 1000);
    DesktopTest::fillAt(j.world.home.path(".config/chromium/Default/Preferences"), 100);
    j.show();
    Camera camera{j, dir};
    const struct {
        const char* language;
        const char* appearance;
    } looks[] = {{"en", "obsidian"}, {"en", "dawn"}, {"zh-Hans", "dawn"}, {"ja", "obsidian"}, {"ja", "dawn"}};
    for (const auto& look : looks) {
        camera.setLook(QString::fromLatin1(look.appearance), QString::fromLatin1(look.language));
        j.open(Workspace::appSlimming);
        j.window->setState(&MainViewState::appSlimmingOnlyCache, false);
        bool inspected = false;
        for (const InstalledAppItem& app : j.scanner().installedApps()) {
            if (app.name == QLatin1String("Chromium")) {
                j.window->setState(&MainViewState::inspectedItem, std::optional(InspectedItem{app}));
                inspected = true;
            }
        }
        need(inspected, QStringLiteral("Chromium is not among the applications"));
        const QString suffix = lookSuffix(look.appearance, look.language);
        camera.shoot(QStringLiteral("apps-linux-") + suffix);
        j.window->setState(&MainViewState::appSlimmingOnlyCache, true);
        // The power tools with the autostart entry and the user unit.
        j.open(Workspace::explorer);
        auto* view = j.workspace<ExplorerWorkspaceView>(Workspace::explorer);
        view->setSubTab(1);
        need(spinUntil([&] { return view->toolbox()->agentRows().size() == 2; }),
             QStringLiteral("the power tools never listed the two startup entries"));
        camera.shoot(QStringLiteral("startup-linux-") + suffix);
        view->setSubTab(0);
    }
}

// The lines under results that missed unreadable folders: the hero and the volume card over the cache
// list, and the explorer's header, in both appearances and a Japanese window.
void drawLinesAboutUnreadableFolders(const QString& dir) {
    Journey j;
    UnreadableCounts counts;
    counts.set(3, 1, 12);
    counts.applyTo(j.world);
    j.show();
    Camera camera{j, dir};
    const struct {
        const char* language;
        const char* appearance;
    } looks[] = {{"en", "obsidian"}, {"en", "dawn"}, {"ja", "obsidian"}, {"ja", "dawn"}};
    for (const auto& look : looks) {
        camera.setLook(QString::fromLatin1(look.appearance), QString::fromLatin1(look.language));
        const QString suffix = lookSuffix(look.appearance, look.language);
        j.open(Workspace::oneClickSafe);
        camera.shoot(QStringLiteral("unreadable-safe-") + suffix);
        j.open(Workspace::explorer);
        camera.waitForExplorerListing();
        camera.shoot(QStringLiteral("unreadable-explorer-") + suffix);
    }
}

// The large-file inspector with its preview button, the banner of a one-item clean, the sidebar with the
// explorer's tab and the explorer itself, in English, Simplified Chinese and Japanese, dark and light.
void drawWordsOfThisDesktop(const QString& dir) {
    QApplication::setWindowIcon(ApplicationIcon::icon());
    Journey j;
    j.world.home.writeFile("Videos/talk.mp4", 27 * journeyMiB, 'v');
    j.show();

    // One large file cleaned: its banner names it.
    j.open(Workspace::largeMedia);
    need(!j.scanner().largeFiles().isEmpty(), QStringLiteral("the scan found no large file"));
    const LargeFileItem talk = j.scanner().largeFiles().first();
    j.scanner().toggleLargeFile(talk.id);
    j.hero().primaryButton()->click();
    need(j.dialog() != nullptr, QStringLiteral("no question before the clean of a large file"));
    j.answer(true);
    need(j.waitIdle(), QStringLiteral("the clean of a large file never ended"));
    need(!j.bannerText().isEmpty(), QStringLiteral("the clean of a large file left no banner"));

    for (const char* language : {"en", "zh-Hans", "ja"}) {
        for (const char* appearance : {"obsidian", "dawn"}) {
            AppSettings::shared().setAppearanceRaw(QString::fromLatin1(appearance));
            AppSettings::shared().setLanguageRaw(QString::fromLatin1(language));
            need(j.waitIdle(), QStringLiteral("the window never settled in ") + QString::fromLatin1(language));
            j.open(Workspace::largeMedia);
            need(!j.scanner().largeFiles().isEmpty(), QStringLiteral("no large file left to inspect"));
            j.window->setState(&MainViewState::inspectedItem,
                               std::optional(InspectedItem{j.scanner().largeFiles().first()}));
            QCoreApplication::processEvents();
            save(j.window->grab().toImage(), dir, QStringLiteral("words-") + lookSuffix(appearance, language));
            // The explorer, named by what it is.
            j.open(Workspace::explorer);
            need(spinUntil([&] { return j.window->explorer() && !j.window->explorer()->isScanningFolder(); }),
                 QStringLiteral("the explorer never measured its folder"));
            QCoreApplication::processEvents();
            save(j.window->grab().toImage(), dir, QStringLiteral("explorer-") + lookSuffix(appearance, language));
        }
    }
}

// The Docker question and a long failed result on the power tools, a unit stopped before its files left,
// and the explorer's banner of a Trash that moved nothing, dark and light, in English and Chinese.
void drawPowerToolQuestionsAndFailures(const QString& dir) {
    DesktopJourney j;
    j.unitsActive = true;
    const auto desktop = j.world.adjustExplorer;
    j.world.adjustExplorer = [desktop](ExplorerServices& services) {
        desktop(services);
        const auto runOthers = services.runShellMaintenance;
        services.dockerCandidates = {QStringLiteral("/usr/bin/docker")};
        services.isExecutableFile = [](const QString& path) {
            return path == QLatin1String("/usr/bin/systemctl") || path == QLatin1String("/usr/bin/docker");
        };
        services.runShellMaintenance = [runOthers](const QString& executable, const QStringList& arguments,
                                                   const LanguageTexts& title, int deadlineMs) {
            if (!executable.endsWith(QLatin1String("/docker"))) return runOthers(executable, arguments, title, deadlineMs);
            return QtFuture::makeReadyFuture(MaintenanceResult{
                title,
                QStringLiteral("Error response from daemon: a prune operation is already running; failed to remove "
                               "/var/lib/docker/overlay2/5f0c1e9a7b2d4c3e8f6a9b0c1d2e3f4a5b6c7d8e9f0a1b2c3d4e5f6a7b8c9d0e/"
                               "merged: device or resource busy (retry once the running prune has finished)"),
                false});
        };
    };
    j.show();
    Camera camera{j, dir};
    const QString own = j.world.home.dataHome() + QStringLiteral("/Kestrale/own.bin");
    HomeFixture::writeBytes(own, QByteArray(4096, 'o'));

    // The running unit, stopped before its file and link went.
    j.open(Workspace::explorer);
    auto* view = j.workspace<ExplorerWorkspaceView>(Workspace::explorer);
    view->setSubTab(1);
    need(spinUntil([&] { return view->toolbox()->agentRows().size() == 2; }),
         QStringLiteral("the power tools never listed the two startup entries"));
    for (LaunchAgentRow* row : view->toolbox()->agentRows()) {
        if (row->agent().label == QLatin1String("sync.service")) row->trashButton()->click();
    }
    need(spinUntil([&] { return view->toolbox()->agentRows().size() == 1; }) && j.waitIdle(),
         QStringLiteral("the unit never left"));
    camera.shoot(QStringLiteral("power-unit-stopped"));

    const struct {
        const char* language;
        const char* appearance;
    } looks[] = {{"en", "obsidian"}, {"en", "dawn"}, {"zh-Hans", "obsidian"}, {"zh-Hans", "dawn"}};
    for (const auto& look : looks) {
        camera.setLook(QString::fromLatin1(look.appearance), QString::fromLatin1(look.language));
        const QString suffix = lookSuffix(look.appearance, look.language);
        j.open(Workspace::explorer);
        view->setSubTab(1);
        view->toolbox()->cards()[1]->click();
        need(j.dialog() != nullptr, QStringLiteral("no question before the Docker prune"));
        camera.shoot(QStringLiteral("power-docker-question-") + suffix);
        j.answer(true);
        need(spinUntil([&] { return !j.window->explorer()->isRunningMaintenance(); }),
             QStringLiteral("the Docker prune never ended"));
        camera.shoot(QStringLiteral("power-docker-result-") + suffix);
        view->setSubTab(0);
        j.window->trashFromExplorer(QUrl::fromLocalFile(own), 4096, QStringLiteral("own.bin"));
        need(j.waitIdle() && !j.bannerText().isEmpty(), QStringLiteral("the Trash of nothing left no banner"));
        camera.shoot(QStringLiteral("power-nothing-moved-") + suffix);
    }
}

namespace {

// The cache card's inspector and the app workspace on a Linux desktop home with many browser profiles,
// at `size`, in both appearances and the three other languages, each picture named after `stem`.
void drawBrowserProfiles(const QString& dir, QSize size, const QString& stem, bool folderChooser);

}  // namespace

// A window 1600 wide on a Linux desktop home with many browser profiles: the cache card's inspector with
// every browser, profile and folder whole, the app workspace with a cache a card offers, and the sidebar,
// in both appearances and the three other languages; and the folder chooser in Chinese.
void drawWideWindow(const QString& dir) { drawBrowserProfiles(dir, QSize(1600, 1000), QStringLiteral("wide"), true); }

// The same at the size the window opens at: names that do not fit wrap, paths keep the browser, the
// profile and the folder.
void drawOpeningSizeWindow(const QString& dir) {
    drawBrowserProfiles(dir, QSize(1400, 880), QStringLiteral("opening"), false);
}

namespace {

void drawBrowserProfiles(const QString& dir, QSize size, const QString& stem, bool folderChooser) {
    QApplication::setWindowIcon(ApplicationIcon::icon());
    DesktopJourney j;
    const QString chromium = DesktopTest::systemEntry(j.world.home, "chromium.desktop",
                                                      {"Name=Chromium", "Exec=/usr/bin/chromium %U"});
    DesktopTest::installPackage(j.world.home, "chromium", 250'000, {chromium});
    for (const char* place : {".cache/chromium/Default/Cache/Cache_Data/data_0", ".cache/chromium/Profile 1/Cache/data_0",
                              ".config/chromium/Default/GPUCache/data_1", ".config/chromium/Profile 1/Code Cache/js/data_2",
                              ".cache/mozilla/firefox/ozwk3x1a.default-esr/startupCache/scriptCache",
                              ".cache/mozilla/firefox/ozwk3x1a.default-esr/cache2/entries/A1",
                              ".var/app/org.mozilla.firefox/cache/mozilla/firefox/q8d2mz0v.default-release/cache2/entries/B2",
                              ".cache/chromium/Work/Code Cache/js/data_3", ".cache/chromium/Default/Code Cache/js/data_4"}) {
        DesktopTest::fillAt(j.world.home.path(QString::fromLatin1(place)), 1000);
    }
    j.ShownWindow::show(size);
    Camera camera{j, dir};
    // Qt's own words (the folder chooser's) follow the window's language, as the application has them.
    QtTranslations qtWords(AppSettings::shared());
    const struct {
        const char* language;
        const char* appearance;
    } looks[] = {{"en", "obsidian"}, {"en", "dawn"}, {"zh-Hans", "dawn"}, {"zh-Hant", "obsidian"}, {"ja", "obsidian"}};
    for (const auto& look : looks) {
        camera.setLook(QString::fromLatin1(look.appearance), QString::fromLatin1(look.language));
        const QString suffix = lookSuffix(look.appearance, look.language);
        j.open(Workspace::oneClickSafe);
        std::optional<SafeCacheRuleCard> browsers;
        for (const SafeCacheRuleCard& card : j.scanner().ruleCards()) {
            for (const CacheSubItem& item : card.subItems) {
                if (item.name.contains(QStringLiteral("ozwk3x1a"))) browsers = card;
            }
        }
        need(browsers.has_value(), QStringLiteral("no card offers the Firefox profile's caches"));
        j.window->setState(&MainViewState::inspectedItem, std::optional(InspectedItem{*browsers}));
        camera.shoot(stem + QStringLiteral("-safe-") + suffix);
        // Further down the same inspector: the Firefox profiles' rows.
        QCoreApplication::processEvents();
        for (QScrollArea* area : j.window->findChild<InspectorPanel*>()->findChildren<QScrollArea*>()) {
            area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        }
        camera.shoot(stem + QStringLiteral("-safe-firefox-") + suffix);
        j.open(Workspace::appSlimming);
        for (const InstalledAppItem& app : j.scanner().installedApps()) {
            if (app.name == QLatin1String("Chromium")) {
                j.window->setState(&MainViewState::inspectedItem, std::optional(InspectedItem{app}));
            }
        }
        camera.shoot(stem + QStringLiteral("-apps-") + suffix);
    }
    if (!folderChooser) return;

    // The folder chooser, as the explorer's Choose Folder button opens it, in a Chinese window.
    camera.setLook(QStringLiteral("dawn"), QStringLiteral("zh-Hans"));
    QFileDialog chooser(j.window.get());
    chooser.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::ReadOnly | QFileDialog::DontUseNativeDialog);
    chooser.setFileMode(QFileDialog::Directory);
    chooser.setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    chooser.setDirectory(j.world.home.home());
    chooser.setLabelText(QFileDialog::Accept, MaintenanceCommands::inspectFolderButton());
    chooser.resize(820, 520);
    chooser.show();
    need(spinUntil([&] { return chooser.isVisible(); }), QStringLiteral("the folder chooser never showed"));
    QCoreApplication::processEvents();
    save(chooser.grab().toImage(), dir, QStringLiteral("folder-dialog-dawn-zh-Hans"));
    chooser.hide();
}

}  // namespace

}  // namespace WindowGallery
