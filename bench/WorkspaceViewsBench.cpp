// Times the workspaces on long lists: 200 rule cards of 50 sub-items each, 10,000 large files, 5,000
// build folders and 2,000 duplicate groups, and a folder listing of 100,000 entries. For each it prints
// the time to build the workspace, to filter it (a category chip, or a search typed letter by letter),
// and to scroll through it, in milliseconds; the worst single step is what the user would feel.
//
//   bench_WorkspaceViewsBench            (runs offscreen unless a display platform is chosen)

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "appearance/Animations.h"
#include "explorer/model/ExplorerModel.h"
#include "window/WorkspaceFilters.h"
#include "workspaces/explorer/ExplorerWorkspaceView.h"
#include "workspaces/explorer/ExplorerNodeList.h"
#include "workspaces/dev/DevAndDuplicatesWorkspace.h"
#include "workspaces/media/LargeMediaWorkspace.h"
#include "workspaces/safe/SafeCachesWorkspace.h"
#include "workspaces/shared/WorkspaceHost.h"
#include "platform/ProcessSetup.h"

namespace {

// The lists without a scanner: the views read them through the host.
class BenchHost : public WorkspaceHost {
public:
    QList<SafeCacheRuleCard> cards;
    QList<LargeFileItem> files;
    CleanCategoryFilter safeCategory = CleanCategoryFilter::all;
    LargeFileCategory largeCategory = LargeFileCategory::all;
    QString query;
    std::optional<InspectedItem> inspected;
    ExplorerModel* explorerModel = nullptr;
    QList<ProjectBloatItem> bloats;
    QList<DuplicateFileGroup> groups;
    int subTab = 0;
    int duplicateLimit = 30;
    QList<InstalledAppItem> apps;

