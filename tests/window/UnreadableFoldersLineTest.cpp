// Under each result that missed unreadable folders, one line says how many: the hero under the scan,
// the explorer under its listing, the volume card under the Trash. A complete result shows nothing.
#include <gtest/gtest.h>

#include "JourneyWindow.h"
#include "QStringPrinting.h"
#include "UnreadableCounts.h"
#include "workspaces/shared/UnreadableFoldersLine.h"

using namespace WindowTest;

namespace {

struct Lines {
    UnreadableFoldersLine* scan;
    UnreadableFoldersLine* explorer;
    UnreadableFoldersLine* volume;
};

Lines linesOf(Journey& j) {
    return {j.hero().unreadableLine(), j.workspace<ExplorerWorkspaceView>(Workspace::explorer)->unreadableLine(),
            j.sidebar().statusBlock()->unreadableLine()};
}

bool waitForListing(Journey& j) {
    return spinUntil([&] {
        const ExplorerModel* model = j.window->explorer();
        return model && !model->isScanningFolder() && !model->nodes().isEmpty();
    });
}

}  // namespace

TEST(UnreadableFoldersLine, ShowsTheCountUnderEachResultAndNothingAtZero) {
    Journey j;
    UnreadableCounts counts;
    counts.set(3, 2, 1);
    counts.applyTo(j.world);
    j.show();
    j.open(Workspace::explorer);
    ASSERT_TRUE(waitForListing(j));

    const struct {
        const char* language;
        QString scan, volume, explorer;
    } cases[] = {
        {"en", "3 folders could not be read", "2 folders could not be read", "1 folder could not be read"},
        {"ja", "3 個のフォルダを読み取れませんでした", "2 個のフォルダを読み取れませんでした",
         "1 個のフォルダを読み取れませんでした"},
        {"zh-Hans", "有 3 个文件夹无法读取", "有 2 个文件夹无法读取", "有 1 个文件夹无法读取"},
    };
    for (const auto& c : cases) {
        AppSettings::shared().setLanguageRaw(QString::fromLatin1(c.language));
        ASSERT_TRUE(j.waitIdle());
        // The hero's clean button shows again on the way back, and the buttons take two lines.
        j.open(Workspace::explorer);
        j.open(Workspace::oneClickSafe);
        QCoreApplication::processEvents();
        const Lines lines = linesOf(j);
        const QWidget* rescan = j.hero().rescanButton();
        EXPECT_GE(lines.scan->mapTo(j.window.get(), QPoint()).y(),
                  rescan->mapTo(j.window.get(), QPoint(0, rescan->height())).y())
            << c.language << ": the line stands under the buttons";
        EXPECT_EQ(lines.scan->text(), c.scan) << c.language;
        EXPECT_EQ(lines.volume->text(), c.volume) << c.language;
        EXPECT_EQ(lines.explorer->text(), c.explorer) << c.language;
        for (UnreadableFoldersLine* line : {lines.scan, lines.volume}) EXPECT_TRUE(line->isVisible()) << c.language;
        EXPECT_FALSE(lines.explorer->isHidden()) << c.language;
    }

    // Each result read again in full takes its line away.
    counts.set(0, 0, 0);
    j.scanner().startInstantScan();
    ASSERT_TRUE(j.waitIdle());
    j.window->explorer()->browseFolder(j.window->explorer()->currentRootURL());
    ASSERT_TRUE(waitForListing(j));
    QCoreApplication::processEvents();
    const Lines lines = linesOf(j);
    for (UnreadableFoldersLine* line : {lines.scan, lines.volume, lines.explorer}) {
        EXPECT_TRUE(line->isHidden());
        EXPECT_TRUE(line->text().isEmpty());
    }
}
