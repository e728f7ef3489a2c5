#pragma once

#include <functional>
#include <memory>

#include "workspaces/player/InlineMediaPlayer.h"

class StorageScanner;
class ExplorerModel;
class SandboxAccessManager;

// What a window takes from outside: its scanner and explorer model (handed out from first show), the
// shared folder-access manager, and its media players. current() is this user on this machine; tests
// hand a fixture home and stand-ins.
struct MainViewEnvironment {
    std::function<std::unique_ptr<StorageScanner>()> makeScanner;
    std::function<SandboxAccessManager*()> accessManager;
    std::function<std::unique_ptr<ExplorerModel>()> makeExplorer;
    InlineMediaPlayerFactory makePlayer;
    // The first scan starts before the window is built, its results held until the first frame is on
    // screen (the user's own windows); otherwise it starts on first show.
    bool scanWhileBuilding = false;
    // How long after that frame the window may wait, not painting, for such a scan to end, so it shows
    // the whole scan at once.
    int wholeFirstScanWaitMs = 100;

    static MainViewEnvironment current();
};
