// Workspaces and the inspector on small homes and sample lists, for a look by eye at one view at a time:
// the cache and large-file workspaces, the developer and app workspaces, the inspector for each kind of
// item, and both explorer tabs.
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>

#include "DevAndAppSamples.h"
#include "ShownWindow.h"
#include "WindowShots.h"
#include "window/MainDesktopShell.h"
#include "workspaces/explorer/ExplorerWorkspaceView.h"

namespace WindowGallery {

namespace {

using namespace ScannerTest;
using namespace WindowTest;

constexpr qint64 MiB = 1'048'576;

// A shown window on a scanned fixture home with two caches and three large files.
struct CachesAndFilms : ShownWindow {
    CachesAndFilms() {
        world.home.writeFile("Library/Caches/Google/Chrome/Default/Cache/data_1", 2 * MiB, 'c');
        world.home.writeFile("Library/Caches/com.spotify.client/Data/blob", 3 * MiB, 's');
        world.home.writeFile("Movies/holiday.mov", 26 * MiB, 'm');
        world.home.writeFile("Downloads/setup.iso", 30 * MiB, 'i');
        world.home.writeFile("Documents/model.gguf", 28 * MiB, 'g');
        show(QSize(1400, 880));
    }
};

void shootWindow(QWidget& window, const QString& dir, const QString& name) {
    // A label that wraps asks for its height once it knows its width: a second turn lays that out.
    for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
    save(window.grab().toImage(), dir, name);
}

// Dark in English, light in Japanese.
void setLook(const char* appearance) {
    const bool dawn = QString::fromLatin1(appearance) == QLatin1String("dawn");
    AppSettings::shared().setAppearanceRaw(QString::fromLatin1(appearance));
    AppSettings::shared().setLanguageRaw(dawn ? QStringLiteral("ja") : QStringLiteral("en"));
}

}  // namespace

// The cache and large-file workspaces under a cleaning banner, dark in English and light in Japanese.
void drawCacheAndMediaWorkspaces(const QString& dir) {
    CachesAndFilms w;
    ScannerTestAccess(w.scanner()).setLastPurgeBanner(QStringLiteral("Cleaned 2 items, freed 5.24 MB"));
    for (const char* appearance : {"obsidian", "dawn"}) {
        setLook(appearance);
        w.window->setState(&MainViewState::selectedWorkspace, Workspace::oneClickSafe);
        shootWindow(*w.window, dir, QStringLiteral("workspace-safe-") + QString::fromLatin1(appearance));
        w.window->setState(&MainViewState::selectedWorkspace, Workspace::largeMedia);
        shootWindow(*w.window, dir, QStringLiteral("workspace-media-") + QString::fromLatin1(appearance));
    }
}

// The developer workspace (both sub-tabs) and the app workspace on sample lists (one application running),
// in both appearances, in English and in Simplified Chinese; and the app workspace with no application.
void drawDeveloperAndAppWorkspaces(const QString& dir) {
    SampleWindow w;
    // One application runs: its row says so and cannot be ticked.
    QList<InstalledAppItem> apps = w.scanner()->installedApps();
    need(!apps.isEmpty(), QStringLiteral("the sample applications are missing"));
    apps[0].runningApp = apps[0].name;
    apps[0].isSelected = false;
    ScannerTestAccess(*w.scanner()).setInstalledApps(apps);
    // An idle virtual environment with no manifest beside it: left unticked, and its row says why.
    ProjectBloatItem venv = sampleBloat(w.world.home, QStringLiteral("scratch-notebook"), QStringLiteral(".venv"),
                                        412'000'000, 40, QString());
    venv.rebuildCommand.clear();
    venv.isSelected = false;
    QList<ProjectBloatItem> bloats = w.scanner()->projectBloats();
    bloats.append(venv);
    ScannerTestAccess(*w.scanner()).setProjectBloats(bloats);
    for (const char* appearance : {"obsidian", "dawn"}) {
        for (const char* language : {"en", "zh-Hans", "ja"}) {
            AppSettings::shared().setAppearanceRaw(QString::fromLatin1(appearance));
            AppSettings::shared().setLanguageRaw(QString::fromLatin1(language));
            const QString suffix = QString::fromLatin1(appearance) + QLatin1Char('-') + QString::fromLatin1(language);
            w.show(Workspace::devAndDuplicates);
            w.window->setState(&MainViewState::devSubTab, 0);
            need(w.scanner()->projectBloats().size() > 1, QStringLiteral("the sample build folders are missing"));
            w.window->setState(&MainViewState::inspectedItem,
                               std::optional<InspectedItem>(InspectedItem{w.scanner()->projectBloats()[1]}));
            shootWindow(*w.window, dir, QStringLiteral("workspace-dev-build-") + suffix);
            w.window->setState(&MainViewState::inspectedItem, std::optional<InspectedItem>(InspectedItem{venv}));
            shootWindow(*w.window, dir, QStringLiteral("workspace-dev-venv-") + suffix);
            w.window->setState(&MainViewState::devSubTab, 1);
            shootWindow(*w.window, dir, QStringLiteral("workspace-dev-clones-") + suffix);
            w.show(Workspace::appSlimming);
            shootWindow(*w.window, dir, QStringLiteral("workspace-apps-") + suffix);
        }
    }
    ScannerTestAccess(*w.scanner()).setInstalledApps({});
    shootWindow(*w.window, dir, QStringLiteral("workspace-apps-empty"));
    AppSettings::shared().setLanguageRaw(QStringLiteral("system"));
    AppSettings::shared().setAppearanceRaw(QStringLiteral("obsidian"));
}

// The inspector for a large file (with its thumbnail), a duplicate group, a rule card and nothing, dark
// in English and light in Japanese.
void drawInspector(const QString& dir) {
    CachesAndFilms w;
    w.world.home.mkdir("Pictures");
    QImage picture(900, 600, QImage::Format_RGB32);
    {
        QPainter painter(&picture);
        QLinearGradient sky(0, 0, 900, 600);
        sky.setColorAt(0, QColor(40, 90, 160));
        sky.setColorAt(1, QColor(240, 170, 90));
        painter.fillRect(picture.rect(), sky);
        painter.setBrush(QColor(255, 240, 200));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPoint(620, 220), 90, 90);
    }
    const QString photo = w.world.home.path("Pictures/sunset-over-the-bay.png");
    need(picture.save(photo, "PNG"), QStringLiteral("cannot write the sample picture"));
    LargeFileItem file;
    file.id = photo;
    file.url = QUrl::fromLocalFile(photo);
    file.name = QStringLiteral("sunset-over-the-bay.png");
    file.verificationBadge = QStringLiteral("Verified: user media");
    file.verificationReason = QStringLiteral("Not touched in 200 days; not inside an app or system folder.");
    file.isSelected = true;
    file.isCloneCandidate = true;

