// The banner after a full removal counts what its words name: the files and folders it moved, of the
// application it names (or of how many applications), never "3 apps" for one AppImage with its launcher
// and its data folder.
#include <gtest/gtest.h>

#include "CleaningHarness.h"
#include "EventLoopWait.h"
#include "QStringPrinting.h"
#include "ScannerTestAccess.h"
#include "core/text/DefaultLocale.h"

namespace {

using ScannerTest::CleaningHarness;

InstalledAppItem appImage(const HomeFixture& home, const QString& name) {
    const QString lower = name.toLower();
    InstalledAppItem app;
    app.id = home.path("Applications/" + name + ".AppImage");
    app.appURL = QUrl::fromLocalFile(app.id);
    app.name = name;
    app.origin = AppOrigin::appImage;
    app.appSizeBytes = 8192;
    app.leftoverURLs = {QUrl::fromLocalFile(home.path(".local/share/applications/" + lower + ".desktop")),
                        QUrl::fromLocalFile(home.path(".local/share/" + lower))};
    app.leftoverSizeBytes = 8192;
    app.isSelected = true;
    return app;
}

void writeApp(HomeFixture& home, const QString& name) {
    const QString lower = name.toLower();
    home.writeFile("Applications/" + name + ".AppImage", 8192);
    home.writeFile(".local/share/applications/" + lower + ".desktop", QByteArray("[Desktop Entry]\n"));
    home.writeFile(".local/share/" + lower + "/settings.ini", 4096);
}

TEST(ScannerAppRemovalBanner, CountsTheFilesAndFoldersOfTheApplicationsItNames) {
    const struct {
        const char* language;
        QStringList apps;
        const char* startsWith;
    } cases[] = {
        {"en", {"Krita"}, "Moved 3 files & folders of Krita to Trash"},
        {"zh-Hans", {"Krita"}, "已移入回收站 3 项 Krita 的文件与文件夹"},
        {"zh-Hant", {"Krita"}, "已移入資源回收筒 3 項 Krita 的檔案與資料夾"},
        {"ja", {"Krita"}, "3 件のKrita のファイルとフォルダをゴミ箱に移動"},
        {"en", {"Krita", "Inkscape"}, "Moved 6 files & folders of 2 apps to Trash"},
        {"zh-Hans", {"Krita", "Inkscape"}, "已移入回收站 6 项 2 个应用的文件与文件夹"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.apps.join(',').toStdString());
        CleaningHarness h;
        const DefaultLocale::JobLanguage language(QString::fromLatin1(c.language).toLower());
        QList<InstalledAppItem> apps;
        for (const QString& name : c.apps) {
            writeApp(h.home, name);
            apps << appImage(h.home, name);
        }
        ASSERT_TRUE(spinUntil([&] { return !h.scanner->isScanning(); }));
        ScannerTestAccess(*h.scanner).setInstalledApps(apps);
        h.scanner->uninstallSelectedApps(false);
        ASSERT_TRUE(h.waitUntilIdle());
        const QString banner = h.scanner->lastPurgeBanner().value_or(QString());
        EXPECT_TRUE(banner.startsWith(QString::fromUtf8(c.startsWith))) << qPrintable(banner);
    }
}

}  // namespace
