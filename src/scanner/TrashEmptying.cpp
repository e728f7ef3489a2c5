#include "scanner/StorageScanner.h"

#include <memory>

#include "clean/restore/BatchRestore.h"
#include "clean/restore/TrashCopy.h"
#include "clean/trash/TrashEmptyingRun.h"

namespace {

// What the worker hands back, read on the main thread once it has posted its end (or been joined).
struct EmptyingShared {
    TrashEmptyingRun::Listing listing;
    TrashEmptyingRun::Outcome outcome;
    DiskOverview overview;
    // The history's records whose items are still in the Trash afterwards.
    QList<PurgeHistoryRecord> keptHistory;
    // The history file as the worker wrote it (none: not written).
    std::optional<HistoryFileWrite> historyWrite;
};

}  // namespace

void StorageScanner::emptySystemTrashNow() {
    if (isPurgingAnimation_ || isScanning_) return;
    const PlatformTrash trash = cleaningTrash();

    setCleaningWorkKind(CleaningWorkKind::trashEmptying);
    setIsPurgingAnimation(true);
    setPurgeTotalCount(1);
    setPurgeProcessedCount(0);
    setPurgeProgress(0.05);
    setPurgeCurrentItemName(trashEmptyingProgressText());
    setPurgeFreedSoFarBytes(0);

    auto shared = std::make_shared<EmptyingShared>();
    using State = TrashEmptyingRun::Listing::State;

    auto finish = [this, shared, startedFrom = recentPurgeRecords_] {
        const TrashEmptyingRun::Listing& listing = shared->listing;
        // A banner says whether the history was saved: one made here is waited for.
        auto showLater = std::make_shared<CleaningBanner>();
        const auto publishKeptHistory = [&] {
            return publishJobHistory(shared->keptHistory, startedFrom, shared->historyWrite,
                                     [this, showLater](bool) { setCleaningBanner(*showLater); })
                .has_value();
        };
        if (listing.state == State::unreadable) {
            // Nothing is known about what the Trash holds: the history stays, and no success is reported.
            setIsPurgingAnimation(false);
            setCleaningBanner(CleaningBanner::of(CleaningBanner::Kind::trashUnreadable));
            return;
        }
        if (listing.isEmpty()) {
            setIsPurgingAnimation(false);
            *showLater = CleaningBanner::of(CleaningBanner::Kind::trashAlreadyEmpty);
            if (publishKeptHistory()) setCleaningBanner(*showLater);
            refreshDiskOverviewAsync();
            return;
        }
        if (environment_.cleaning.playSound) environment_.cleaning.playSound(QStringLiteral("Glass"));
        const qint64 reclaimed = shared->outcome.reclaimedBytes();
        setIsPurgingAnimation(false);
        // Only what really left the Trash loses its record; what stayed can still be restored.
        const bool savedNow = publishKeptHistory();
        setOverview(shared->overview);
        setLastFreedBytes(reclaimed);
        setSessionTotalFreedBytes(sessionTotalFreedBytes_ + reclaimed);
        CleaningBanner banner;
        banner.kind = CleaningBanner::Kind::trashEmptied;
        banner.count = shared->outcome.removedCount;
        banner.bytes = reclaimed;
        *showLater = banner;
        if (savedNow) setCleaningBanner(banner);
    };

    // The scanner is going away before the finish could run: the history must still say what is gone.
    auto teardown = [this, shared] {
        if (shared->listing.state != State::unreadable) keepJobHistory(shared->keptHistory, shared->historyWrite);
    };

    auto work = [this, trash, shared, trashFilesDir = environment_.trashFilesDir(), measure = overviewMeasure(),
                 history = recentPurgeRecords_, dataHome = environment_.dataHome, base = historyBase_](int generation) {
        shared->listing = TrashEmptyingRun::list(trash);
        if (shared->listing.state == State::unreadable) return;
        if (!shared->listing.isEmpty()) {
            const int count = static_cast<int>(shared->listing.entries.size());
            postCleaningStep(generation, [this, count] { setPurgeTotalCount(count); });
            shared->outcome =
                TrashEmptyingRun::removeAll(trash, shared->listing, [&](const TrashEmptyingRun::Progress& p) {
                    postCleaningProgress([this, p, count] {
                        publishPurgeProgress(p.currentItemName, p.processedCount, p.progress, p.freedSoFarBytes,
                                             count);
                    });
                });
            shared->keptHistory = BatchRestore::withTrashCopies(
                history, &TrashCopy::hasCopy);
            shared->overview = measure ? measure(trashFilesDir) : DiskOverview{};
        }
        // An empty Trash holds nothing of the history.
        shared->historyWrite = writeHistoryFile(shared->keptHistory, dataHome, base);
    };
    startCleaningWork(std::move(work), std::move(finish), std::move(teardown));
}