    DuplicateFileGroup group;
    group.id = QStringLiteral("dup-0a1b2c3d4e");
    group.title = QStringLiteral("sunset-over-the-bay.png");
    for (const char* relative : {"Pictures/sunset-over-the-bay.png", "Downloads/sunset-over-the-bay.png",
                                 "Desktop/Old Photos/sunset-over-the-bay.png"}) {
        DuplicateFileMember member;
        member.id = w.world.home.path(QString::fromUtf8(relative));
        member.url = QUrl::fromLocalFile(member.id);
        member.sizeBytes = QFileInfo(photo).size();
        member.isLockedOriginal = group.members.isEmpty();
        member.isSelectedForDelete = !member.isLockedOriginal;
        group.members << member;
    }
    ScannerTestAccess(w.scanner()).setDuplicateGroups({group});
    w.window->setState(&MainViewState::selectedWorkspace, Workspace::largeMedia);

    const auto shoot = [&](const QString& name) {
        need(spinUntil([&] { return w.window->state().thumbnails.contains(photo); }),
             name + QStringLiteral(": the picture's thumbnail was never drawn"));
        shootWindow(*w.window, dir, name);
    };
    for (const char* appearance : {"obsidian", "dawn"}) {
        setLook(appearance);
        w.window->setState(&MainViewState::inspectedItem, std::optional(InspectedItem{file}));
        shoot(QStringLiteral("inspector-file-") + QString::fromLatin1(appearance));
        w.window->setState(&MainViewState::inspectedItem, std::optional(InspectedItem{group}));
        shoot(QStringLiteral("inspector-duplicates-") + QString::fromLatin1(appearance));
        w.window->selectDefaultInspectedItem(Workspace::oneClickSafe);
        shoot(QStringLiteral("inspector-card-") + QString::fromLatin1(appearance));
        w.window->setState(&MainViewState::inspectedItem, std::optional<InspectedItem>());
        shoot(QStringLiteral("inspector-empty-") + QString::fromLatin1(appearance));
    }
}

