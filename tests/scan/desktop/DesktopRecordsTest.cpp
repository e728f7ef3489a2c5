#include <gtest/gtest.h>

#include "QStringPrinting.h"
#include "scan/desktop/AppImageFiles.h"
#include "platform/desktop/DesktopEntry.h"
#include "scan/desktop/DpkgDatabase.h"

namespace {

TEST(DesktopEntry, FindsTheProgramExecStarts) {
    const struct {
        const char* exec;
        const char* program;
    } cases[] = {
        {"/usr/bin/gedit %U", "/usr/bin/gedit"},
        {"\"/home/u/My Apps/tool\" --x", "/home/u/My Apps/tool"},
        {"env GDK_BACKEND=x11 LANG=C /opt/app/app %f", "/opt/app/app"},
        {"/usr/bin/env -i foo", "foo"},
        {"", ""},
    };
    for (const auto& c : cases) {
        DesktopEntry entry{"x", "/x.desktop",
                           KeyFile::parse(QByteArray("[Desktop Entry]\nExec=") + c.exec + "\n")};
        EXPECT_EQ(entry.program(), QString::fromUtf8(c.program)) << c.exec;
    }
}

TEST(DesktopEntry, ShowsOnlyVisibleApplications) {
    const struct {
        const char* body;
        bool shown;
    } cases[] = {
        {"Type=Application\nName=A", true},
        {"Type=Application\nNoDisplay=true", false},
        {"Type=Application\nNoDisplay=false", true},
        {"Type=Application\nHidden=true", false},
        {"Type=Link", false},
        {"Name=No type", false},
    };
    for (const auto& c : cases) {
        DesktopEntry entry{"x", "/x.desktop", KeyFile::parse(QByteArray("[Desktop Entry]\n") + c.body + "\n")};
        EXPECT_EQ(entry.isShownApplication(), c.shown) << c.body;
    }
}

TEST(DpkgDatabase, KeepsInstalledPackagesWithTheirSize) {
    const QByteArray status =
        "Package: a\nStatus: install ok installed\nInstalled-Size: 12\nDescription: x\n y\n\n"
        "Package: gone\nStatus: deinstall ok config-files\nInstalled-Size: 99\n\n"
        "Package: nosize\nStatus: install ok installed\n\n"
        "Package: half\nStatus: install ok half-installed\nInstalled-Size: 5\n\n"
        "Package: last\r\nStatus: install ok installed\r\nInstalled-Size: 7\r\n";
    const QHash<QString, qint64> installed = DpkgDatabase::parseStatus(status);
    EXPECT_EQ(installed, (QHash<QString, qint64>{{"a", 12}, {"nosize", -1}, {"last", 7}}));
}

// Installed-Size is in KiB; a figure whose byte count would not fit in 64 bits (or that is no number a
// 64-bit integer holds) leaves the size unknown instead of wrapping round.
TEST(DpkgDatabase, InstalledSizesThatOverflowAreUnknown) {
    const struct {
        const char* kib;
        qint64 kept;  // -1: unknown
    } cases[] = {
        {"9007199254740991", 9007199254740991},  // 2^53 - 1: the largest whose bytes fit
        {"9007199254740992", -1},                // 2^53
        {"9223372036854775807", -1},
        {"99999999999999999999999", -1},
        {"-1", -1},
        {"12k", -1},
    };
    for (const auto& c : cases) {
        const QByteArray status = QByteArray("Package: big\nStatus: install ok installed\nInstalled-Size: ") + c.kib + "\n";
        EXPECT_EQ(DpkgDatabase::parseStatus(status).value("big", -2), c.kept) << c.kib;
    }
}

TEST(AppImageFiles, NamesTheApplicationFromTheFileName) {
    const struct {
        const char* file;
        const char* name;
    } cases[] = {
        {"Obsidian-1.4.16.AppImage", "Obsidian"},
        {"Kdenlive-23.08.1-x86_64.AppImage", "Kdenlive"},
        {"Visual-Studio-Code-v1.2.appimage", "Visual Studio Code"},
        {"tool_2.0_amd64.AppImage", "tool"},
        {"1984.AppImage", "1984"},
    };
    for (const auto& c : cases) EXPECT_EQ(AppImageFiles::applicationName(QString::fromUtf8(c.file)), QString::fromUtf8(c.name));
}

}  // namespace
