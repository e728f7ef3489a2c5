// Test entry shared by every test program. It runs Qt offscreen and points every stored root
// (settings, XDG folders, languages) at a temporary place, so no test touches the user's own files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "platform/StoredRoots.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir sandbox;
    StoredRoots::redirectTo(sandbox.path());

    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
