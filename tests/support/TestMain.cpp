// Test entry shared by every test program. It runs Qt offscreen and points every stored root
// (settings, XDG folders, languages) at a temporary place, so no test touches the user's own files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "platform/BackgroundPools.h"
#include "platform/StoredRoots.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir sandbox;
    StoredRoots::redirectTo(sandbox.path());

    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // A test's workers may still run (a compile it started, a listing it dropped): they end before the
    // application and the statics they use go.
    BackgroundPools::finishAll();
    return result;
}
