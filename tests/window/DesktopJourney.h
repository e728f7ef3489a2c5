#pragma once

// A shown window on a Linux desktop home: a Debian package with web-engine caches and settings, a
// Flatpak for the user with its cache and data, a Flatpak for the system, and the folder a removed
// Flatpak left behind, beside the journey home's own items.
#include <QCoreApplication>
#include <QScrollArea>
#include <QtConcurrent>

#include "explorer/engine/StartupEntries.h"

#include "DesktopHomeFixture.h"
#include "JourneyWindow.h"
#include "PaintedRows.h"

namespace WindowTest {

struct DesktopJourney : Journey {
    QString codeCache, codeGpuCache, codeSettings, notesCache, notesData, paintEntry, chatAutostart, syncUnit, syncLink;
    // Whether the user units run, as the startup list reads it (none: it cannot be read).
    std::optional<bool> unitsActive;
    // The commands the power tools ran (none reaches this machine's systemd).
    QList<QStringList> commandsRun;

    DesktopJourney() {
        HomeFixture& h = world.home;
        const QString code = DesktopTest::systemEntry(h, "code.desktop",
                                                      {"Name=Visual Studio Code", "Exec=/usr/share/code/code %F"});
        DesktopTest::installPackage(h, "code", 400'000, {code});
        codeCache = DesktopTest::fillAt(h.path(".config/Code/Cache/data_0"), 300);
        codeGpuCache = DesktopTest::fillAt(h.path(".config/Code/GPUCache/data_1"), 100);
        codeSettings = DesktopTest::fillAt(h.path(".config/Code/User/settings.json"), 100);
        DesktopTest::installFlatpak(h, true, "org.example.Notes", "Notes", 2000);
        notesCache = DesktopTest::fillAt(h.path(".var/app/org.example.Notes/cache/a"), 100);
        notesData = DesktopTest::fillAt(h.path(".var/app/org.example.Notes/data/notes.db"), 100);
        paintEntry = DesktopTest::installFlatpak(h, false, "org.example.Paint", "Paint", 1500);
        DesktopTest::fillAt(h.path(".var/app/org.gone.Sketch/config/a"), 200);
        // The user's startup entries: an autostart entry and an enabled user unit.
        chatAutostart = h.writeFile(".config/autostart/chat.desktop",
                                    QByteArray("[Desktop Entry]\nType=Application\nName=Chat\nExec=/usr/bin/chat\n"));
        syncUnit = h.writeFile(".config/systemd/user/sync.service", QByteArray("[Service]\nExecStart=/usr/bin/rsync -a\n"));
        QDir().mkpath(h.path(".config/systemd/user/default.target.wants"));
        syncLink = h.path(".config/systemd/user/default.target.wants/sync.service");
        QFile::link(syncUnit, syncLink);
        world.adjustExplorer = [this, config = h.path(".config")](ExplorerServices& services) {
            services.scanLaunchAgents = [this, config](const QUrl&) {
                return StartupEntries::scan(config, {}, [active = unitsActive](const QString&) { return active; });
            };
            services.isExecutableFile = [](const QString& path) { return path == QLatin1String("/usr/bin/systemctl"); };
            services.runShellMaintenance = [this](const QString& executable, const QStringList& arguments,
                                                  const LanguageTexts& title, int) {
                commandsRun << (QStringList{executable} + arguments);
                return QtFuture::makeReadyFuture(MaintenanceResult{title, QStringLiteral("Completed successfully"), true});
            };
        };
        world.adjustScanner = [roots = DesktopTest::rootsFor(h)](StorageScannerEnvironment& environment) {
            environment.applicationRoots.desktop = roots;
            environment.phases = ScanPhases::standard(environment.applicationRoots);
        };
    }

    AppSlimmingWorkspace* apps() const { return workspace<AppSlimmingWorkspace>(Workspace::appSlimming); }

    PaintedRow row(const QString& name) const { return paintedRowNamed(apps()->rowList(), name); }
};

}  // namespace WindowTest
