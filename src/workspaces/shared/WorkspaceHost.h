#pragma once

#include <QSet>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

#include "appearance/WindowLook.h"
#include "core/confirm/PendingConfirmation.h"
#include "core/models/Models.h"
#include "explorer/values/LaunchAgentEntry.h"
#include "language/AppLanguage.h"
#include "platform/dirs/XdgHomes.h"
#include "core/models/ResultLists.h"
#include "workspaces/values/InspectedItem.h"
#include "workspaces/values/StateChanges.h"
#include "workspaces/values/Workspace.h"

class ExplorerModel;
class InlineMediaPlayer;

// What the workspace views read from and ask of the window that shows them: its language and palette,
// what its scanner publishes, the few fields of its state they show, and the operations they call. The
// window gives one host to all of its workspace views; tests can give their own, without a scanner.
// Before the window's scanner exists every reader answers empty and every operation does nothing.
class WorkspaceHost : public QObject, public WindowLook {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual std::optional<InspectedItem> inspectedItem() const = 0;
    virtual void setInspectedItem(std::optional<InspectedItem> item) = 0;
    virtual CleanCategoryFilter selectedSafeCategory() const = 0;
    virtual void setSelectedSafeCategory(CleanCategoryFilter filter) = 0;
    virtual LargeFileCategory selectedLargeCategory() const = 0;
    virtual void setSelectedLargeCategory(LargeFileCategory category) = 0;
    virtual QString largeFileSearchQuery() const = 0;
    virtual void setLargeFileSearchQuery(const QString& query) = 0;
    virtual QList<SafeCacheRuleCard> filteredSafeCards() const = 0;
    virtual QList<LargeFileItem> filteredLargeFiles() const = 0;
    // The scanner's whole list of large files, which filteredLargeFiles() is taken from in its order.
    virtual QList<LargeFileItem> largeFiles() const { return {}; }

    // The developer workspace: the scanner's build folders, duplicate groups and keep policy (empty
    // and the default before the scanner exists), the sub-tab (0 build folders, else clones) and how
    // many groups the clones list shows.
    virtual QList<ProjectBloatItem> projectBloats() const = 0;
    virtual QList<DuplicateFileGroup> duplicateGroups() const = 0;
    virtual DupKeepPolicy dupKeepPolicy() const = 0;
    virtual int devSubTab() const = 0;
    virtual void setDevSubTab(int subTab) = 0;
    virtual int visibleDuplicateLimit() const = 0;
    virtual void setVisibleDuplicateLimit(int limit) = 0;
    // The app workspace: the scanner's whole list, the searched and sorted rows, the mode (true:
    // leftovers only), the search text and sort mode, and what the Applications-folder banner reads.
    virtual QList<InstalledAppItem> installedApps() const = 0;
    virtual QList<InstalledAppItem> filteredInstalledApps() const = 0;
    virtual bool appSlimmingOnlyCache() const = 0;
    virtual void setAppSlimmingOnlyCache(bool onlyCache) = 0;
    virtual QString appSearchQuery() const = 0;
    virtual void setAppSearchQuery(const QString& query) = 0;
    virtual int appSortMode() const = 0;
    virtual void setAppSortMode(int mode) = 0;
    virtual bool isSandboxed() const = 0;
    virtual bool applicationsGranted() const = 0;

    // The scan's cache cards, whether all their items are selected, and the running scan's state.
    virtual QList<SafeCacheRuleCard> ruleCards() const { return {}; }
    // The desktop's folders the cards looked in, with the XDG variables that were not followed.
    virtual XdgHomes xdgHomes() const { return {}; }
    virtual bool areAllSafeItemsSelected() const { return false; }
    virtual bool isScanning() const { return false; }
    virtual double scanProgress() const { return 0.0; }
    virtual QString currentScanningPath() const { return {}; }

