#include "scanner/MacStorageScanner.h"

#include "clean/ignore/IgnoreFromResults.h"
#include "core/ignore/MacIgnoreListManager.h"
#include "platform/Paths.h"
#include "scan/keep/KeepPolicy.h"

void MacStorageScanner::ignoreBatchAndRemoveFromResults(const QList<QUrl>& urls, const QString& label) {
    if (urls.isEmpty()) return;
    MacIgnoreListManager* ignoreList = environment_.cleaning.ignoreList ? environment_.cleaning.ignoreList()
                                                                        : &MacIgnoreListManager::shared();
    if (ignoreList) ignoreList->addIgnoredBatch(urls);

    const QString realHomePath = this->realHomePath();
    const DupKeepPolicy policy = dupKeepPolicy_;
    IgnoreFromResults::Lists lists{ruleCards_, projectBloats_, largeFiles_, duplicateGroups_, installedApps_};
    IgnoreFromResults::apply(lists, urls, [&](QList<DuplicateFileMember>& members) {
        KeepPolicy::sortAndLockMembers(members, policy, realHomePath);
    });
    setRuleCards(lists.ruleCards);
    setProjectBloats(lists.projectBloats);
    setLargeFiles(lists.largeFiles);
    setDuplicateGroups(lists.duplicateGroups);
    setInstalledApps(lists.installedApps);

    CleaningBanner banner;
    banner.kind = CleaningBanner::Kind::ignore;
    banner.label = label;
    setCleaningBanner(banner);
}

void MacStorageScanner::ignorePathAndRemoveFromResults(const QUrl& url) {
    ignoreBatchAndRemoveFromResults({url}, Paths::lastPathComponent(url.path()));
}

void MacStorageScanner::revealInFinder(const QUrl& url) {
    if (environment_.cleaning.reveal) environment_.cleaning.reveal(url);
}

void MacStorageScanner::openWithDefaultApp(const QUrl& url) {
    if (environment_.cleaning.open) environment_.cleaning.open(url);
}

void MacStorageScanner::trashSingleItem(const QUrl& url, qint64 sizeBytes, const QString& label,
                                        std::function<void()> onCompleted) {
    executeAnimatedPurge({PurgeItem{url, sizeBytes, label}}, label,
                         [onCompleted = std::move(onCompleted)](const QSet<QString>&) {
                             if (onCompleted) onCompleted();
                         });
}