// Both explorer tabs, with a launch agent, an autostart entry and two user units (one whose name reads as
// an option, listed without a Trash button), dark in English and light in Japanese and Simplified Chinese.
void drawExplorerTabs(const QString& dir) {
    ShownWindow w;
    w.world.home.writeFile("Projects/app/build.bin", 3 * MiB, 'b');
    w.world.home.writeFile("Projects/app/notes.bin", 1 * MiB, 'n');
    w.world.home.writeFile("junk.bin", 2 * MiB, 'j');
    w.show(QSize(1400, 880));
    w.window->setState(&MainViewState::selectedWorkspace, Workspace::explorer);
    w.window->selectDefaultInspectedItem(Workspace::explorer);
    const QByteArray plist =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>Label</key>"
        "<string>com.example.cloud-sync</string><key>ProgramArguments</key><array>"
        "<string>/opt/example/bin/cloud-sync-agent</string></array></dict></plist>\n";
    w.world.home.writeFile("Library/LaunchAgents/com.example.cloud-sync.plist", plist);
    w.world.home.writeFile("Downloads/installer.iso", 40 * MiB, 'i');
    w.world.home.writeFile(".config/autostart/notes.desktop",
                           QByteArray("[Desktop Entry]\nType=Application\nName=Notes Sync\nExec=/usr/bin/notes-sync\n"));
    w.world.home.writeFile(".config/systemd/user/backup.service", QByteArray("[Service]\nExecStart=/usr/bin/restic\n"));
    w.world.home.writeFile(".config/systemd/user/--global.service", QByteArray("[Service]\nExecStart=/usr/bin/true\n"));
    ExplorerModel* model = w.window->explorer();
    need(model != nullptr, QStringLiteral("the window has no explorer"));
    model->browseFolder(QUrl::fromLocalFile(w.world.home.home()));
    model->refreshLaunchAgents();
    need(spinUntil([&] { return !model->isScanningFolder() && !model->nodes().isEmpty(); }),
         QStringLiteral("the explorer never listed the home"));
    need(spinUntil([&] { return !model->isRunningMaintenance() && !model->launchAgents().isEmpty(); }),
         QStringLiteral("the power tools never listed the startup entries"));
    auto* view = qobject_cast<ExplorerWorkspaceView*>(w.window->shell()->workspaceView(Workspace::explorer));
    need(view != nullptr, QStringLiteral("the window has no explorer workspace"));
    const auto shoot = [&](const QString& name) {
        spinFor(50);
        save(w.window->grab().toImage(), dir, name);
    };
    const struct {
        const char* appearance;
        const char* language;
    } looks[] = {{"obsidian", "en"}, {"dawn", "ja"}, {"dawn", "zh-Hans"}};
    for (const auto& look : looks) {
        AppSettings::shared().setAppearanceRaw(QString::fromLatin1(look.appearance));
        AppSettings::shared().setLanguageRaw(QString::fromLatin1(look.language));
        const QString suffix = QString::fromLatin1(look.appearance) + QLatin1Char('-') + QString::fromLatin1(look.language);
        // The simulator clean-up needs another desktop: the banner says so, in the language of the click,
        // and nothing is run.
        model->runSimctlPrune();
        need(spinUntil([&] { return !model->isRunningMaintenance(); }),
             QStringLiteral("the simulator clean-up never answered"));
        view->setSubTab(0);
        shoot(QStringLiteral("workspace-explorer-") + suffix);
        view->setSubTab(1);
        shoot(QStringLiteral("workspace-tools-") + suffix);
    }
}

}  // namespace WindowGallery
