#include "scanner/StorageScanner.h"

#include <unistd.h>

#include <algorithm>

#include <QCoreApplication>
#include <QHash>
#include <QMetaObject>
#include <QTimer>
#include <QUuid>
#include <memory>

#include "clean/purge/PurgeFileOps.h"
#include "clean/purge/PurgeWorker.h"
#include "core/history/PendingHistoryJournal.h"
#include "platform/Paths.h"
#include "platform/RealHome.h"
#include "platform/files/ItemExists.h"
#include "scanner/BannerTextsWarmUp.h"

namespace {

// What the worker hands back, read on the main thread once it has posted its end (or been joined).
struct PurgeShared {
    PurgeWorker::Outcome outcome;
    DiskOverview overview;
    // The history file as the worker wrote it at the end (none: not written, nothing was recorded).
    std::optional<HistoryFileWrite> historyWrite;
    // Some record lies in a volume's Trash, which the measurement at the end did not cover.
    bool volumeTrashTouched = false;
};

}  // namespace

PurgeSkipRules::Context StorageScanner::purgeRules() const {
    PurgeSkipRules::Context rules;
    rules.trashDir = PlatformTrash(environment_.dataHome).trashDir();
    rules.homeFolders = {Paths::standardizedPath(homeURL_.path()), RealHome::path()};
    rules.lockedOriginalPaths = lockedOriginalPaths();
    // The applications' places of the real home where this desktop keeps them, and those of a scanned
    // folder at their defaults (it has no variables of its own; nothing is read from disk here).
    const XdgHomes& real = environment_.applicationRoots.desktop.xdg;
    const QString scanned = Paths::standardizedPath(homeURL_.toLocalFile());
    if (!real.home.isEmpty()) rules.desktopHomes.append(real);
    if (real.home != scanned) rules.desktopHomes.append(XdgHomes::defaultsFor(scanned));
    // The program's own files (its history, its settings wherever they lie) are kept like the Trash.
    rules.protectedFolders = {Paths::appending(environment_.dataHome, QStringLiteral("Kestrale"))};
    for (const XdgHomes& homes : rules.desktopHomes) {
        for (const QString& own : homes.ownFolders) {
            if (!rules.protectedFolders.contains(own)) rules.protectedFolders.append(own);
        }
    }
    return rules;
}

QSet<QUrl> StorageScanner::purgeRefusals(const QList<QUrl>& urls) const {
    const PurgeSkipRules::Context rules = purgeRules();
    QSet<QUrl> refused;
    for (const QUrl& url : urls) {
        const std::optional<PurgeSkipRules::Reason> reason = PurgeSkipRules::skipReason(url, rules);
        if (reason && *reason != PurgeSkipRules::Reason::busyApplication) refused.insert(url);
    }
    return refused;
}

QFuture<QSet<QUrl>> StorageScanner::refusalsNow(const QList<QUrl>& urls) const {
    PurgeSkipRules::Context rules = purgeRules();
    rules.exists = ItemExists::at;
    return ::runOff(std::stop_token{}, [rules = std::move(rules), urls, captureRunning = environment_.captureRunningApps]() mutable {
        if (captureRunning) rules.running = captureRunning();
        QSet<QUrl> refused;
        for (const QUrl& url : urls) {
            if (PurgeSkipRules::skipReason(url, rules)) refused.insert(url);
        }
        return refused;
    });
}

