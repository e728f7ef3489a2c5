// Test entry shared by every test program. It runs Qt offscreen and points every stored root
// (settings, XDG folders, languages) at a temporary place, so no test touches the user's own files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "platform/PreferredLanguages.h"
#include "platform/UserDefaults.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir sandbox;
    const QString root = sandbox.path();
    qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (root + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (root + QStringLiteral("/cache")).toLocal8Bit());
    UserDefaults::setFilePath(root + QStringLiteral("/settings/Kestrale.ini"));
    PreferredLanguages::setProvider([] { return QStringList{QStringLiteral("en-US")}; });

    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
