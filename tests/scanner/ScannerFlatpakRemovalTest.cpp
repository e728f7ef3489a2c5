// The full removal of a Flatpak of the user's: its data goes to the Trash first, then Flatpak runs with
// an argument list; the entry leaves the list only when Flatpak succeeded, and the banner says that
// this step cannot be undone.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "CleaningHarness.h"
#include "EventLoopWait.h"
#include "QStringPrinting.h"
#include "ScannerTestAccess.h"

namespace {

using ScannerTest::CleaningHarness;

InstalledAppItem notesFlatpak(const HomeFixture& home) {
    InstalledAppItem app;
    app.id = home.path(".local/share/flatpak/exports/share/applications/org.x.Notes.desktop");
    app.appURL = QUrl::fromLocalFile(app.id);
    app.name = "Notes";
    app.bundleId = "org.x.Notes";
    app.packageName = "org.x.Notes";
    app.origin = AppOrigin::flatpakUser;
    app.appSizeBytes = 8192;
    app.leftoverURLs = {QUrl::fromLocalFile(home.path(".var/app/org.x.Notes"))};
    app.leftoverSizeBytes = 4096;
    app.isSelected = true;
    return app;
}

TEST(ScannerFlatpakRemoval, MovesTheDataThenRunsFlatpakAndRecordsThatItCannotBeUndone) {
    for (const bool succeeds : {true, false}) {
        SCOPED_TRACE(succeeds);
        CleaningHarness h;
        QList<QStringList> ran;
        bool dataGoneWhenRun = false;
        const QString data = h.home.writeFile(".var/app/org.x.Notes/data/notes.db", 4096);
        const QString entry = h.home.writeFile(".local/share/flatpak/exports/share/applications/org.x.Notes.desktop",
                                               QByteArray("[Desktop Entry]\n"));
        h.environment.cleaning.runCommand = [&](const QString& program, const QStringList& arguments,
                                                std::function<void(bool)> done) {
            ran << (QStringList{program} + arguments);
            dataGoneWhenRun = !QFileInfo::exists(data);
            done(succeeds);
        };
        h.rebuild();
        ScannerTestAccess(*h.scanner).setInstalledApps({notesFlatpak(h.home)});

        h.scanner->uninstallSelectedApps(false);
        ASSERT_TRUE(h.waitUntilIdle());
        ASSERT_TRUE(spinUntil([&] { return !ran.isEmpty(); }));
        EXPECT_EQ(ran, (QList<QStringList>{{"/usr/bin/flatpak", "uninstall", "--user", "--noninteractive", "--", "org.x.Notes"}}));
        EXPECT_TRUE(dataGoneWhenRun) << "the data goes to the Trash before Flatpak runs";
        EXPECT_TRUE(QFileInfo::exists(entry)) << "the exported entry is Flatpak's to remove";
        ASSERT_EQ(h.scanner->recentPurgeRecords().size(), 1);
        const QString banner = h.scanner->lastPurgeBanner().value_or(QString());
        if (succeeds) {
            EXPECT_TRUE(h.scanner->installedApps().isEmpty());
            EXPECT_TRUE(banner.endsWith(" · Ran flatpak uninstall --user --noninteractive -- org.x.Notes (cannot be undone)"))
                << qPrintable(banner);
            // The purge's banner and the step added to it stay known in every language.
            EXPECT_TRUE(h.scanner->lastCleaningBanner().has_value());
            ASSERT_EQ(h.scanner->lastBannerNotes().size(), 1);
            EXPECT_EQ(h.scanner->lastBannerNotes()[0].zhHans,
                      "已运行 flatpak uninstall --user --noninteractive -- org.x.Notes（不可撤回）");
        } else {
            EXPECT_EQ(h.scanner->installedApps().size(), 1);
            EXPECT_TRUE(banner.endsWith(" · Failed: flatpak uninstall --user --noninteractive -- org.x.Notes")) << qPrintable(banner);
        }
    }
}

TEST(ScannerFlatpakRemoval, AFlatpakWithoutDataIsRemovedByFlatpakAlone) {
    CleaningHarness h;
    QList<QStringList> ran;
    h.environment.cleaning.runCommand = [&](const QString& program, const QStringList& arguments,
                                            std::function<void(bool)> done) {
        ran << (QStringList{program} + arguments);
        done(true);
    };
    h.rebuild();
    InstalledAppItem app = notesFlatpak(h.home);
    app.leftoverURLs.clear();
    app.leftoverSizeBytes = 0;
    ScannerTestAccess(*h.scanner).setInstalledApps({app});
    h.scanner->uninstallSelectedApps(false);
    ASSERT_TRUE(spinUntil([&] { return !ran.isEmpty(); }));
    EXPECT_TRUE(h.scanner->installedApps().isEmpty());
    EXPECT_TRUE(h.scanner->recentPurgeRecords().isEmpty());
    // Slimming never runs it.
    ScannerTestAccess(*h.scanner).setInstalledApps({notesFlatpak(h.home)});
    h.scanner->uninstallSelectedApps(true);
    ASSERT_TRUE(h.waitUntilIdle());
    EXPECT_EQ(ran.size(), 1);
}

}  // namespace
