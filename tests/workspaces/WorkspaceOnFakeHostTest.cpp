// A workspace view on a host of the test's own, without a window or a scan: what a click asks of the
// host, and which of the host's publications make the view read its list again.

#include <gtest/gtest.h>

#include <QVBoxLayout>
#include <QWidget>

#include "QStringPrinting.h"
#include "appearance/Animations.h"
#include "workspaces/media/LargeMediaWorkspace.h"
#include "window/PaintedRows.h"
#include "workspaces/shared/SelectAllButton.h"
#include "workspaces/shared/WorkspaceHost.h"

namespace {

// Serves fixed large files and notes every operation a view asks for.
class FakeHost : public WorkspaceHost {
public:
    // Tests change this in place and then emit the host's signal themselves; a change here alone
    // tells the view nothing.
    QList<LargeFileItem> files;
    // One text per request, in the order they came, so a test can compare the whole sequence.
    QStringList calls;
    // How often a view read the files it lists: once per refresh.
    mutable int listReads = 0;

    // The answers from here on are fixed and most setters do nothing, so a view cannot change its
    // own filter, search or sort through this host.
    AppLanguage language() const override { return AppLanguage::en; }
    bool isDawn() const override { return false; }
    std::optional<InspectedItem> inspectedItem() const override { return inspected_; }
    // Stores the item without emitting a signal, so no refresh can come from it.
    void setInspectedItem(std::optional<InspectedItem> item) override { inspected_ = std::move(item); }
    CleanCategoryFilter selectedSafeCategory() const override { return CleanCategoryFilter::all; }
    void setSelectedSafeCategory(CleanCategoryFilter) override {}
    LargeFileCategory selectedLargeCategory() const override { return LargeFileCategory::all; }
    void setSelectedLargeCategory(LargeFileCategory) override {}
    QString largeFileSearchQuery() const override { return {}; }
    void setLargeFileSearchQuery(const QString&) override {}
    QList<SafeCacheRuleCard> filteredSafeCards() const override { return {}; }
    // Returns the whole list whatever the category or search. The count goes up inside a const
    // method, which is why listReads is mutable.
    QList<LargeFileItem> filteredLargeFiles() const override {
        ++listReads;
        return files;
    }
    QList<ProjectBloatItem> projectBloats() const override { return {}; }
    QList<DuplicateFileGroup> duplicateGroups() const override { return {}; }
    DupKeepPolicy dupKeepPolicy() const override { return DupKeepPolicy::preferNonDownloads; }
    int devSubTab() const override { return 0; }
    void setDevSubTab(int) override {}
    int visibleDuplicateLimit() const override { return 30; }
    void setVisibleDuplicateLimit(int) override {}
    QList<InstalledAppItem> installedApps() const override { return {}; }
    QList<InstalledAppItem> filteredInstalledApps() const override { return {}; }
    bool appSlimmingOnlyCache() const override { return false; }
    void setAppSlimmingOnlyCache(bool) override {}
    QString appSearchQuery() const override { return {}; }
    void setAppSearchQuery(const QString&) override {}
    int appSortMode() const override { return 0; }
    void setAppSortMode(int) override {}
    bool isSandboxed() const override { return false; }
    bool applicationsGranted() const override { return true; }
    void relayToWorkspace(Workspace) override {}
    void syncInspectedItemWithLatestModel() override {}
    void toggleQuickLook(const QUrl&) override {}
    QString realHomePath() const override { return QStringLiteral("/home/fake"); }

