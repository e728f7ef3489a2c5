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
    QString rebuildCommand;
    QString verificationBadge;
    QString verificationReason;
    bool isSelected = false;
    // What the scan saw at the folder's path (see SeenIdentity): with the Trash off, a folder replaced
    // since the scan is left in place. None: nothing is compared.
    std::optional<SeenIdentity> seen = std::nullopt;

    ProjectBloatItem() = default;
    // Stores every field; an empty command, badge or reason (zero characters) gets its English default.
    ProjectBloatItem(QString id, QString projectName, QString artifactType, QUrl url, QString displayPath,
                     qint64 sizeBytes, qint64 daysSinceModified, QString rebuildCommand,
                     QString verificationBadge, QString verificationReason, bool isSelected);

    bool operator==(const ProjectBloatItem&) const = default;
};

size_t qHash(const ProjectBloatItem& item, size_t seed = 0);