void StorageScanner::executeAnimatedPurge(QList<PurgeItem> items, QString label,
                                             std::function<void(QSet<QString>)> onItemCleaned) {
    if (items.isEmpty() || isPurgingAnimation_ || isScanning_) return;

    PurgeWorker::Job job;
    job.moveToTrash = moveToTrashByDefault_;
    job.rules = purgeRules();
    job.rules.exists = ItemExists::at;
    job.trashFilesDir = environment_.trashFilesDir();
    job.temporaryPrefixes = environment_.cleaning.temporaryPrefixes;
    job.batchID = QUuid::createUuid();
    job.label = label;
    job.items = items;

    setCleaningWorkKind(CleaningWorkKind::purge);
    setIsPurgingAnimation(true);
    setPurgeTotalCount(static_cast<int>(items.size()));
    setPurgeProcessedCount(0);
    setPurgeProgress(0.08);
    setPurgeFreedSoFarBytes(0);
    setPurgeCurrentItemName(items.first().name);

    auto shared = std::make_shared<PurgeShared>();

    // The names of the items by path: a banner of one cleaned item names it.
    QHash<QString, QString> namesByPath;
    for (const PurgeItem& item : items) namesByPath.insert(item.url.path(), item.name);
    // A batch that deletes every item for good (all on temporary storage) is spoken of as a delete, whatever
    // the Trash setting: "Could not delete", never "Could not move … to Trash".
    const bool allForGood = std::all_of(items.cbegin(), items.cend(), [&job](const PurgeItem& item) {
        return PurgeWorker::deletesForGood(item.url.path(), job);
    });

    auto finish = [this, shared, label, namesByPath = std::move(namesByPath), trashOn = job.moveToTrash && !allForGood,
                   onItemCleaned = std::move(onItemCleaned),
                   historyAtStart = recentPurgeRecords_] {
        const PurgeWorker::Outcome& outcome = shared->outcome;
        if (environment_.cleaning.playSound) {
            environment_.cleaning.playSound(outcome.cleanedCount > 0 ? QStringLiteral("Glass")
                                                                     : QStringLiteral("Funk"));
        }
        sessionCleanedPaths_.unite(outcome.cleanedPaths);
        if (onItemCleaned) onItemCleaned(outcome.cleanedPaths);
        setIsPurgingAnimation(false);
        setOverview(shared->overview);
        setLastFreedBytes(outcome.freedBytes);
        setLastSkippedCount(outcome.skippedCount);
        setSessionTotalFreedBytes(sessionTotalFreedBytes_ + outcome.freedBytes);
        // A save made here tells whether it succeeded later: the banner waits for it.
        auto showLater = std::make_shared<std::function<void(bool)>>();
        const std::optional<bool> historySaved =
            outcome.records.isEmpty()
                ? std::optional<bool>(true)
                : publishJobHistory(outcome.records + recentPurgeRecords_, historyAtStart, shared->historyWrite,
                                    [showLater](bool saved) { if (*showLater) (*showLater)(saved); });
        // What went to a volume's Trash was not yet known to the measurement that just ended.
        if (shared->volumeTrashTouched) refreshDiskOverviewAsync();
        CleaningBanner banner;
        banner.count = outcome.cleanedCount;
        banner.skippedCount = outcome.skippedCount;
        banner.unrecordedCount = outcome.unrecordedCount;
        banner.changedCount = outcome.changedCount;
        banner.deniedCount = outcome.deniedCount;
        banner.moveFailedCount = outcome.moveFailedCount;
        banner.deletedCount = trashOn ? outcome.deletedCount : 0;
        banner.bytes = outcome.freedBytes;
        banner.movedToTrash = trashOn;
        banner.busyApplications = outcome.busyApplications;
        banner.label = label;
        if (outcome.cleanedCount == 1 && outcome.cleanedPaths.size() == 1) {
            banner.name = namesByPath.value(*outcome.cleanedPaths.constBegin());
        } else if (outcome.cleanedCount == 0 && namesByPath.size() == 1) {
            // A batch of one that moved nothing says which item it could not move.
            banner.name = namesByPath.constBegin().value();
        }
        // The records stay in the list either way, and the next save writes them.
        *showLater = [this, banner, busyPlaces = outcome.busyPlaces](bool saved) mutable {
            banner.kind = saved ? CleaningBanner::Kind::purge : CleaningBanner::Kind::purgeHistoryNotSaved;
            setCleaningBanner(banner);
            lastBannerBusyPlaces_ = busyPlaces;
        };
        if (historySaved) (*showLater)(*historySaved);
    };

    // The scanner is going away before the finish could run: keep the records of what was moved.
    auto teardown = [this, shared] {
        if (shared->outcome.records.isEmpty()) return;
        keepJobHistory(shared->outcome.records + recentPurgeRecords_, shared->historyWrite);
    };

    // Until the purge ends, each record is stored in its own journal as soon as its item is in the Trash.
    auto work = [this, job = std::move(job), shared, trashFilesDir = environment_.trashFilesDir(),
                 dataHome = environment_.dataHome, measure = overviewMeasure(), pause = environment_.cleaning.pause,
                 captureRunning = environment_.captureRunningApps, history = recentPurgeRecords_,
                 base = historyBase_, lookup = environment_.trashTopDirLookup](int) mutable {
        // The running applications are read from /proc here, not on the main thread.
        if (captureRunning) job.rules.running = captureRunning();
        // What the running applications hold is gathered once here, not again for every item.
        job.rules = PurgeSkipRules::withBusyPlaces(std::move(job.rules));
        // The Trash with the volume Trash folders of the history, found here: that examines the disk.
        SystemPurgeFileOps ops{historyTrash(dataHome, lookup, history)};
        PendingHistoryJournal journal(dataHome);
        PurgeWorker::Hooks hooks;
        // A record that cannot be journalled is still in the outcome: the end of the purge saves it.
        hooks.recorded = [&journal](const PurgeHistoryRecord& record) { journal.append(record); };
        // An item that would reach the Trash without a .trashinfo moves only once this line is written.
        hooks.intend = [&journal](const PurgeHistoryRecord& record) { return journal.intend(record); };
        // Beside its .trashinfo it reaches the disk with the next confirmations, not before every move.
        hooks.intendBesideTrashInfo = [&journal](const PurgeHistoryRecord& record) {
            journal.intend(record, PendingHistoryJournal::Flush::withAppends);
        };
        hooks.publish = [this](const PurgeWorker::Progress& progress) {
            postCleaningProgress([this, progress] {
                publishPurgeProgress(progress.currentItemName, progress.processedCount, progress.progress,
                                     progress.freedSoFarBytes);
            });
        };
        hooks.pause = pause;
        shared->outcome = PurgeWorker::run(job, ops, hooks);
        const QList<PurgeHistoryRecord> updated = shared->outcome.records + history;
        // The disk is measured, and the Trash folders of the history found, while the history is written.
        QFuture<void> beside = ::runOff(std::stop_token{}, [&] {
            shared->overview = measure ? measure(trashFilesDir) : DiskOverview{};
            shared->volumeTrashTouched = historyTrash(dataHome, lookup, updated).trashDirs().size() > 1;
        });
        // The history is written here, off the main thread; the purge is over, so its journal goes too.
        if (!shared->outcome.records.isEmpty()) {
            shared->historyWrite = writeHistoryFile(updated, dataHome, base);
            // The file holds every record now: the journal's last lines need not reach the disk. Failed, the
            // journal stays (closed, so the next save takes it in).
            if (shared->historyWrite->error == 0) journal.discard();
        }
        beside.waitForFinished();
    };
    startCleaningWork(std::move(work), std::move(finish), std::move(teardown));
}

