#include "explorer/model/MacRerudOzadServices.h"

#include "explorer/engine/LaunchAgents.h"
#include "explorer/engine/ShellMaintenance.h"
#include "explorer/model/MaintenanceCommands.h"
#include "platform/RealHome.h"

MacRerudOzadServices MacRerudOzadServices::platform() {
    MacRerudOzadServices services;
    services.realHome = [] { return QUrl::fromLocalFile(RealHome::path()); };
    services.inspectDirectory = [](const QUrl& dir, int maxEntries) {
        return MacRerudOzadEngine::inspectDirectory(dir, maxEntries);
    };
    services.scanLaunchAgents = [](const QUrl& home) { return MacRerudOzadEngine::scanLaunchAgents(home); };
    services.runShellMaintenance = [](const QString& executable, const QStringList& arguments, const QString& title) {
        return MacRerudOzadEngine::runShellMaintenance(executable, arguments, title);
    };
    services.dockerCandidates = MaintenanceCommands::defaultDockerCandidates();
    services.isExecutableFile = &MaintenanceCommands::isExecutableFile;
    services.chooseFolder = &FolderChoosers::chooseWithDialog;
    return services;
}
