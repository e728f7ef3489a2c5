#pragma once

#include <QList>
#include <QObject>
#include <QUrl>
#include <functional>
#include <optional>
#include <stop_token>

#include "explorer/model/ExplorerServices.h"
#include "explorer/values/LaunchAgentEntry.h"
#include "explorer/values/MaintenanceResult.h"
#include "explorer/values/ExplorerNode.h"

// The state of the folder-size explorer and its power tools: the folder shown, its largest entries
// and their total, the launch agents, and the last maintenance command's result. Lives on the main
// thread; every operation returns at once and its effects arrive later as field changes. Workers do
// the file-system and process work; their results are dropped when the model is gone by then.
class ExplorerModel : public QObject {
    Q_OBJECT

public:
    // How many entries a listing publishes.
    static constexpr int kListedEntries = 32;

    explicit ExplorerModel(QObject* parent = nullptr);
    explicit ExplorerModel(ExplorerServices services, QObject* parent = nullptr);
    ~ExplorerModel() override;

    // The folder shown, or being listed (set as soon as a listing starts); the real home at first.
    QUrl currentRootURL() const { return currentRootURL_; }
    // The last completed listing: at most 32 entries, largest first, and the total of every entry of
    // at least 512 KiB. While a new listing runs they still describe the previous folder.
    const QList<ExplorerNode>& nodes() const { return nodes_; }
    qint64 currentTotalBytes() const { return currentTotalBytes_; }
    // How many folders the last completed listing could not read (the folder itself included).
    qint64 currentUnreadableFolders() const { return currentUnreadableFolders_; }
    // Whether the last completed listing's total falls short of the folder's whole (a folder below could
    // not be read or lay beyond the measurement's bound).
    bool currentTotalIsLowerBound() const { return currentTotalIsLowerBound_; }
    // Whether the user may move entries out of the last completed listing's folder (see
    // ExplorerEngine::DirectoryInspection::entriesMovable); its rows offer no Trash button otherwise.
    bool currentEntriesMovable() const { return currentEntriesMovable_; }
    // Whether a listing has completed since the model was made: until then there is no figure to show.
    bool hasMeasured() const { return hasMeasured_; }
    bool isScanningFolder() const { return isScanningFolder_; }
    const QList<LaunchAgentEntry>& launchAgents() const { return launchAgents_; }
    const std::optional<MaintenanceResult>& maintenanceResult() const { return maintenanceResult_; }
    bool isRunningMaintenance() const { return isRunningMaintenance_; }

    // Shows `folder`. The last call wins: an earlier listing still running is stopped and never
    // published, and isScanningFolder stays true until the latest one completes.
    void browseFolder(const QUrl& folder);
    // Lets the user pick a folder (starting in the current one) and browses it; cancel does nothing.
    void pickCustomDirectoryAndBrowse();
    // Re-reads the launch agents of the real home. Reads may overlap; each publishes as it finishes.
    void refreshLaunchAgents();

    // The maintenance commands. A request while one runs is dropped. The result keeps its words in every
    // language. A command that cannot run here (the simulator
    // clean-up, which needs another desktop; a flush without resolvectl; Docker when it is missing)
    // starts nothing and publishes why at once.
    void runSimctlPrune();
    void runDockerPrune();
    void runDNSFlush();
    // Whether the Docker tool is there to run (runDockerPrune() otherwise only reports that it is missing).
    bool findsDocker() const;
    // Before a user unit's file and enable links go to the Trash, once nothing stands in the way of their
    // removal: a unit seen running is stopped with `systemctl --user stop -- <unit>` (an argument list,
    // never a shell, killed after MaintenanceCommands::kUnitStopDeadlineMs), whose outcome shows as the
    // result; then `then` runs, also when the stop failed or systemctl is missing, and at once for a unit
    // not seen running. While another command runs nothing is stopped and `then` does not run: the result
    // says so (see cannotRemoveUnitNow). For an entry that is no user unit of a well-formed name nothing
    // happens.
    void stopUserUnit(const LaunchAgentEntry& unit, std::function<void()> then);
    // Says in the result that the removal of `unit` asked for could not start now, and `why`.
    void cannotRemoveUnitNow(const LaunchAgentEntry& unit, const LanguageTexts& why);
    // Takes the result away when it is about one of `paths` (a unit stopped before its files left): once
    // they are back, it no longer says what is so.
    void forgetResultAbout(const QStringList& paths);

signals:
    void currentRootURLChanged();
    // nodes, currentTotalBytes, currentUnreadableFolders, currentTotalIsLowerBound, currentEntriesMovable, hasMeasured
    void nodesChanged();
    void isScanningFolderChanged();
    void launchAgentsChanged();
    void maintenanceResultChanged();
    void isRunningMaintenanceChanged();
    // After any of the above.
    void changed();

private:
    // `title` names the done command; `failedTitle` replaces it when the command fails.
    // `subjects`: the files the result is about.
    // `deadlineMs`: how long the command may run before it is killed (negative: as long as it takes).
    void runTool(const QString& executable, const QStringList& arguments, const LanguageTexts& title,
                 const LanguageTexts& failedTitle, std::function<void()> then = {}, QStringList subjects = {},
                 int deadlineMs = -1);
    void setMaintenanceResult(MaintenanceResult result, QStringList subjects = {});

    ExplorerServices services_;

    QUrl currentRootURL_;
    QList<ExplorerNode> nodes_;
    qint64 currentTotalBytes_ = 0;
    qint64 currentUnreadableFolders_ = 0;
    bool currentTotalIsLowerBound_ = false;
    bool currentEntriesMovable_ = true;
    bool hasMeasured_ = false;
    bool isScanningFolder_ = false;
    QList<LaunchAgentEntry> launchAgents_;
    std::optional<MaintenanceResult> maintenanceResult_;
    QStringList resultSubjects_;
    bool isRunningMaintenance_ = false;

    // The latest listing: only a result carrying this generation is published, and its stop source
    // lets the next listing (or the model's end) stop the superseded worker early.
    quint64 listingGeneration_ = 0;
    std::stop_source listingStop_;
};