PlatformTrash StorageScanner::cleaningTrash() const {
    return historyTrash(environment_.dataHome, environment_.trashTopDirLookup, recentPurgeRecords_);
}

PlatformTrash StorageScanner::historyTrash(const QString& dataHome, const VolumeTrash::TopDirLookup& lookup,
                                           const QList<PurgeHistoryRecord>& history) {
    PlatformTrash trash = PlatformTrash(dataHome);
    if (lookup) trash = trash.withTopDirLookup(lookup);
    // The volume Trash folders that hold our records are emptied, measured and restored from too.
    QStringList volumeTrashes;
    for (const PurgeHistoryRecord& record : history) {
        const QString trashed = record.trashedURL.path();
        const QString dir = Paths::parentPath(Paths::parentPath(trashed));
        if (dir == trash.trashDir() || volumeTrashes.contains(dir) || !VolumeTrash::topDirOfShape(dir, ::getuid())) {
            continue;
        }
        if (trash.trashDirOfEntry(trashed)) volumeTrashes.append(dir);
    }
    return trash.withVolumeTrashes(volumeTrashes);
}

void StorageScanner::setCleaningBanner(const CleaningBanner& given) {
    CleaningBanner banner = given;
    // Every save's outcome reaches historyUnsaved_; a failed one reaches the user with the next banner. The purge
    // banners have their own words for it.
    const bool purgeKind = banner.kind == CleaningBanner::Kind::purge ||
                           banner.kind == CleaningBanner::Kind::purgeHistoryNotSaved;
    if (historyUnsaved_ && !purgeKind) banner.historyNotSaved = true;
    lastCleaningBanner_ = banner;
    lastCleaningBannerText_ = banner.text();
    lastBannerBusyPlaces_.clear();
    lastBannerNotes_.clear();
    if (lastPurgeBanner_ == lastCleaningBannerText_) {
        emit bannerChanged();  // the same words for another outcome
        return;
    }
    setLastPurgeBanner(lastCleaningBannerText_);
}