    // The operations on the scan's results (see StorageScanner): selection, keep policy, a new scan,
    // the file manager, the ignore list and a note in the banner.
    virtual void startScan() {}
    virtual void toggleCard(const QString& cardID) { Q_UNUSED(cardID) }
    virtual void toggleSubItem(const QString& cardID, const QString& subItemID) { Q_UNUSED(cardID) Q_UNUSED(subItemID) }
    virtual void setAllSafeCards(bool selected) { Q_UNUSED(selected) }
    virtual void toggleProjectBloat(const QString& id) { Q_UNUSED(id) }
    virtual void setAllProjectBloats(bool selected) { Q_UNUSED(selected) }
    virtual void toggleDuplicateGroup(const QString& groupID) { Q_UNUSED(groupID) }
    virtual void setAllDuplicates(bool selected) { Q_UNUSED(selected) }
    virtual void swapDuplicateLockedOriginal(const QString& groupID, const QString& memberID) {
        Q_UNUSED(groupID) Q_UNUSED(memberID)
    }
    virtual void applyDuplicateKeepPolicy(DupKeepPolicy policy) { Q_UNUSED(policy) }
    virtual void toggleLargeFile(const QString& id) { Q_UNUSED(id) }
    virtual void setAllLargeFiles(bool selected, LargeFileCategory category) { Q_UNUSED(selected) Q_UNUSED(category) }
    virtual void toggleInstalledApp(const QString& id) { Q_UNUSED(id) }
    virtual void setAllInstalledApps(bool selected, bool onlyCacheMode) { Q_UNUSED(selected) Q_UNUSED(onlyCacheMode) }
    virtual void reveal(const QUrl& url) { Q_UNUSED(url) }
    virtual void open(const QUrl& url) { Q_UNUSED(url) }
    // Adds the locations to the ignore list and takes them out of the results; `label` names them in the banner.
    virtual void ignore(const QList<QUrl>& urls, const QString& label) { Q_UNUSED(urls) Q_UNUSED(label) }
    virtual void ignorePath(const QUrl& url) { Q_UNUSED(url) }
    virtual void showBanner(const QString& text) { Q_UNUSED(text) }

    // Runs `refresh` (in `receiver`'s lifetime) when the contents or the selection of one of `lists` change.
    void followResultLists(ResultLists lists, QObject* receiver, const std::function<void()>& refresh);
    // Runs `refresh` (in `receiver`'s lifetime) when one of `changes` of the window state happens.
    void followState(StateChanges changes, QObject* receiver, const std::function<void()>& refresh);

    // Shows the workspace at once and inspects its first item.
    virtual void relayToWorkspace(Workspace workspace) = 0;
    virtual void syncInspectedItemWithLatestModel() = 0;
    // Opens the preview of `url`, switches it to `url`, or closes it when it already shows `url`.
    virtual void toggleQuickLook(const QUrl& url) = 0;
    // The user's real home folder, shown as "~".
    virtual QString realHomePath() const = 0;

    // The folder-size explorer's model; none before the window's first show.
    virtual ExplorerModel* explorer() const { return nullptr; }
    // Asks the window to remove one explorer entry or launch agent (it may ask the user first).
    virtual void trashFromExplorer(const QUrl& url, qint64 sizeBytes, const QString& name) {
        Q_UNUSED(url) Q_UNUSED(sizeBytes) Q_UNUSED(name)
    }
    // The same for several files as one batch named `label` (a unit's file and its enable links): one Undo
    // brings them all back. Each item: its location and size.
    virtual void trashGroupFromExplorer(const QList<std::pair<QUrl, qint64>>& items, const QString& label) {
        Q_UNUSED(items) Q_UNUSED(label)
    }
    // A user unit's file and its enable links, as one batch named `label` like trashGroupFromExplorer: once
    // the removal will happen (the user answered any question, and nothing of it would be refused), the
    // unit is stopped when it runs, and then its files go. A removal that cannot start now starts nothing
    // and the power tools say why.
    virtual void trashUnitFromExplorer(const QList<std::pair<QUrl, qint64>>& items, const QString& label,
                                       const LaunchAgentEntry& unit) {
        Q_UNUSED(items) Q_UNUSED(label) Q_UNUSED(unit)
    }
    // Asks the user `confirmation`'s question in the window's own dialog; its action runs only on yes. A host
    // without a window asks nobody and runs nothing.
    virtual void askToConfirm(PendingConfirmation confirmation) { Q_UNUSED(confirmation) }
    // The user's Trash folder, which is never offered for removal; empty when unknown.
    virtual QString trashRootPath() const { return {}; }
    // Those of `urls` the purge would refuse to move (a protected place, a kept copy): such an entry is
    // offered no Trash button.
    virtual QSet<QUrl> purgeRefusals(const QList<QUrl>&) const { return {}; }
    // The inspector's preview: the file the preview window shows (none while closed), the player the
    // window prepared for the inspected item's audio or video, and the thumbnails received so far.
    virtual std::optional<QUrl> quickLookURL() const;
    virtual void setQuickLookURL(std::optional<QUrl> url);
    virtual InlineMediaPlayer* avPlayer() const;
    virtual std::optional<QImage> thumbnail(const QString& path) const;
    // Asks for the thumbnail of `url` unless one is stored; it arrives later through stateChanged(thumbnails).
    virtual void generateThumbnail(const QUrl& url);

signals:
    // The scanner exists (first show).
    void scannerReady();
    // What the scanner publishes, by concern (see StorageScanner's signals).
    void resultsChanged(ResultLists lists);
    void selectionChanged(ResultLists lists);
    void scanStatusChanged();
    void settingsChanged();
    // The running purge's figures changed.
    void purgeProgressChanged();
    // Fields of the window state changed (the folder grants count as state here).
    void stateChanged(StateChanges changes);
    void languageChanged();
    void appearanceChanged();
    void avPlayerChanged();
};
