#include "window/MainViewEnvironment.h"

#include "core/access/SandboxAccessManager.h"
#include "explorer/model/ExplorerModel.h"
#include "scanner/StorageScanner.h"

MainViewEnvironment MainViewEnvironment::current() {
    MainViewEnvironment environment;
    environment.makeScanner = [] { return std::make_unique<StorageScanner>(); };
    environment.accessManager = [] { return &SandboxAccessManager::shared(); };
    environment.makeExplorer = [] { return std::make_unique<ExplorerModel>(); };
    environment.makePlayer = makeQtInlineMediaPlayer;
    environment.scanWhileBuilding = true;
    return environment;
}
