#pragma once

// A shown window on a fixture home with something for every workspace, and the few moves a person
// makes on it (open a workspace, answer a question, read what is on screen).
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>
#include <QDir>
#include <QRegularExpression>
#include <atomic>
#include <thread>

#include "ShownWindow.h"
#include "core/history/PurgeHistoryStore.h"
#include "core/text/DiskFormat.h"
#include "language/AppSettings.h"
#include "appearance/LuminousOrbitalRingView.h"
#include "window/HeroOrbitalBentoCockpit.h"
#include "window/LanguagePopover.h"
#include "window/MainDesktopShell.h"
#include "window/PieceCapsuleButton.h"
#include "window/RestoreHistoryPopover.h"
#include "window/StorageCompositionTelemetryPod.h"
#include "window/TopUtilityHeaderBar.h"
#include "window/sidebar/SidebarStatusBlock.h"
#include "window/sidebar/SidebarTab.h"
#include "window/sidebar/TrustSidebar.h"
#include "workspaces/apps/AppSlimmingWorkspace.h"
#include "workspaces/dev/DevAndDuplicatesWorkspace.h"
#include "workspaces/media/LargeMediaWorkspace.h"
#include "workspaces/safe/SafeCachesWorkspace.h"
#include "workspaces/shared/WorkspaceRowList.h"
#include "workspaces/shared/PurgeOverlay.h"
#include "workspaces/shared/SelectAllButton.h"
#include "workspaces/explorer/ExplorerWorkspaceView.h"
#include "workspaces/explorer/ExplorerNodeList.h"
#include "explorer/model/ExplorerModel.h"
#include "workspaces/shared/WorkspaceHeader.h"

namespace WindowTest {

inline constexpr qint64 journeyMiB = 1'048'576;

// The record's item sits in the fixture Trash with its .trashinfo (a link there counts, wherever it points).
inline bool inTrash(const HomeFixture& home, const PurgeHistoryRecord& record) {
    const QString trashed = record.trashedURL.toLocalFile();
    const QString name = trashed.mid(trashed.lastIndexOf(QLatin1Char('/')) + 1);
    return trashed.startsWith(home.trashFiles() + QLatin1Char('/')) &&
           (QFileInfo::exists(trashed) || QFileInfo(trashed).isSymLink()) &&
           QFileInfo::exists(home.trashInfo() + QLatin1Char('/') + name + QStringLiteral(".trashinfo"));
}

// A home with something for every workspace: a browser cache, an idle project's build folder, one file
// kept twice (Documents older, Downloads newer), a film and an application.
struct Journey : ShownWindow {
    QString cache, buildFolder, film, olderCopy, newerCopy;

    Journey() {
        constexpr qint64 MiB = journeyMiB;
        const Date longAgo{100'000'000.0};  // 2004: every project is idle
        cache = world.home.writeFile("Library/Caches/Google/Chrome/Default/Cache/data_1", 2 * MiB, 'c');
        world.home.writeFile("Projects/web/package.json", QByteArray("{}"), longAgo);
        world.home.writeFile("Projects/web/node_modules/big/blob.bin", 16 * MiB, 'n', longAgo);
        world.home.setModified("Projects/web/node_modules", longAgo);
        world.home.setModified("Projects/web", longAgo);
        buildFolder = world.home.path("Projects/web/node_modules");
        film = world.home.writeFile("Movies/holiday.mov", 26 * MiB, 'm');
        const QByteArray report(3 * MiB + 4096, 'r');
        olderCopy = world.home.writeFile("Documents/report.pdf", report, Date{600'000'000.0});
        newerCopy = world.home.writeFile("Downloads/report.pdf", report, Date{700'000'000.0});
        world.home.makeAppBundle("Applications/Editor.app", "com.example.editor", "Editor", 6 * MiB);
    }

    void show() { ShownWindow::show(QSize(1400, 880)); }
    TrustSidebar& sidebar() const { return *find<TrustSidebar>(); }
    template <typename T>
    T* workspace(Workspace which) const { return qobject_cast<T*>(window->shell()->workspaceView(which)); }

    void open(Workspace which) { QTest::mouseClick(sidebar().tab(which), Qt::LeftButton); }

    QString bannerText() const { return window->shell()->bannerText(); }

    // Every text a person can read in the window right now.
    QStringList visibleTexts() const {
        QStringList texts;
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (label->isVisible() && !label->text().isEmpty()) texts << label->text();
        }
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (button->isVisible() && !button->text().isEmpty()) texts << button->text();
        }
        return texts;
    }
};

}  // namespace WindowTest
