// The window's side of every clean started from the hero: what the workspace in view has selected,
// whether a clean asks first, and which purge command runs.

#include "core/access/SandboxAccessManager.h"
#include "scanner/StorageScanner.h"
#include "window/access/AccessTexts.h"
#include "window/CleanConfirmationTexts.h"
#include "window/CleanTriggerLogic.h"
#include "window/MainView.h"

using namespace CleanTriggerLogic;

namespace {

InspectedItemSync::ScannerLists listsOfScanner(const StorageScanner* scanner) {
    if (!scanner) return {};
    return {scanner->ruleCards(), scanner->projectBloats(), scanner->duplicateGroups(), scanner->largeFiles(),
            scanner->installedApps()};
}

CleanTab tabOf(const MainViewState& state) {
    return cleanTab(state.selectedWorkspace, state.devSubTab, state.appSlimmingOnlyCache);
}

}  // namespace

qint64 MainView::currentTabSelectedBytes() const {
    if (!scanner_) return 0;
    const SelectedTotals totals{scanner_->totalSelectedSafeBytes(),      scanner_->totalSelectedBloatBytes(),
                                scanner_->totalSelectedDuplicateBytes(), scanner_->totalSelectedLargeFileBytes(),
                                scanner_->totalSelectedAppOrphanBytes(), scanner_->totalSelectedUninstallBytes()};
    return selectedBytes(tabOf(state_), totals);
}

int MainView::currentTabSelectedCount() const { return selectedCount(tabOf(state_), listsOfScanner(scanner_.get())); }

QString MainView::primaryActionButtonTitle() const {
    const bool trashOn = scanner_ ? scanner_->moveToTrashByDefault() : true;
    return primaryTitle(tabOf(state_), trashOn, currentTabSelectedBytes(), language());
}

void MainView::triggerPrimaryCleanAction() {
    pendingItems_ = selectedItems(tabOf(state_), listsOfScanner(scanner_.get()));
    presentCleanConfirmationIfNeeded(currentTabSelectedBytes(), std::max(currentTabSelectedCount(), 1), false, [this] {
        // Read when the clean runs, not when it was asked for.
        if (access_ && primaryCleanRoute(state_.selectedWorkspace, state_.appSlimmingOnlyCache, access_->isSandboxed(),
                                         access_->applicationsGranted()) ==
                           PrimaryCleanRoute::askApplicationsThenUninstall) {
            performApplicationsGrant(true);
            return;
        }
        executeDirectCleanForCurrentTab();
    });
}

void MainView::triggerMasterSmartClean() {
    if (!scanner_) return;
    StorageScanner* scanner = scanner_.get();
    pendingItems_ = masterItems(listsOfScanner(scanner));
    presentCleanConfirmationIfNeeded(scanner->totalMasterSmartCleanBytes(), masterCount(listsOfScanner(scanner)), true,
                                     [scanner] { scanner->purgeAllMasterSmartSelected(); });
}

void MainView::presentCleanConfirmationIfNeeded(qint64 bytes, int count, bool master,
                                                   std::function<void()> onConfirm) {
    const bool trashOn = scanner_ ? scanner_->moveToTrashByDefault() : true;
    const CleanTab tab = tabOf(state_);
    const InspectedItemSync::ScannerLists lists = listsOfScanner(scanner_.get());
    // What cannot come back from the Trash is never taken without the destructive question, and that
    // question counts what is deleted for good apart from what goes to the Trash.
    const CleanSplit split =
        trashOn ? cleanSplit(tab, master, lists, trashOn,
                             scanner_ ? scanner_->environment().cleaning.temporaryPrefixes : QStringList())
                : CleanSplit{};
    const bool forGood = !trashOn || split.forGoodCount > 0;
    if (!forGood && runsAtOnce(tab, trashOn, master, isRisky(tab, lists))) {
        if (onConfirm) onConfirm();
        return;
    }
    const CleanConfirmationTexts texts =
        trashOn && forGood ? partlyForGoodConfirmationTexts(split.forGoodCount, split.forGoodBytes, split.trashCount,
                                                            split.trashBytes, language())
                           : cleanConfirmationTexts(!forGood, count, bytes, language());
    // The question names what it will take, not only how many.
    QList<std::pair<QString, qint64>> named;
    for (const NamedSize& item : std::exchange(pendingItems_, {})) named.append({item.name, item.bytes});
    const QString listing = cleanItemListing(named, language());
    const QString message = listing.isEmpty() ? texts.message : texts.message + QStringLiteral("\n\n") + listing;
    setPendingConfirmation(
        PendingConfirmation(texts.title, message, texts.confirmButtonTitle, forGood, std::move(onConfirm)));
}

void MainView::executeDirectCleanForCurrentTab() {
    if (!scanner_) return;
    switch (tabOf(state_)) {
    case CleanTab::safeCaches: scanner_->purgeSelectedSafeCaches(); break;
    case CleanTab::buildFolders: scanner_->purgeSelectedProjectBloats(); break;
    case CleanTab::duplicates: scanner_->purgeSelectedDuplicates(); break;
    case CleanTab::largeMedia: scanner_->purgeSelectedLargeFiles(); break;
    case CleanTab::appLeftovers: scanner_->uninstallSelectedApps(true); break;
    case CleanTab::appUninstall: scanner_->uninstallSelectedApps(false); break;
    case CleanTab::explorer: break;
    }
}
