#pragma once

#include "workspaces/shared/WorkspaceHost.h"

class MainView;
class StorageScanner;

// The window as its workspace views see it: the fields and operations of MainView they use.
class MainViewHost : public WorkspaceHost {
    Q_OBJECT
public:
    explicit MainViewHost(MainView& window);

    // The window's scanner; none before the window's first show.
    StorageScanner* scanner() const;
    AppLanguage language() const override;
    bool isDawn() const override;
    std::optional<InspectedItem> inspectedItem() const override;
    void setInspectedItem(std::optional<InspectedItem> item) override;
    CleanCategoryFilter selectedSafeCategory() const override;
    void setSelectedSafeCategory(CleanCategoryFilter filter) override;
    LargeFileCategory selectedLargeCategory() const override;
    void setSelectedLargeCategory(LargeFileCategory category) override;
    QString largeFileSearchQuery() const override;
    void setLargeFileSearchQuery(const QString& query) override;
    QList<SafeCacheRuleCard> filteredSafeCards() const override;
    QList<LargeFileItem> filteredLargeFiles() const override;
    QList<LargeFileItem> largeFiles() const override;
    QList<ProjectBloatItem> projectBloats() const override;
    QList<DuplicateFileGroup> duplicateGroups() const override;
    DupKeepPolicy dupKeepPolicy() const override;
    int devSubTab() const override;
    void setDevSubTab(int subTab) override;
    int visibleDuplicateLimit() const override;
    void setVisibleDuplicateLimit(int limit) override;
    QList<InstalledAppItem> installedApps() const override;
    QList<InstalledAppItem> filteredInstalledApps() const override;
    bool appSlimmingOnlyCache() const override;
    void setAppSlimmingOnlyCache(bool onlyCache) override;
    QString appSearchQuery() const override;
    void setAppSearchQuery(const QString& query) override;
    int appSortMode() const override;
    void setAppSortMode(int mode) override;
    bool isSandboxed() const override;
    bool applicationsGranted() const override;
    QList<SafeCacheRuleCard> ruleCards() const override;
    XdgHomes xdgHomes() const override;
    bool areAllSafeItemsSelected() const override;
    bool isScanning() const override;
    double scanProgress() const override;
    QString currentScanningPath() const override;
    void startScan() override;
    void toggleCard(const QString& cardID) override;
    void toggleSubItem(const QString& cardID, const QString& subItemID) override;
    void setAllSafeCards(bool selected) override;
    void toggleProjectBloat(const QString& id) override;
    void setAllProjectBloats(bool selected) override;
    void toggleDuplicateGroup(const QString& groupID) override;
    void setAllDuplicates(bool selected) override;
    void swapDuplicateLockedOriginal(const QString& groupID, const QString& memberID) override;
    void applyDuplicateKeepPolicy(DupKeepPolicy policy) override;
    void toggleLargeFile(const QString& id) override;
    void setAllLargeFiles(bool selected, LargeFileCategory category) override;
    void toggleInstalledApp(const QString& id) override;
    void setAllInstalledApps(bool selected, bool onlyCacheMode) override;
    void reveal(const QUrl& url) override;
    void open(const QUrl& url) override;
    void ignore(const QList<QUrl>& urls, const QString& label) override;
    void ignorePath(const QUrl& url) override;
    void showBanner(const QString& text) override;
    void relayToWorkspace(Workspace workspace) override;
    void syncInspectedItemWithLatestModel() override;
    void toggleQuickLook(const QUrl& url) override;
    QString realHomePath() const override;
    ExplorerModel* explorer() const override;
    void trashFromExplorer(const QUrl& url, qint64 sizeBytes, const QString& name) override;
    void trashGroupFromExplorer(const QList<std::pair<QUrl, qint64>>& items, const QString& label) override;
    void trashUnitFromExplorer(const QList<std::pair<QUrl, qint64>>& items, const QString& label,
                               const LaunchAgentEntry& unit) override;
    void askToConfirm(PendingConfirmation confirmation) override;
    QString trashRootPath() const override;
    QSet<QUrl> purgeRefusals(const QList<QUrl>& urls) const override;
    std::optional<QUrl> quickLookURL() const override;
    void setQuickLookURL(std::optional<QUrl> url) override;
    InlineMediaPlayer* avPlayer() const override;
    std::optional<QImage> thumbnail(const QString& path) const override;
    void generateThumbnail(const QUrl& url) override;

private:
    MainView& window_;
};

// Puts the cache and large-media workspaces into the window's shell, the inspector into its right column
// (with the preview window the Space key opens), wires the feedback banner to the
// scanner, and lays the purge overlay into `purgeOverlayLayer`. Returns the host the views share (owned
// by the window).
MainViewHost* installWorkspaceViews(MainView& window, QWidget* purgeOverlayLayer);
