// The screenshot gallery (scripts/screenshots.sh): with KESTRALE_SHOT_DIR set, saves the whole window
// on the journey home — every workspace, the inspector for a large file and a duplicate group, the
// clean question and the restore popover — dark and light in English, and every workspace once in each
// other language; then the lines about unreadable folders. Skipped otherwise.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>

#include "DesktopJourney.h"
#include "workspaces/explorer/PowerToolboxBody.h"
#include "appearance/ApplicationIcon.h"
#include "core/icons/AppIconCache.h"
#include "explorer/model/ExplorerModel.h"
#include "JourneyWindow.h"
#include "UnreadableCounts.h"

namespace {

using namespace ScannerTest;
using namespace WindowTest;

// The window with whatever floats over it (a question, a popover) painted where it stands.
QImage composed(QWidget& window) {
    QCoreApplication::processEvents();
    QImage image = window.grab().toImage();
    QPainter painter(&image);
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top == &window || !top->isVisible() || top->window() != top) continue;
        const QPoint at = top->mapToGlobal(QPoint()) - window.mapToGlobal(QPoint());
        const bool inside = QRect(QPoint(), window.size()).intersects(QRect(at, top->size()));
        if (qobject_cast<QMessageBox*>(top)) {
            // A window-modal question stands in the middle of its window.
            painter.drawPixmap((window.width() - top->width()) / 2, (window.height() - top->height()) / 3, top->grab());
        } else if (inside) {
            painter.drawPixmap(at, top->grab());
        }
    }
    return image;
}

struct Gallery {
    Journey& j;
    QString dir;

    // Shot once the icons asked for are drawn and the explorer has measured its folder, so a busy
    // machine takes the same pictures as a quiet one.
    void shoot(const QString& name) {
        QCoreApplication::processEvents();  // the pending paint asks for the icons it shows
        spinUntil([&] {
            ExplorerModel* explorer = j.window->explorer();
            return !AppIconCache::shared().isDrawing() && (!explorer || !explorer->isScanningFolder());
        });
        composed(*j.window).save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    void setLook(const QString& appearance, const QString& language) {
        AppSettings::shared().setAppearanceRaw(appearance);
        if (AppSettings::shared().languageRaw() != language) {
            // As the language chooser does: the new language, then a scan whose rows are written in it.
            AppSettings::shared().setLanguageRaw(language);
            j.scanner().restartScanForLanguageSwitch();
        }
        ASSERT_TRUE(j.waitIdle());
    }

    // Every workspace, each with its first item inspected (a duplicate group on the clones tab).
    void workspaces(const QString& suffix) {
        j.open(Workspace::oneClickSafe);
        shoot(QStringLiteral("safe-") + suffix);
        j.open(Workspace::devAndDuplicates);
        j.workspace<DevAndDuplicatesWorkspace>(Workspace::devAndDuplicates)->clonesPill()->click();
        j.window->setState(&MainViewState::inspectedItem,
                           std::optional(InspectedItem{j.scanner().duplicateGroups().first()}));
        shoot(QStringLiteral("duplicates-") + suffix);
        j.open(Workspace::largeMedia);
        shoot(QStringLiteral("media-") + suffix);
        j.open(Workspace::appSlimming);
        shoot(QStringLiteral("apps-") + suffix);
        j.open(Workspace::explorer);
        spinUntil([&] {
            return j.window->explorer() && !j.window->explorer()->isScanningFolder() &&
                   !j.window->explorer()->nodes().isEmpty();
        });
        shoot(QStringLiteral("explorer-") + suffix);
    }
};

}  // namespace

