#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QTest>

#include "EventLoopWait.h"
#include "HomeFixture.h"
#include "WindowWorld.h"
#include "core/models/Models.h"
#include "window/MainDesktopShell.h"
#include "workspaces/apps/AppSlimmingWorkspace.h"
#include "workspaces/dev/DevAndDuplicatesWorkspace.h"
#include "ScannerTestAccess.h"

// Build folders, duplicate groups and applications placed in a fixture home, for the developer and
// app workspace views (the lists are handed to the scanner as a scan would publish them).
namespace WindowTest {

inline ProjectBloatItem sampleBloat(const HomeFixture& home, const QString& project, const QString& type,
                                    qint64 size, qint64 days, const QString& command) {
    const QString relative = QStringLiteral("Developer/") + project + QLatin1Char('/') + type;
    const QString path = home.path(relative);
    return ProjectBloatItem(path, project, type, QUrl::fromLocalFile(path), QStringLiteral("~/") + relative, size, days,
                            command, {}, {}, days >= 14);
}

// One group of identical files; the scanner's keep policy decides the kept copy.
inline DuplicateFileGroup sampleGroup(const HomeFixture& home, const QString& id, const QString& title,
                                      qint64 each, const QStringList& relativePaths) {
    DuplicateFileGroup group;
    group.id = id;
    group.title = title;
    group.hashSummary = QStringLiteral("SHA-256");
    group.eachSizeBytes = each;
    for (int i = 0; i < relativePaths.size(); ++i) {
        DuplicateFileMember member;
        member.id = home.path(relativePaths[i]);
        member.url = QUrl::fromLocalFile(member.id);
        member.name = title;
        member.folderName = relativePaths[i].section(QLatin1Char('/'), -2, -2);
        member.sizeBytes = each;
        member.modifiedDate = Date::fromUnixSeconds(1'700'000'000 + 86'400.0 * i);
        member.isLockedOriginal = i == 0;
        member.isSelectedForDelete = i > 0;
        group.members << member;
    }
    return group;
}

inline InstalledAppItem sampleApp(const HomeFixture& home, const QString& name, const QString& bundleId,
                                  qint64 appBytes, qint64 orphanBytes, bool uninstalled = false) {
    InstalledAppItem app;
    app.id = uninstalled ? QStringLiteral("orphan-") + bundleId : home.path(QStringLiteral("Applications/") + name);
    app.appURL = QUrl::fromLocalFile(home.path(QStringLiteral("Applications/") + name));
    app.name = name;
    app.bundleId = bundleId;
    app.appSizeBytes = appBytes;
    app.orphanSizeBytes = orphanBytes;
    app.isUninstalledOrphan = uninstalled;
    return app;
}

inline QList<ProjectBloatItem> sampleBloats(const HomeFixture& home) {
    return {sampleBloat(home, QStringLiteral("storefront-web"), QStringLiteral("node_modules"), 812'400'000, 46,
                        QStringLiteral("npm install")),
            sampleBloat(home, QStringLiteral("telemetry-rs"), QStringLiteral("target"), 2'140'000'000, 21,
                        QStringLiteral("cargo build")),
            sampleBloat(home, QStringLiteral("kestrel-notes"), QStringLiteral(".venv"), 318'600'000, 3,
                        QStringLiteral("pip install -r requirements.txt"))};
}

// Two groups; in each the copy in Downloads has the shortest path.
inline QList<DuplicateFileGroup> sampleGroups(const HomeFixture& home) {
    return {sampleGroup(home, QStringLiteral("dup-0a1b2c3d4e"), QStringLiteral("holiday-reel.mp4"), 96'000'000,
                        {QStringLiteral("Movies/Family/2024/holiday-reel.mp4"),
                         QStringLiteral("Downloads/holiday-reel.mp4"),
                         QStringLiteral("Desktop/Exports/old/holiday-reel.mp4")}),
            sampleGroup(home, QStringLiteral("dup-5f6a7b8c9d"), QStringLiteral("design-brief.pdf"), 4'800'000,
                        {QStringLiteral("Documents/Work/Design/design-brief.pdf"),
                         QStringLiteral("Downloads/design-brief.pdf")})};
}

inline QList<InstalledAppItem> sampleApps(const HomeFixture& home) {
    return {sampleApp(home, QStringLiteral("Sketchbook"), QStringLiteral("org.example.sketchbook"), 1'240'000'000,
                      386'000'000),
            sampleApp(home, QStringLiteral("Terminal Deluxe"), QStringLiteral("com.example.terminal"), 212'000'000, 0),
            sampleApp(home, QStringLiteral("Old Player"), QStringLiteral("net.example.oldplayer"), 0, 94'500'000,
                      true)};
}

// A shown window on an empty fixture home whose scanner then publishes sample build folders,
// duplicate groups and applications.
struct SampleWindow {
    WindowWorld world;
    std::unique_ptr<MainView> window;

    explicit SampleWindow(const std::function<void(SandboxAccessEnvironment&)>& adjust = {}) : world(adjust) {
        window = std::make_unique<MainView>(world.environment());
        window->resize(1400, 880);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        EXPECT_TRUE(spinUntil([&] { return scanner() && !scanner()->isScanning(); }, 120000));
        ScannerTestAccess(*scanner()).setProjectBloats(sampleBloats(world.home));
        ScannerTestAccess(*scanner()).setDuplicateGroups(sampleGroups(world.home));
        scanner()->applyDuplicateKeepPolicy(DupKeepPolicy::preferNonDownloads);
        ScannerTestAccess(*scanner()).setInstalledApps(sampleApps(world.home));
        QCoreApplication::processEvents();
    }
    StorageScanner* scanner() const { return window->scanner(); }
    DevAndDuplicatesWorkspace* dev() const {
        return qobject_cast<DevAndDuplicatesWorkspace*>(
            window->shell()->workspaceView(Workspace::devAndDuplicates));
    }
    AppSlimmingWorkspace* apps() const {
        return qobject_cast<AppSlimmingWorkspace*>(window->shell()->workspaceView(Workspace::appSlimming));
    }
    void show(Workspace workspace) {
        window->setState(&MainViewState::selectedWorkspace, workspace);
        QCoreApplication::processEvents();
    }
};

}  // namespace WindowTest
