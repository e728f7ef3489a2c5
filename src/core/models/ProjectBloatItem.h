#pragma once

#include <QString>
#include <QUrl>
#include <QtGlobal>
#include <optional>

#include "core/models/SeenIdentity.h"

// One build or dependency folder of a developer project.
struct ProjectBloatItem {
    QString id;  // the artefact folder's standardised path
    QString projectName;
    QString artifactType;
    QUrl url;
    QString displayPath;
    qint64 sizeBytes = 0;
    qint64 daysSinceModified = 0;
    // The command that rebuilds the folder; empty when nothing next to it could (its manifest is missing).
    QString rebuildCommand;
    QString verificationBadge;
    QString verificationReason;
    bool isSelected = false;
    // What the scan saw at the folder's path (see SeenIdentity): with the Trash off, a folder replaced
    // since the scan is left in place. None: nothing is compared.
    std::optional<SeenIdentity> seen = std::nullopt;

    ProjectBloatItem() = default;
    // Stores every field; an empty command, badge or reason (zero characters) gets its English default
    // (the scan then clears the command of a folder without its manifest).
    ProjectBloatItem(QString id, QString projectName, QString artifactType, QUrl url, QString displayPath,
                     qint64 sizeBytes, qint64 daysSinceModified, QString rebuildCommand,
                     QString verificationBadge, QString verificationReason, bool isSelected);

    bool operator==(const ProjectBloatItem&) const = default;
};

size_t qHash(const ProjectBloatItem& item, size_t seed = 0);

// Why the scan leaves a build folder unticked, read from what the item holds; none for a folder it ticks
// (idle, its manifest beside it). A clean that holds a folder held back for any reason asks first.
enum class BloatHold {
    none,
    releaseOutput,   // a "dist" folder: it may hold what is about to be released
    noManifest,      // nothing beside it could rebuild it (no command)
    recentActivity,  // its project changed within the last two weeks
};
BloatHold heldBack(const ProjectBloatItem& folder);
// Days a project must have rested before its build folders are ticked.
inline constexpr qint64 kBloatIdleDays = 14;