    AppLanguage language() const override { return AppLanguage::en; }
    bool isDawn() const override { return false; }
    std::optional<InspectedItem> inspectedItem() const override { return inspected; }
    void setInspectedItem(std::optional<InspectedItem> item) override { inspected = std::move(item); emit stateChanged(StateChange::inspectedItem); }
    CleanCategoryFilter selectedSafeCategory() const override { return safeCategory; }
    void setSelectedSafeCategory(CleanCategoryFilter f) override { safeCategory = f; emit stateChanged(StateChange::safeCategory); }
    LargeFileCategory selectedLargeCategory() const override { return largeCategory; }
    void setSelectedLargeCategory(LargeFileCategory c) override { largeCategory = c; emit stateChanged(StateChange::largeFilter); }
    QString largeFileSearchQuery() const override { return query; }
    void setLargeFileSearchQuery(const QString& q) override { query = q; emit stateChanged(StateChange::largeFilter); }
    QList<SafeCacheRuleCard> filteredSafeCards() const override {
        return WorkspaceFilters::filteredSafeCards(cards, safeCategory);
    }
    QList<LargeFileItem> filteredLargeFiles() const override {
        return WorkspaceFilters::filteredLargeFiles(files, largeCategory, query);
    }
    QList<ProjectBloatItem> projectBloats() const override { return bloats; }
    QList<DuplicateFileGroup> duplicateGroups() const override { return groups; }
    DupKeepPolicy dupKeepPolicy() const override { return DupKeepPolicy::preferNonDownloads; }
    int devSubTab() const override { return subTab; }
    void setDevSubTab(int tab) override { subTab = tab; emit stateChanged(StateChange::devSubTab); }
    int visibleDuplicateLimit() const override { return duplicateLimit; }
    void setVisibleDuplicateLimit(int limit) override { duplicateLimit = limit; emit stateChanged(StateChange::duplicateLimit); }
    QList<InstalledAppItem> installedApps() const override { return apps; }
    QList<InstalledAppItem> filteredInstalledApps() const override { return apps; }
    bool appSlimmingOnlyCache() const override { return true; }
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
    QString realHomePath() const override { return QStringLiteral("/home/bench"); }
    ExplorerModel* explorer() const override { return explorerModel; }
};

// A listing of `count` entries, largest first, half of them folders.
ExplorerEngine::DirectoryInspection makeListing(int count) {
    ExplorerEngine::DirectoryInspection listing;
    for (int i = 0; i < count; ++i) {
        ExplorerNode node;
        node.id = QStringLiteral("/home/bench/entry_%1").arg(i);
        node.url = QUrl::fromLocalFile(node.id);
        node.name = QStringLiteral("entry_%1").arg(i);
        node.isDirectory = i % 2 == 0;
        node.sizeBytes = qint64(count - i) * 1'000'000;
        listing.totalBytes += node.sizeBytes;
        listing.children << node;
    }
    for (ExplorerNode& node : listing.children) node.fractionOfParent = double(node.sizeBytes) / listing.totalBytes;
    return listing;
}

QList<SafeCacheRuleCard> makeCards(int cardCount, int subItemCount) {
    const QList<CleanCategoryFilter> categories = {CleanCategoryFilter::browserOffice, CleanCategoryFilter::aiAndDev,
                                                   CleanCategoryFilter::sandboxContainers,
                                                   CleanCategoryFilter::systemTemp};
    QList<SafeCacheRuleCard> cards;
    for (int c = 0; c < cardCount; ++c) {
        SafeCacheRuleCard card;
        card.id = QStringLiteral("card-%1").arg(c);
        card.category = categories[c % categories.size()];
        card.title = QStringLiteral("Cache group %1").arg(c);
        card.symbolName = QStringLiteral("globe");
        card.protectionPromise = QStringLiteral("Rebuilt on demand");
        for (int s = 0; s < subItemCount; ++s) {
            const QString path = QStringLiteral("/home/bench/Library/Caches/app%1/part%2").arg(c).arg(s);
            CacheSubItem item(QStringLiteral("part %1").arg(s), {}, QUrl::fromLocalFile(path), 4096 * (s + 1),
                              QStringLiteral("safe"), {}, {}, {}, true, false);
            item.isSelected = s % 2 == 0;
            card.subItems << item;
        }
        cards << card;
    }
    return cards;
}

QList<LargeFileItem> makeFiles(int count) {
    const QList<LargeFileCategory> categories = {LargeFileCategory::installerArchive, LargeFileCategory::videoMedia,
                                                 LargeFileCategory::modelDatabase, LargeFileCategory::other};
    QList<LargeFileItem> files;
    for (int i = 0; i < count; ++i) {
        LargeFileItem file;
        file.id = QStringLiteral("/home/bench/Movies/clip_%1.mov").arg(i);
        file.url = QUrl::fromLocalFile(file.id);
        file.name = QStringLiteral("clip_%1.mov").arg(i);
        file.displayPath = QStringLiteral("~/Movies/clip_%1.mov").arg(i);
        file.category = categories[i % categories.size()];
        file.sizeBytes = 100'000'000 + qint64(i);
        file.isCloneCandidate = i % 7 == 0;
        files << file;
    }
    return files;
}

QList<ProjectBloatItem> makeBloats(int count) {
    QList<ProjectBloatItem> bloats;
    for (int i = 0; i < count; ++i) {
        const QString path = QStringLiteral("/home/bench/Developer/project_%1/node_modules").arg(i);
        bloats << ProjectBloatItem(path, QStringLiteral("project_%1").arg(i), QStringLiteral("node_modules"),
                                   QUrl::fromLocalFile(path), QStringLiteral("~/Developer/project_%1/node_modules").arg(i),
                                   200'000'000 - qint64(i), 7 + i % 30, QStringLiteral("npm install"), {}, {}, i % 2 == 0);
    }
    return bloats;
}

QList<DuplicateFileGroup> makeGroups(int count) {
    QList<DuplicateFileGroup> groups;
    for (int g = 0; g < count; ++g) {
        DuplicateFileGroup group;
        group.id = QStringLiteral("dup-%1").arg(g, 10, 16, QLatin1Char('0'));
        group.title = QStringLiteral("photo_%1.jpg").arg(g);
        group.eachSizeBytes = 5'000'000 - qint64(g);
        for (int m = 0; m < 3; ++m) {
            DuplicateFileMember member;
            member.id = QStringLiteral("/home/bench/Pictures/copy%1/photo_%2.jpg").arg(m).arg(g);
            member.url = QUrl::fromLocalFile(member.id);
            member.sizeBytes = group.eachSizeBytes;
            member.isLockedOriginal = m == 0;
            member.isSelectedForDelete = m > 0;
            group.members << member;
        }
        groups << group;
    }
    return groups;
}

struct Timing {
    double totalMs = 0;
    double worstMs = 0;
    int steps = 0;
    void add(double ms) {
        totalMs += ms;
        worstMs = std::max(worstMs, ms);
        ++steps;
    }
};

double timeOnce(const std::function<void()>& step) {
    QElapsedTimer timer;
    timer.start();
    step();
    QCoreApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

Timing scrollThrough(QAbstractScrollArea* area, int steps) {
    Timing timing;
    QScrollBar* bar = area->verticalScrollBar();
    for (int i = 1; i <= steps; ++i) {
        const int value = int(qint64(bar->maximum()) * i / steps);
        timing.add(timeOnce([&] { bar->setValue(value); }));
    }
    return timing;
}

void report(const char* what, const Timing& timing) {
    std::printf("%-44s %5d steps  total %9.1f ms  worst step %7.1f ms\n", what, timing.steps, timing.totalMs,
                timing.worstMs);
}

// Builds a workspace on `host` and shows it at `width` x 640, reporting the time that took as `what`.
template <typename View>
View* timedBuild(BenchHost& host, int width, const char* what) {
    View* view = nullptr;
    Timing build;
    build.add(timeOnce([&] {
        view = new View(host);
        view->resize(width, 640);
        view->show();
    }));
    report(what, build);
    return view;
}

}  // namespace

int main(int argc, char** argv) {
    ProcessSetup::beforeAnything();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Animations::setEnabled(false);

    {
        BenchHost host;
        host.cards = makeCards(200, 50);
        auto* view = timedBuild<SafeCachesWorkspace>(host, 760, "cache workspace: build (200 cards x 50)");
        Timing filter;
        for (CleanCategoryFilter f : allCleanCategoryFilters()) {
            filter.add(timeOnce([&] { host.setSelectedSafeCategory(f); }));
        }
        filter.add(timeOnce([&] { host.setSelectedSafeCategory(CleanCategoryFilter::all); }));
        report("cache workspace: chip filter", filter);
        report("cache workspace: scroll top to bottom", scrollThrough(view->scrollArea(), 100));
        delete view;
    }
    {
        BenchHost host;
        host.files = makeFiles(10'000);
        auto* view = timedBuild<LargeMediaWorkspace>(host, 760, "large-media workspace: build (10,000 files)");
        Timing filter;
        QString typed;
        for (QChar letter : QStringLiteral("clip_99")) {
            typed += letter;
            filter.add(timeOnce([&] { host.setLargeFileSearchQuery(typed); }));
        }
        filter.add(timeOnce([&] { host.setLargeFileSearchQuery(QString()); }));
        report("large-media workspace: type a search, clear it", filter);
        report("large-media workspace: scroll top to bottom", scrollThrough(view->scrollArea(), 100));
        delete view;
    }
    {
        // The model publishes at most 32 entries; a stand-in engine hands it far more, to show the list
        // does not care how long it is.
        const ExplorerEngine::DirectoryInspection listing = makeListing(100'000);
        ExplorerServices services;
        services.realHome = [] { return QUrl::fromLocalFile(QStringLiteral("/home/bench")); };
        services.inspectDirectory = [listing](const QUrl&, int) { return listing; };
        services.scanLaunchAgents = [](const QUrl&) { return QList<LaunchAgentEntry>(); };
        ExplorerModel model(services);
        BenchHost host;
        host.explorerModel = &model;
        auto* view = timedBuild<ExplorerWorkspaceView>(host, 1000, "explorer workspace: build");
        QElapsedTimer wait;
        wait.start();
        while ((model.isScanningFolder() || model.nodes().isEmpty()) && wait.elapsed() < 60000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        Timing publish;
        publish.add(timeOnce([&] { model.browseFolder(QUrl::fromLocalFile(QStringLiteral("/home/bench"))); }));
        while (model.isScanningFolder() && wait.elapsed() < 120000) {
            publish.add(timeOnce([] { QCoreApplication::processEvents(QEventLoop::AllEvents, 5); }));
        }
        std::printf("explorer listing shown: %lld entries\n", qlonglong(view->nodeList()->nodeModel()->rowCount()));
        report("explorer workspace: list again (100,000 entries)", publish);
        report("explorer workspace: scroll top to bottom", scrollThrough(view->nodeList(), 100));
        delete view;
    }
    {
        BenchHost host;
        host.bloats = makeBloats(5'000);
        host.groups = makeGroups(2'000);
        auto* view = timedBuild<DevAndDuplicatesWorkspace>(host, 760, "developer workspace: build (5,000 folders)");
        report("developer workspace: scroll top to bottom", scrollThrough(view->scrollArea(), 100));
        Timing tab;
        tab.add(timeOnce([&] { host.setDevSubTab(1); }));
        report("developer workspace: clones tab (2,000 groups)", tab);
        Timing more;
        for (int press = 0; press < 10; ++press) {
            more.add(timeOnce([&] { host.setVisibleDuplicateLimit(host.visibleDuplicateLimit() + 30); }));
        }
        report("developer workspace: Show More, ten presses", more);
        report("developer workspace: scroll the groups", scrollThrough(view->scrollArea(), 100));
        delete view;
    }
    return 0;
}
