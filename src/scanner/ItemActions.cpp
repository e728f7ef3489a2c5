#include "scanner/StorageScanner.h"

#include "clean/ignore/IgnoreFromResults.h"
#include "core/ignore/IgnoreListManager.h"
#include "platform/Paths.h"
#include "scan/keep/KeepPolicy.h"

void StorageScanner::ignoreBatchAndRemoveFromResults(const QList<QUrl>& urls, const QString& label) {
    if (urls.isEmpty()) return;
    IgnoreListManager* ignoreList = environment_.cleaning.ignoreList ? environment_.cleaning.ignoreList()
                                                                        : &IgnoreListManager::shared();
    if (ignoreList) ignoreList->addIgnoredBatch(urls);

    const QString realHomePath = this->realHomePath();
    const DupKeepPolicy policy = dupKeepPolicy_;
    IgnoreFromResults::Lists lists{ruleCards_, projectBloats_, largeFiles_, duplicateGroups_, installedApps_};
    IgnoreFromResults::apply(lists, urls, [&](QList<DuplicateFileMember>& members) {
        KeepPolicy::sortAndLockMembers(members, policy, realHomePath);
    });
    std::optional<ResultsBatch> batch(std::in_place, *this);
    setRuleCards(lists.ruleCards);
    setProjectBloats(lists.projectBloats);
    setLargeFiles(lists.largeFiles);
    setDuplicateGroups(lists.duplicateGroups);
    setInstalledApps(lists.installedApps);
    batch.reset();

    CleaningBanner banner;
    banner.kind = CleaningBanner::Kind::ignore;
    banner.label = label;
    setCleaningBanner(banner);
}

void StorageScanner::ignorePathAndRemoveFromResults(const QUrl& url) {
    ignoreBatchAndRemoveFromResults({url}, Paths::lastPathComponent(url.path()));
}

void StorageScanner::revealInFinder(const QUrl& url) {
    if (environment_.cleaning.reveal) environment_.cleaning.reveal(url);
}

void StorageScanner::openWithDefaultApp(const QUrl& url) {
    if (environment_.cleaning.open) environment_.cleaning.open(url);
}

void StorageScanner::trashSingleItem(const QUrl& url, qint64 sizeBytes, const QString& label,
                                        std::function<void()> onCompleted) {
    trashItems({PurgeItem{url, sizeBytes, label}}, label, std::move(onCompleted));
}

void StorageScanner::trashItems(QList<PurgeItem> items, const QString& label, std::function<void()> onCompleted) {
    executeAnimatedPurge(std::move(items), label,
                         [onCompleted = std::move(onCompleted)](const QSet<QString>&) {
                             if (onCompleted) onCompleted();
                         });
}
