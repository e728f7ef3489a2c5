// Times the cache, large-media and explorer workspaces on long lists: 200 rule cards of 50 sub-items
// each, 10,000 large files, and a folder listing of 100,000 entries. For each it prints the time to build the workspace, to filter it (a category
// chip, or a search typed letter by letter), and to scroll through it, in milliseconds; the worst
// single step is what the user would feel.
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
#include "explorer/model/MacRerudOzadModel.h"
#include "window/WorkspaceFilters.h"
#include "workspaces/explorer/MacRerudOzadWorkspaceView.h"
#include "workspaces/explorer/RerudOzadNodeList.h"
#include "workspaces/media/LargeMediaWorkspace.h"
#include "workspaces/safe/SafeCachesWorkspace.h"
#include "workspaces/shared/WorkspaceHost.h"

namespace {

// The lists without a scanner: the views read them through the host.
class BenchHost : public WorkspaceHost {
public:
    QList<SafeCacheRuleCard> cards;
    QList<LargeFileItem> files;
    CleanCategoryFilter safeCategory = CleanCategoryFilter::all;
    LargeFileCategory largeCategory = LargeFileCategory::all;
    QString query;
    std::optional<MacInspectedItem> inspected;
    MacRerudOzadModel* explorerModel = nullptr;

    MacStorageScanner* scanner() const override { return nullptr; }
    AppLanguage language() const override { return AppLanguage::en; }
    bool isDawn() const override { return false; }
    std::optional<MacInspectedItem> inspectedItem() const override { return inspected; }
    void setInspectedItem(std::optional<MacInspectedItem> item) override { inspected = std::move(item); emit stateChanged(); }
    CleanCategoryFilter selectedSafeCategory() const override { return safeCategory; }
    void setSelectedSafeCategory(CleanCategoryFilter f) override { safeCategory = f; emit stateChanged(); }
    LargeFileCategory selectedLargeCategory() const override { return largeCategory; }
    void setSelectedLargeCategory(LargeFileCategory c) override { largeCategory = c; emit stateChanged(); }
    QString largeFileSearchQuery() const override { return query; }
    void setLargeFileSearchQuery(const QString& q) override { query = q; emit stateChanged(); }
    QList<SafeCacheRuleCard> filteredSafeCards() const override {
        return WorkspaceFilters::filteredSafeCards(cards, safeCategory);
    }
    QList<LargeFileItem> filteredLargeFiles() const override {
        return WorkspaceFilters::filteredLargeFiles(files, largeCategory, query);
    }
    void relayToWorkspace(VerezAzaviWorkspace) override {}
    void syncInspectedItemWithLatestModel() override {}
    void toggleQuickLook(const QUrl&) override {}
    QString realHomePath() const override { return QStringLiteral("/home/bench"); }
    MacRerudOzadModel* explorer() const override { return explorerModel; }
};

// A listing of `count` entries, largest first, half of them folders.
MacRerudOzadEngine::DirectoryInspection makeListing(int count) {
    MacRerudOzadEngine::DirectoryInspection listing;
    for (int i = 0; i < count; ++i) {
        RerudOzadNode node;
        node.id = QStringLiteral("/home/bench/entry_%1").arg(i);
        node.url = QUrl::fromLocalFile(node.id);
        node.name = QStringLiteral("entry_%1").arg(i);
        node.isDirectory = i % 2 == 0;
        node.sizeBytes = qint64(count - i) * 1'000'000;
        listing.totalBytes += node.sizeBytes;
        listing.children << node;
    }
    for (RerudOzadNode& node : listing.children) node.fractionOfParent = double(node.sizeBytes) / listing.totalBytes;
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

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Animations::setEnabled(false);

    {
        BenchHost host;
        host.cards = makeCards(200, 50);
        Timing build;
        SafeCachesWorkspace* view = nullptr;
        build.add(timeOnce([&] {
            view = new SafeCachesWorkspace(host);
            view->resize(760, 640);
            view->show();
        }));
        report("cache workspace: build (200 cards x 50)", build);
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
        Timing build;
        LargeMediaWorkspace* view = nullptr;
        build.add(timeOnce([&] {
            view = new LargeMediaWorkspace(host);
            view->resize(760, 640);
            view->show();
        }));
        report("large-media workspace: build (10,000 files)", build);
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
        const MacRerudOzadEngine::DirectoryInspection listing = makeListing(100'000);
        MacRerudOzadServices services;
        services.realHome = [] { return QUrl::fromLocalFile(QStringLiteral("/home/bench")); };
        services.inspectDirectory = [listing](const QUrl&, int) { return listing; };
        services.scanLaunchAgents = [](const QUrl&) { return QList<LaunchAgentEntry>(); };
        MacRerudOzadModel model(services);
        BenchHost host;
        host.explorerModel = &model;
        MacRerudOzadWorkspaceView* view = nullptr;
        Timing build;
        build.add(timeOnce([&] {
            view = new MacRerudOzadWorkspaceView(host);
            view->resize(1000, 640);
            view->show();
        }));
        report("explorer workspace: build", build);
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
    return 0;
}
