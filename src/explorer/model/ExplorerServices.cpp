#include "explorer/model/ExplorerServices.h"

#include "core/guard/RunningAppGuard.h"
#include "explorer/engine/LaunchAgents.h"
#include "explorer/engine/StartupEntries.h"
#include "explorer/engine/ShellMaintenance.h"
#include "explorer/model/MaintenanceCommands.h"
#include "platform/RealHome.h"
#include "platform/dirs/XdgHomes.h"
#include "platform_ui/access/DialogFolderPicker.h"

ExplorerServices ExplorerServices::platform() {
    ExplorerServices services;
    services.realHome = [] { return QUrl::fromLocalFile(RealHome::path()); };
    // The desktop's folders of the real home, as the one resolver placed them.
    const XdgHomes& xdgHomes = XdgHomes::ofRealHome();
    services.inspectDirectory = [](const QUrl& dir, int maxEntries) {
        return ExplorerEngine::inspectDirectory(dir, maxEntries);
    };
    services.scanLaunchAgents = [xdgHomes](const QUrl& home) {
        const RunningAppGuard::RunningAppsSnapshot running = RunningAppGuard::captureSnapshot();
        return ExplorerEngine::scanLaunchAgents(home, running.bundleIDs) +
               StartupEntries::scan(xdgHomes.forHome(home.toLocalFile()).configHome, running.appNamesLower,
                                    StartupEntries::cgroupUnitActivity());
    };
    services.runShellMaintenance = [](const QString& executable, const QStringList& arguments,
                                     const LanguageTexts& title, int deadlineMs) {
        return ExplorerEngine::runShellMaintenance(executable, arguments, title, deadlineMs);
    };
    services.dockerCandidates = MaintenanceCommands::defaultDockerCandidates();
    services.isExecutableFile = &MaintenanceCommands::isExecutableFile;
    services.chooseFolder = dialogFolderPicker();
    return services;
}
