#include "explorer/model/ExplorerModel.h"

#include "explorer/model/MaintenanceCommands.h"
#include "platform/WhenFinished.h"
#include "platform/names/CommandOperandNames.h"
#include "platform/Cancellation.h"
#include "platform/Paths.h"

#include <algorithm>

ExplorerModel::ExplorerModel(QObject* parent)
    : ExplorerModel(ExplorerServices::platform(), parent) {}

ExplorerModel::ExplorerModel(ExplorerServices services, QObject* parent)
    : QObject(parent), services_(std::move(services)), currentRootURL_(services_.realHome()) {}

ExplorerModel::~ExplorerModel() {
    // A listing in flight would keep the thread pool (and so the program's exit) waiting.
    listingStop_.request_stop();
}

void ExplorerModel::browseFolder(const QUrl& folder) {
    currentRootURL_ = folder;
    emit currentRootURLChanged();

    listingStop_.request_stop();
    listingStop_ = std::stop_source();
    const quint64 generation = ++listingGeneration_;

    const bool wasScanning = isScanningFolder_;
    isScanningFolder_ = true;
    if (!wasScanning) emit isScanningFolderChanged();
    emit changed();

    auto inspect = services_.inspectDirectory;
    auto future = runOff(listingStop_.get_token(), [inspect, folder] { return inspect(folder, kListedEntries); });
    whenFinished(this, std::move(future), [this, generation](const QFuture<ExplorerEngine::DirectoryInspection>& done) {
        if (generation != listingGeneration_ || done.resultCount() == 0) return;
        const ExplorerEngine::DirectoryInspection inspection = done.result();
        currentTotalBytes_ = inspection.totalBytes;
        nodes_ = inspection.children;
        currentUnreadableFolders_ = inspection.unreadableFolders;
        currentTotalIsLowerBound_ = inspection.totalIsLowerBound();
        currentEntriesMovable_ = inspection.entriesMovable;
        hasMeasured_ = true;
        isScanningFolder_ = false;
        emit nodesChanged();
        emit isScanningFolderChanged();
        emit changed();
    });
}

void ExplorerModel::pickCustomDirectoryAndBrowse() {
    const std::optional<QUrl> chosen =
        services_.chooseFolder(FolderPickerRequest{currentRootURL_, MaintenanceCommands::inspectFolderButton(), {}});
    if (chosen) browseFolder(*chosen);
}

void ExplorerModel::refreshLaunchAgents() {
    const QUrl home = services_.realHome();
    auto scan = services_.scanLaunchAgents;
    auto future = runOff(std::stop_token(), [scan, home] { return scan(home); });
    whenFinished(this, std::move(future), [this](const QFuture<QList<LaunchAgentEntry>>& done) {
        if (done.resultCount() == 0) return;
        launchAgents_ = done.result();
        emit launchAgentsChanged();
        emit changed();
    });
}

void ExplorerModel::runSimctlPrune() {
    // Xcode's simulators live on another desktop: nothing is run, and the result says so at once.
    setMaintenanceResult({MaintenanceCommands::simulatorUnavailableTitle(),
                          MaintenanceCommands::simulatorUnavailableDetail(), false});
}

void ExplorerModel::runDockerPrune() {
    const std::optional<QString> docker =
        MaintenanceCommands::firstExecutable(services_.dockerCandidates, services_.isExecutableFile);
    if (!docker) {
        // Shown at once, whether or not another command runs; that command's result replaces it.
        setMaintenanceResult({MaintenanceCommands::dockerMissingTitle(), MaintenanceCommands::dockerMissingDetail(),
                              false});
        return;
    }
    runTool(*docker, MaintenanceCommands::dockerPruneArguments(), MaintenanceCommands::dockerTitle(),
            MaintenanceCommands::dockerFailedTitle());
}

