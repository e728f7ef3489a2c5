#include <gtest/gtest.h>

#include <QFile>
#include <optional>

#include "ChildRun.h"
#include "DesktopHomeFixture.h"
#include "HomeFixture.h"
#include "TestFiles.h"
#include "platform/dirs/UserDirs.h"
#include "scan/desktop/DesktopAppsScan.h"
#include "scan/desktop/DpkgDatabase.h"
#include "scan/survey/SurveyRoots.h"

namespace {

// What may stand where a small text file of the home is expected: each stand-in, and a file far larger
// than any such file (no stand-in). Each is read as no file at all; none may hold the reader.
const struct {
    std::optional<StandIn> standIn;
    const char* name;
} kHostile[] = {
    {StandIn::pipe, standInName(StandIn::pipe)},
    {StandIn::linkToPipe, standInName(StandIn::linkToPipe)},
    {StandIn::linkToEndlessDevice, standInName(StandIn::linkToEndlessDevice)},
    {std::nullopt, "a file of 8 MiB"},
};

void place(HomeFixture& home, const QString& relative, const std::optional<StandIn>& standIn) {
    if (standIn) {
        ASSERT_TRUE(placeStandIn(home.path(relative), *standIn));
    } else {
        home.writeFile(relative, qint64(8) << 20, '#');
    }
}

}  // namespace

// user-dirs.dirs is read by the resolver, for every survey and the explorer's places: what stands there
// instead of a file is never read and says it could not be (the resolver then follows no moved folder),
// the survey walks the default folders, and the survey's start ends.
TEST(HostileHomeFiles, UserDirsStandInsAreNeverRead) {
    for (const auto& c : kHostile) {
        SCOPED_TRACE(c.name);
        HomeFixture home;
        home.mkdir("Bilder");
        const QList<SurveyRoots::Root> defaults = SurveyRoots::surveyRoots(XdgHomes::unmovedFor(home.home()));
        place(home, ".config/user-dirs.dirs", c.standIn);
        const UserDirs::File unreadable{{}, true};
        EXPECT_TRUE(runsToEndInChild(
            [&] {
                return UserDirs::read(home.home()) == unreadable &&
                       UserDirs::read(home.home(), home.path(".config")) == unreadable &&
                       SurveyRoots::surveyRoots(XdgHomes::unmovedFor(home.home())) == defaults;
            },
            20));
    }
}

// Desktop entries and the package database are read by the applications survey: an entry or a status
// file that is not a regular file is skipped, and the survey still lists the rest.
TEST(HostileHomeFiles, DesktopEntriesAndThePackageDatabaseThatAreNoFilesAreSkipped) {
    for (const auto& c : kHostile) {
        SCOPED_TRACE(c.name);
        HomeFixture home;
        const DesktopAppRoots roots = DesktopTest::rootsFor(home);
        // An application that needs no package database: a Flatpak of the user's, above the 5 MiB an
        // application must weigh to be listed.
        DesktopTest::installFlatpak(home, true, "org.example.Tool", "My Tool", 1300);
        DesktopTest::fillAt(home.path(".var/app/org.example.Tool/data/a"), 100);
        place(home, ".local/share/applications/evil.desktop", c.standIn);
        QDir().mkpath(roots.dpkgAdminDir);
        const QString status = roots.dpkgAdminDir + "/status";
        if (c.standIn) {
            ASSERT_TRUE(placeStandIn(status, *c.standIn));
        } else {
            // Sparse: a size above any real database without writing it.
            QFile big(status);
            ASSERT_TRUE(big.open(QIODevice::WriteOnly));
            ASSERT_TRUE(big.resize(qint64(300) << 20));
        }
        EXPECT_TRUE(runsToEndInChild(
            [&] {
                const DpkgDatabase dpkg = DpkgDatabase::read(roots.dpkgAdminDir);
                const QList<InstalledAppItem> apps = DesktopApps::scan(roots, "en").apps;
                return !dpkg.installedBytes("anything") && apps.size() == 1 && apps[0].name == "My Tool";
            },
            20));
    }
}