TEST(Gallery, SavesTheWholeWindow) {
    const QString dir = qEnvironmentVariable("KESTRALE_SHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "KESTRALE_SHOT_DIR not set";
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
    Gallery g{j, dir};

    for (const char* appearance : {"obsidian", "dawn"}) {
        const QString look = QString::fromLatin1(appearance);
        g.setLook(look, QStringLiteral("en"));
        g.workspaces(look + QStringLiteral("-en"));
        // The question before a clean of the large files.
        j.open(Workspace::largeMedia);
        j.scanner().setAllLargeFiles(true, LargeFileCategory::all);
        j.hero().primaryButton()->click();
        g.shoot(QStringLiteral("confirm-") + look + QStringLiteral("-en"));
        j.answer(false);
        j.scanner().setAllLargeFiles(false, LargeFileCategory::all);
    }
    const struct {
        const char* language;
        const char* appearance;
    } others[] = {{"zh-Hans", "obsidian"}, {"zh-Hant", "dawn"}, {"ja", "obsidian"}};
    for (const auto& other : others) {
        g.setLook(QString::fromLatin1(other.appearance), QString::fromLatin1(other.language));
        g.workspaces(QString::fromLatin1(other.appearance) + QLatin1Char('-') + QString::fromLatin1(other.language));
    }

    // The restore popover after a clean of the caches.
    g.setLook(QStringLiteral("obsidian"), QStringLiteral("en"));
    j.open(Workspace::oneClickSafe);
    j.hero().primaryButton()->click();
    ASSERT_TRUE(j.waitIdle());
    for (const char* appearance : {"obsidian", "dawn"}) {
        g.setLook(QString::fromLatin1(appearance), QStringLiteral("en"));
        auto* history = j.header().findChild<PieceCapsuleButton*>(QStringLiteral("restoreHistoryButton"));
        if (!j.header().restorePopover()) history->click();
        // The offscreen screen is smaller than the window: stand the popover under its button as on a desktop.
        if (RestoreHistoryPopover* popover = j.header().restorePopover()) popover->placeBelow(history);
        g.shoot(QStringLiteral("restore-") + QString::fromLatin1(appearance) + QStringLiteral("-en"));
        if (j.header().restorePopover()) j.header().restorePopover()->hide();
    }
}

// The app workspace on a Linux desktop home, with a system application in the inspector (full-removal
// mode, so its lock shows), and the power tools with the home's startup entries, in both appearances
// and a Chinese and a Japanese window.
TEST(Gallery, SavesTheLinuxDesktopApps) {
    const QString dir = qEnvironmentVariable("KESTRALE_SHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "KESTRALE_SHOT_DIR not set";
    DesktopJourney j;
    // Chromium, whose disk and GPU caches the browser card offers: its row and inspector show them there.
    const QString chromium = DesktopTest::systemEntry(j.world.home, "chromium.desktop",
                                                      {"Name=Chromium", "Exec=/usr/bin/chromium %U"});
    DesktopTest::installPackage(j.world.home, "chromium", 250'000, {chromium});
    DesktopTest::fillAt(j.world.home.path(".cache/chromium/Default/Cache/Cache_Data/data_0"), 1200);
    DesktopTest::fillAt(j.world.home.path(".config/chromium/Default/GPUCache/data_1"), 1000);
    DesktopTest::fillAt(j.world.home.path(".config/chromium/Default/Preferences"), 100);
    j.show();
    Gallery g{j, dir};
    const struct {
        const char* language;
        const char* appearance;
    } looks[] = {{"en", "obsidian"}, {"en", "dawn"}, {"zh-Hans", "dawn"}, {"ja", "obsidian"}, {"ja", "dawn"}};
    for (const auto& look : looks) {
        g.setLook(QString::fromLatin1(look.appearance), QString::fromLatin1(look.language));
        j.open(Workspace::appSlimming);
        j.window->setState(&MainViewState::appSlimmingOnlyCache, false);
        for (const InstalledAppItem& app : j.scanner().installedApps()) {
            if (app.name == QLatin1String("Chromium")) {
                j.window->setState(&MainViewState::inspectedItem, std::optional(InspectedItem{app}));
            }
        }
        const QString suffix = QString::fromLatin1(look.appearance) + QLatin1Char('-') + QString::fromLatin1(look.language);
        g.shoot(QStringLiteral("apps-linux-") + suffix);
        j.window->setState(&MainViewState::appSlimmingOnlyCache, true);
        // The power tools with the autostart entry and the user unit.
        j.open(Workspace::explorer);
        auto* view = j.workspace<ExplorerWorkspaceView>(Workspace::explorer);
        view->setSubTab(1);
        spinUntil([&] { return view->toolbox()->agentRows().size() == 2; });
        g.shoot(QStringLiteral("startup-linux-") + suffix);
        view->setSubTab(0);
    }
}

// The lines under results that missed unreadable folders: the hero and the volume card over the cache
// list, and the explorer's header, in both appearances and a Japanese window.
TEST(Gallery, SavesTheLinesAboutUnreadableFolders) {
    const QString dir = qEnvironmentVariable("KESTRALE_SHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "KESTRALE_SHOT_DIR not set";
    Journey j;
    UnreadableCounts counts;
    counts.set(3, 1, 12);
    counts.applyTo(j.world);
    j.show();
    Gallery g{j, dir};
    const struct {
        const char* language;
        const char* appearance;
    } looks[] = {{"en", "obsidian"}, {"en", "dawn"}, {"ja", "obsidian"}, {"ja", "dawn"}};
    for (const auto& look : looks) {
        g.setLook(QString::fromLatin1(look.appearance), QString::fromLatin1(look.language));
        const QString suffix = QString::fromLatin1(look.appearance) + QLatin1Char('-') + QString::fromLatin1(look.language);
        j.open(Workspace::oneClickSafe);
        g.shoot(QStringLiteral("unreadable-safe-") + suffix);
        j.open(Workspace::explorer);
        spinUntil([&] {
            return j.window->explorer() && !j.window->explorer()->isScanningFolder() &&
                   !j.window->explorer()->nodes().isEmpty();
        });
        g.shoot(QStringLiteral("unreadable-explorer-") + suffix);
    }
}