void ExplorerModel::runDNSFlush() {
    const auto command = MaintenanceCommands::dnsFlush(services_.isExecutableFile);
    if (!command) {
        // Without systemd-resolved's tool nothing is started; the result names the package instead.
        setMaintenanceResult({MaintenanceCommands::dnsFailedTitle(), MaintenanceCommands::dnsMissingDetail(), false});
        return;
    }
    runTool(command->executable, command->arguments, MaintenanceCommands::dnsTitle(),
            MaintenanceCommands::dnsFailedTitle());
}

bool ExplorerModel::findsDocker() const {
    return MaintenanceCommands::firstExecutable(services_.dockerCandidates, services_.isExecutableFile).has_value();
}

void ExplorerModel::stopUserUnit(const LaunchAgentEntry& unit, std::function<void()> then) {
    // A unit whose name is not one is never stopped, and so never removed either.
    if (unit.kind != StartupKind::userUnit || !CommandOperandNames::isUnitName(unit.label)) return;
    if (isRunningMaintenance_) return cannotRemoveUnitNow(unit, MaintenanceCommands::anotherCommandRunsDetail());
    // Only a unit seen running has anything to stop; "stopping" any other would report a failure for nothing.
    const bool running = unit.runningKnown && unit.isRunning;
    const auto command = running ? MaintenanceCommands::stopUserUnit(unit.label, services_.isExecutableFile) : std::nullopt;
    if (!command) {
        if (then) then();
        return;
    }
    runTool(command->executable, command->arguments, MaintenanceCommands::stopUnitTitle(unit.label),
            MaintenanceCommands::stopUnitFailedTitle(unit.label), std::move(then), QStringList{unit.id} + unit.enableLinks,
            MaintenanceCommands::kUnitStopDeadlineMs);
}

void ExplorerModel::cannotRemoveUnitNow(const LaunchAgentEntry& unit, const LanguageTexts& why) {
    // Shown at once, also while another command runs; that command's result replaces it when it ends.
    setMaintenanceResult({MaintenanceCommands::unitNotRemovedTitle(unit.label), why, false});
}

void ExplorerModel::forgetResultAbout(const QStringList& paths) {
    if (!maintenanceResult_ || resultSubjects_.isEmpty()) return;
    const bool about = std::any_of(paths.cbegin(), paths.cend(), [this](const QString& path) {
        return std::any_of(resultSubjects_.cbegin(), resultSubjects_.cend(),
                           [&path](const QString& subject) { return Paths::overlaps(path, subject); });
    });
    if (!about) return;
    maintenanceResult_.reset();
    resultSubjects_.clear();
    emit maintenanceResultChanged();
    emit changed();
}

void ExplorerModel::runTool(const QString& executable, const QStringList& arguments, const LanguageTexts& title,
                            const LanguageTexts& failedTitle, std::function<void()> then, QStringList subjects,
                            int deadlineMs) {
    if (isRunningMaintenance_) return;
    isRunningMaintenance_ = true;
    emit isRunningMaintenanceChanged();
    emit changed();

    whenFinished(this, services_.runShellMaintenance(executable, arguments, title, deadlineMs),
                 [this, failedTitle, then = std::move(then),
                  subjects = std::move(subjects)](const QFuture<MaintenanceResult>& done) {
                     isRunningMaintenance_ = false;
                     emit isRunningMaintenanceChanged();
                     // A command always yields a result; a future that lost it still ends the run.
                     MaintenanceResult result =
                         done.resultCount() > 0 ? done.result() : MaintenanceResult{failedTitle, LanguageTexts(), false};
                     // A command that failed never says it was done.
                     if (!result.succeeded) result.title = failedTitle;
                     setMaintenanceResult(std::move(result), subjects);
                     if (then) then();
                 });
}

void ExplorerModel::setMaintenanceResult(MaintenanceResult result, QStringList subjects) {
    maintenanceResult_ = std::move(result);
    resultSubjects_ = std::move(subjects);
    emit maintenanceResultChanged();
    emit changed();
}
