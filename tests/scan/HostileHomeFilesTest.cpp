#include <gtest/gtest.h>

#include <QFile>

#include "ChildRun.h"
#include "DesktopHomeFixture.h"
#include "HomeFixture.h"
#include "platform/dirs/UserDirs.h"
#include "scan/desktop/DesktopAppsScan.h"
#include "scan/desktop/DpkgDatabase.h"
#include "scan/survey/SurveyRoots.h"

namespace {

// What may stand where a small text file of the home is expected. Each is read as no file at all; none
// may hold the reader (a pipe without a writer blocks a plain open for good, a device never ends).
enum class Hostile { pipe, linkToPipe, linkToEndlessDevice, oversize };

const struct {
    Hostile kind;
    const char* name;
} kHostile[] = {
    {Hostile::pipe, "a named pipe"},
    {Hostile::linkToPipe, "a link to a named pipe"},
    {Hostile::linkToEndlessDevice, "a link to /dev/zero"},
    {Hostile::oversize, "a file of 8 MiB"},
};

void place(HomeFixture& home, const QString& relative, Hostile kind) {
    switch (kind) {
    case Hostile::pipe: home.fifo(relative); break;
    case Hostile::linkToPipe: home.symlink(home.fifo(relative + ".pipe"), relative); break;
    case Hostile::linkToEndlessDevice: home.symlink("/dev/zero", relative); break;
    case Hostile::oversize: home.writeFile(relative, qint64(8) << 20, '#'); break;
    }
}

}  // namespace

// user-dirs.dirs is read by every survey and by the explorer's places: what stands there instead of a
// file is read as a missing file (the default folders), and the survey's start ends.
TEST(HostileHomeFiles, UserDirsStandInsCountAsMissing) {
    for (const auto& c : kHostile) {
        SCOPED_TRACE(c.name);
        HomeFixture home;
        home.mkdir("Bilder");
        const QList<SurveyRoots::Root> defaults = SurveyRoots::surveyRoots(home.home());
        place(home, ".config/user-dirs.dirs", c.kind);
        EXPECT_TRUE(runsToEndInChild(
            [&] {
                return UserDirs::read(home.home()).isEmpty() &&
                       UserDirs::read(home.home(), home.path(".config")).isEmpty() &&
                       SurveyRoots::surveyRoots(home.home()) == defaults;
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
        DesktopTest::userEntry(home, "mytool.desktop", {"Name=My Tool", "Exec=" + home.path(".local/opt/mytool/mytool")});
        DesktopTest::fillAt(home.path(".local/opt/mytool/mytool"), 1);
        DesktopTest::fillAt(home.path(".local/share/mytool/a"), 100);
        place(home, ".local/share/applications/evil.desktop", c.kind);
        QDir().mkpath(roots.dpkgAdminDir);
        const QString status = roots.dpkgAdminDir + "/status";
        switch (c.kind) {
        case Hostile::pipe: ::mkfifo(QFile::encodeName(status).constData(), 0600); break;
        case Hostile::linkToPipe:
            ::mkfifo(QFile::encodeName(status + ".pipe").constData(), 0600);
            QFile::link(status + ".pipe", status);
            break;
        case Hostile::linkToEndlessDevice: QFile::link("/dev/zero", status); break;
        case Hostile::oversize: {
            // Sparse: a size above any real database without writing it.
            QFile big(status);
            big.open(QIODevice::WriteOnly);
            big.resize(qint64(300) << 20);
            break;
        }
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
