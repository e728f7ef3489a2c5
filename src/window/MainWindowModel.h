#pragma once

#include "window/WindowModel.h"

class MainView;
class StorageScanner;

// The window model of one main window: reads its state, settings, scanner, access manager and
// explorer, and relays their signals as concerns. On the window's first show it announces every
// concern once, since everything the pieces show may have changed.
class MainWindowModel : public WindowModel {
    Q_OBJECT

public:
    explicit MainWindowModel(MainView& window);

    AppLanguage language() const override;
    QString languageRaw() const override;
    bool isDawn() const override;
    Workspace selectedWorkspace() const override;
    bool isPopoverShown(WindowPopover popover) const override;
    DiskOverview overview() const override;
    bool isScanning() const override;
    double scanProgress() const override;
    qint64 scanUnreadableFolders() const override;
    bool isPurging() const override;
    qint64 currentTabSelectedBytes() const override;
    qint64 masterSmartCleanBytes() const override;
    qint64 selectedSafeBytes() const override;
    QString primaryActionButtonTitle() const override;
    ScannedTotals scannedTotals() const override;
    int installedAppsCount() const override;
    qint64 sessionFreedBytes() const override;
    bool moveToTrashByDefault() const override;
    QList<PurgeHistoryRecord> recentPurgeRecords() const override;
    std::optional<qint64> explorerTotalBytes() const override;
    bool explorerTotalIsLowerBound() const override;
    WindowAccess access() const override;
    UndoCommandContext undoContext() const override;

    void showWorkspace(Workspace workspace) override;
    void setPopoverShown(WindowPopover popover, bool shown) override;
    void askToEmptyTrash() override;
    void startScan() override;
    void cancelScan() override;
    void chooseLanguage(const QString& languageRaw) override;
    void toggleAppearance() override;
    void setMoveToTrashByDefault(bool on) override;
    void cleanCurrentWorkspace() override;
    void cleanEverything() override;
    void restoreAll() override;
    void restoreRecord(const QString& recordID) override;
    void openFullDiskAccessSettings() override;
    void grantHome() override;
    void grantApplications() override;
    void revokeGrants() override;
    bool toggleInspectedItemPreview() override;
    void addWindowAction(QAction* action) override;

private:
    void relayOwnedObjects();
    StorageScanner* scanner() const;

    MainView& window_;
};