std::optional<CleaningBanner> StorageScanner::lastCleaningBanner() const {
    if (!lastCleaningBanner_ || lastPurgeBanner_ != lastCleaningBannerText_) return std::nullopt;
    return lastCleaningBanner_;
}

QList<LanguageTexts> StorageScanner::lastBannerNotes() const {
    return lastCleaningBanner() ? lastBannerNotes_ : QList<LanguageTexts>();
}

void StorageScanner::finishCleaningWorkNow() { cleaningWork_.finishNow(); }

namespace {

// One repaint of the purge card per frame is all a user can see.
constexpr int kProgressFrameMs = 16;

}  // namespace

void StorageScanner::startCleaningWork(std::function<void(int generation)> work, std::function<void()> finish,
                                          std::function<void()> teardown) {
    if (!quitWaitsForCleaning_ && QCoreApplication::instance()) {
        // When the event loop ends, the finish runs at once, with everything still alive.
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
            quitting_ = true;
            finishCleaningWorkNow();
            // A save its end asked for is made before the process goes.
            historyWrites_.waitForAll();
        });
        quitWaitsForCleaning_ = true;
    }
    // Whichever way the work returns, its finish follows on the main thread, after its last figures.
    auto workThenFinish = [this, work = std::move(work)](int generation) {
        work(generation);
        QMetaObject::invokeMethod(this, [this, generation] { cleaningWork_.runFinish(generation); },
                                  Qt::QueuedConnection);
    };
    auto finishWithFigures = [this, finish = std::move(finish)] {
        cleaningProgressFrames_->stop();
        flushCleaningProgress();
        finish();
    };
    // Its banner's words are made on this thread when it ends.
    warmUpBannerTexts();
    // Whatever an earlier job left unshown is stale (no worker runs now: busy flags keep jobs apart).
    cleaningProgress_.take();
    if (!cleaningProgressFrames_) {
        cleaningProgressFrames_ = new QTimer(this);
        cleaningProgressFrames_->setInterval(kProgressFrameMs);
        connect(cleaningProgressFrames_, &QTimer::timeout, this, [this] { flushCleaningProgress(); });
    }
    cleaningProgressFrames_->start();
    cleaningWork_.start(std::move(workThenFinish), std::move(finishWithFigures), std::move(teardown));
}

void StorageScanner::postCleaningProgress(std::function<void()> step) {
    // The frame timer takes it; nothing is posted per item.
    cleaningProgress_.put(std::move(step));
}

void StorageScanner::flushCleaningProgress() {
    if (const std::function<void()> step = cleaningProgress_.take()) step();
}

void StorageScanner::publishPurgeProgress(const QString& currentItemName, int processedCount, double progress,
                                          qint64 freedSoFarBytes, std::optional<int> totalCount) {
    bool changed = false;
    if (totalCount && purgeTotalCount_ != *totalCount) purgeTotalCount_ = *totalCount, changed = true;
    if (purgeCurrentItemName_ != currentItemName) purgeCurrentItemName_ = currentItemName, changed = true;
    if (purgeProcessedCount_ != processedCount) purgeProcessedCount_ = processedCount, changed = true;
    if (purgeProgress_ != progress) purgeProgress_ = progress, changed = true;
    if (purgeFreedSoFarBytes_ != freedSoFarBytes) purgeFreedSoFarBytes_ = freedSoFarBytes, changed = true;
    if (changed) emit purgeProgressChanged();
}

void StorageScanner::postCleaningStep(int generation, std::function<void()> step) {
    QMetaObject::invokeMethod(
        this,
        [this, generation, step = std::move(step)] {
            if (cleaningWork_.isCurrent(generation)) step();
        },
        Qt::QueuedConnection);
}
