#pragma once

#include <QFuture>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

#include "explorer/engine/FolderListing.h"
#include "explorer/values/LaunchAgentEntry.h"
#include "explorer/values/MaintenanceResult.h"
#include "platform/access/FolderPicker.h"

// Everything the explorer model takes from outside, so tests can hand it their own.
struct ExplorerServices {
    // The user's real home folder; asked when the model is created and at every launch-agent read.
    std::function<QUrl()> realHome;
    // Run on a worker thread, under the listing's cancellation scope.
    std::function<ExplorerEngine::DirectoryInspection(const QUrl& dir, int maxEntries)> inspectDirectory;
    // Run on a worker thread: the launch agents of the home, then its autostart entries and user units.
    std::function<QList<LaunchAgentEntry>(const QUrl& home)> scanLaunchAgents;
    // Starts one command and returns at once; one still running after `deadlineMs` (negative: no deadline)
    // is killed and fails.
    std::function<QFuture<MaintenanceResult>(const QString& executable, const QStringList& arguments,
                                                const LanguageTexts& title, int deadlineMs)>
        runShellMaintenance;
    // Where the Docker tool is looked for, in order, and the test for an executable file.
    QStringList dockerCandidates;
    std::function<bool(const QString& path)> isExecutableFile;
    // Asks for a folder to browse; modal, main thread only.
    FolderPicker chooseFolder;

    // The real ones: the account's home folder, the engine, the folder dialog.
    static ExplorerServices platform();
};