    // Only notes the request and leaves the file as it was. The test relies on this to tell a view
    // that waits for the host from one that ticks its own box.
    void toggleLargeFile(const QString& id) override { calls << QStringLiteral("toggle ") + id; }
    void setAllLargeFiles(bool selected, LargeFileCategory) override {
        calls << (selected ? QStringLiteral("select all") : QStringLiteral("deselect all"));
    }

private:
    std::optional<InspectedItem> inspected_;
};

// The id is the full path, so that path is what appears in the noted toggle calls.
LargeFileItem largeFile(const QString& name) {
    LargeFileItem file;
    file.id = QStringLiteral("/home/fake/Movies/") + name;
    file.url = QUrl::fromLocalFile(file.id);
    file.name = name;
    file.displayPath = QStringLiteral("~/Movies/") + name;
    file.category = LargeFileCategory::videoMedia;
    file.sizeBytes = 900'000'000;
    return file;
}

struct ShownMediaWorkspace {
    // Declared before the window so that it is destroyed after it: the window owns the workspace,
    // which works on this host.
    FakeHost host;
    QWidget window;
    LargeMediaWorkspace* media = nullptr;

    ShownMediaWorkspace() {
        Animations::setEnabled(false);
        // No signal is emitted during setup, so the files have to be in place before the view
        // first reads its list.
        host.files = {largeFile(QStringLiteral("a.mov")), largeFile(QStringLiteral("b.mov"))};
        auto* layout = new QVBoxLayout(&window);
        media = new LargeMediaWorkspace(host);
        // Adding it to the layout makes the window its parent, and the window deletes it.
        layout->addWidget(media);
        window.resize(900, 700);
        window.show();
    }
    // Looks the row up afresh on each call, so ask again after a publication instead of keeping an
    // earlier result.
    WindowTest::PaintedRow row(int index) const { return WindowTest::paintedRow(media->rowList(), index); }
};

}  // namespace

TEST(WorkspaceOnAFakeHost, ClicksAskTheHostAndTheViewFollowsOnlyItsOwnList) {
    ShownMediaWorkspace w;
    ASSERT_EQ(w.media->rowList()->count(), 2);
    ASSERT_TRUE(w.row(0));

    // A row's box and select-all only ask; the box keeps what the host said until the host publishes.
    w.row(0).clickCheckBox();
    w.media->selectAllButton()->click();
    EXPECT_EQ(w.host.calls,
              (QStringList{QStringLiteral("toggle /home/fake/Movies/a.mov"), QStringLiteral("select all")}));
    EXPECT_FALSE(w.row(0).isChecked());

    // What the view does not show leaves it alone.
    const int reads = w.host.listReads;
    // None of these signals names largeFiles, the one list this workspace shows, and the last
    // three carry no list at all.
    emit w.host.resultsChanged(ResultLists(ResultList::ruleCards) | ResultList::installedApps);
    emit w.host.selectionChanged(ResultList::duplicateGroups);
    emit w.host.scanStatusChanged();
    emit w.host.settingsChanged();
    emit w.host.purgeProgressChanged();
    EXPECT_EQ(w.host.listReads, reads);

    // A change of selection in its own list is shown.
    w.host.files[0].isSelected = true;
    emit w.host.selectionChanged(ResultList::largeFiles);
    // Any number of new reads will do here. No event loop runs between the signal and this check,
    // so the view has to read while the signal is being delivered.
    EXPECT_GT(w.host.listReads, reads);
    ASSERT_TRUE(w.row(0));
    EXPECT_TRUE(w.row(0).isChecked());
}

TEST(WorkspaceOnAFakeHost, AHiddenViewCatchesUpWhenShownAgain) {
    ShownMediaWorkspace w;
    w.media->hide();
    // Taken after hiding, so only reads made while out of view or on showing again are counted.
    const int reads = w.host.listReads;
    w.host.files.removeFirst();
    emit w.host.resultsChanged(ResultList::largeFiles);
    EXPECT_EQ(w.host.listReads, reads) << "nothing is read while out of view";
    w.media->show();
    // Exactly one more: the missed change is fetched in a single read on showing, and the list
    // then holds the one file left.
    EXPECT_EQ(w.host.listReads, reads + 1);
    EXPECT_EQ(w.media->rowList()->count(), 1);
}
