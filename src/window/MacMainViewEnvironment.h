#pragma once

#include <functional>
#include <memory>

#include "workspaces/player/InlineMediaPlayer.h"

class MacStorageScanner;
class MacRerudOzadModel;
class SandboxAccessManager;

// What a window takes from outside: its scanner and explorer model (made on first show), the shared
// folder-access manager, and its media players. current() is this user
// on this machine; tests hand a fixture home and stand-ins.
struct MacMainViewEnvironment {
    std::function<std::unique_ptr<MacStorageScanner>()> makeScanner;
    std::function<SandboxAccessManager*()> accessManager;
    std::function<std::unique_ptr<MacRerudOzadModel>()> makeExplorer;
    InlineMediaPlayerFactory makePlayer;

    static MacMainViewEnvironment current();
};
