#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include "appearance/ApplicationIcon.h"
#include "window/KestraleApplication.h"
#include "window/NewWindowPlacement.h"

namespace {

QString dataFile(const QString& name) { return QStringLiteral(KESTRALE_DATA_DIR "/") + name; }

QString readText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The application names process-wide things; put them back for the tests after this one.
struct ApplicationNamesScope {
    QString organization = QCoreApplication::organizationName();
    QString application = QCoreApplication::applicationName();
    QString desktopFile = QGuiApplication::desktopFileName();
    QIcon windowIcon = QApplication::windowIcon();
    ~ApplicationNamesScope() {
        QCoreApplication::setOrganizationName(organization);
        QCoreApplication::setApplicationName(application);
        QGuiApplication::setDesktopFileName(desktopFile);
        QApplication::setWindowIcon(windowIcon);
    }
};

// The desktop ties a window to its menu entry, and the software centre the metadata to the entry and
// its icon, only by name: the one id must name the entry's file, its icon, the metadata and the SVG.
TEST(KestraleApplication, windowsCarryTheInstalledEntrysNameAndIcon) {
    ApplicationNamesScope scope;
    KestraleApplication application;
    const QString id = ApplicationIcon::desktopId();
    EXPECT_EQ(QGuiApplication::desktopFileName(), id);

    const QString entry = readText(dataFile(id + QStringLiteral(".desktop")));
    ASSERT_FALSE(entry.isEmpty());
    EXPECT_TRUE(entry.contains(QStringLiteral("\nIcon=") + id + QStringLiteral("\n")));
    EXPECT_TRUE(entry.contains(QStringLiteral("\nExec=kestrale\n")));
    const QString metainfo = readText(dataFile(id + QStringLiteral(".metainfo.xml")));
    EXPECT_TRUE(metainfo.contains(QStringLiteral("<id>") + id + QStringLiteral("</id>")));
    EXPECT_TRUE(metainfo.contains(QStringLiteral("<launchable type=\"desktop-id\">") + id +
                                  QStringLiteral(".desktop</launchable>")));
    EXPECT_TRUE(QFile::exists(dataFile(QStringLiteral("icons/") + id + QStringLiteral(".svg"))));

    // The window's icon is the built-in SVG, sharp from the smallest menu size to the largest.
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    for (const int side : {16, 48, 256}) {
        SCOPED_TRACE(side);
        const QImage image = icon.pixmap(side, side).toImage();
        ASSERT_EQ(image.size(), QSize(side, side));
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);                 // the margin around the rounded square
        EXPECT_EQ(qAlpha(image.pixel(side / 2, side / 2)), 255);  // the hub
    }
}

// A window opened with Ctrl+N stands one step beside the one it was opened from, its frame whole on the
// screen's free area: on a 1080-pixel screen (1053 free under a panel) a window of the opening size
// (880 high, 917 with its title bar) never runs past the bottom.
TEST(NewWindowPlacement, OneStepBesideAndWholeOnTheScreen) {
    const QRect screen(0, 27, 1920, 1053);
    const QRect right(1920, 27, 1920, 1053);  // a second screen to the right of the first
    const QSize frame(1400, 917);
    const struct {
        const char* what;
        QRect from;
        QSize size;
        QRect available;
        QRect expected;
    } cases[] = {
        {"room below and to the right", QRect(100, 60, 1400, 917), frame, screen, QRect(132, 92, 1400, 917)},
        {"the step would run past the bottom", QRect(200, 140, 1400, 917), frame, screen, QRect(232, 27, 1400, 917)},
        {"the step would run past the right", QRect(500, 60, 1400, 917), frame, screen, QRect(0, 92, 1400, 917)},
        {"a window already off the bottom", QRect(300, 400, 1400, 917), frame, screen, QRect(332, 27, 1400, 917)},
        {"a frame taller than the screen", QRect(0, 27, 1400, 917), QSize(1400, 1200), screen, QRect(32, 27, 1400, 1053)},
        {"on the second screen", QRect(2000, 27, 1400, 917), frame, right, QRect(2032, 59, 1400, 917)},
    };
    for (const auto& c : cases) {
        const QRect placed = newWindowFrame(c.size, c.from, c.available);
        EXPECT_EQ(placed, c.expected) << c.what;
        EXPECT_TRUE(c.available.contains(placed)) << c.what;
    }

    // A real window: the new one stands beside the one it was opened from, inside the screen's free area.
    QWidget from;
    const QRect free = from.screen()->availableGeometry();
    from.setGeometry(free.left() + 10, free.top() + 10, free.width() / 2, free.height() / 2);
    QWidget opened;
    opened.resize(from.size());
    placeNewWindowBeside(opened, from);
    EXPECT_EQ(opened.pos(), from.pos() + QPoint(kNewWindowStep, kNewWindowStep));
    EXPECT_TRUE(free.contains(opened.frameGeometry()));
    from.move(free.left() + 10, free.bottom() - from.height() / 2);
    placeNewWindowBeside(opened, from);
    EXPECT_TRUE(free.contains(opened.frameGeometry())) << opened.frameGeometry().y();
}

}  // namespace
