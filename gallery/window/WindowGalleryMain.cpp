// Draws the whole window on small fixture homes, offscreen, to PNG files to look at by eye:
//   build/gallery/kestrale_window_gallery <folder> [set...]
// With no set named it draws every set; --list prints the sets. It stops with a non-zero status, saying
// which picture, when the window never shows what a picture is meant to show or a file cannot be written.
// Every home, setting and Trash it uses is a temporary one; the user's own are never read or written.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <exception>

#include "WindowShots.h"
#include "appearance/Animations.h"
#include "platform/StoredRoots.h"

namespace {

struct PictureSet {
    const char* name;
    const char* shows;
    void (*draw)(const QString& dir);
};

// In the order they are drawn: the words set draws explorer pictures over the window set's own.
constexpr PictureSet sets[] = {
    {"window", "every workspace, the inspector, the clean question and the restore popover (docs/screenshots)",
     WindowGallery::drawWholeWindow},
    {"linux-apps", "a Linux desktop's applications and startup entries (docs/screenshots)",
     WindowGallery::drawLinuxDesktopApps},
    {"unreadable", "the lines about unreadable folders (docs/screenshots)",
     WindowGallery::drawLinesAboutUnreadableFolders},
    {"words", "this desktop's words: the preview button, a banner, the explorer (docs/screenshots)",
     WindowGallery::drawWordsOfThisDesktop},
    {"wide", "a wide window: whole cache names in the inspector, app rows, the sidebar, the folder dialog (docs/screenshots)",
     WindowGallery::drawWideWindow},
    {"opening", "the window at its opening size: browser profiles' names and paths in the inspector",
     WindowGallery::drawOpeningSizeWindow},
    {"workspaces", "the cache and large-file workspaces under a banner", WindowGallery::drawCacheAndMediaWorkspaces},
    {"developer-and-apps", "the developer and app workspaces on sample lists",
     WindowGallery::drawDeveloperAndAppWorkspaces},
    {"inspector", "the inspector for a file, a duplicate group, a card and nothing", WindowGallery::drawInspector},
    {"explorer-tabs", "both explorer tabs with startup entries", WindowGallery::drawExplorerTabs},
    {"power-tools", "the Docker question, a long failed result, a stopped unit and a Trash that moved nothing",
     WindowGallery::drawPowerToolQuestionsAndFailures},
};

const PictureSet* setNamed(const char* name) {
    for (const PictureSet& set : sets) {
        if (std::strcmp(set.name, name) == 0) return &set;
    }
    return nullptr;
}

int usage() {
    std::fprintf(stderr, "usage: kestrale_window_gallery <folder> [set...]\n       kestrale_window_gallery --list\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
        for (const PictureSet& set : sets) std::printf("%-20s %s\n", set.name, set.shows);
        return 0;
    }
    if (argc < 2 || argv[1][0] == '-') return usage();
    QList<const PictureSet*> chosen;
    for (int i = 2; i < argc; ++i) {
        const PictureSet* set = setNamed(argv[i]);
        if (!set) {
            std::fprintf(stderr, "kestrale_window_gallery: no set named %s (--list names them)\n", argv[i]);
            return 2;
        }
        chosen << set;
    }
    if (chosen.isEmpty()) {
        for (const PictureSet& set : sets) chosen << &set;
    }

    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The fixture windows keep their settings, Trash and history under this folder, never the user's.
    QTemporaryDir sandbox;
    StoredRoots::redirectTo(sandbox.path());
    QApplication app(argc, argv);
    Animations::setEnabled(false);
    // The fixture homes check what they build with the test assertions; a failed one stops the set.
    GTEST_FLAG_SET(throw_on_failure, true);

    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "kestrale_window_gallery: cannot create %s\n", qPrintable(folder));
        return 1;
    }
    for (const PictureSet* set : chosen) {
        try {
            set->draw(folder);
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "kestrale_window_gallery: set %s: %s\n", set->name, failure.what());
            return 1;
        }
    }
    return 0;
}
