#include "window/MacMainViewEnvironment.h"

#include "core/access/SandboxAccessManager.h"
#include "explorer/model/MacRerudOzadModel.h"
#include "scanner/MacStorageScanner.h"

MacMainViewEnvironment MacMainViewEnvironment::current() {
    MacMainViewEnvironment environment;
    environment.makeScanner = [] { return std::make_unique<MacStorageScanner>(); };
    environment.accessManager = [] { return &SandboxAccessManager::shared(); };
    environment.makeExplorer = [] { return std::make_unique<MacRerudOzadModel>(); };
    environment.makePlayer = makeQtInlineMediaPlayer;
    return environment;
}
