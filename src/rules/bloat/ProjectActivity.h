#pragma once

#include <QString>
#include <QUrl>

#include "platform/Date.h"

namespace ExtendedRulesEngine {

// What the project folder around an artefact says about it.
struct ProjectActivity {
    int days = 0;              // whole days since the project's latest activity
    bool hasManifest = false;  // the project holds the manifest this artefact is rebuilt from
    QString cmd;               // the command that rebuilds the artefact; empty without its manifest
    bool autoSelect = false;   // offered for cleaning without the user ticking it

    bool operator==(const ProjectActivity&) const = default;
};

// Looks at the project folder `parentDir` that holds an artefact named `artifactName`: the newest
// modification time of its activity files (else the folder's own, else `now`) gives the idle days;
// its manifests and lock files give the manifest flag and the rebuild command (none when the manifest
// is missing, as nothing could rebuild the artefact then). An artefact is
// pre-selected only when its manifest is there and the project has been idle for at least 14 days,
// except ".pytest_cache" (always) and "dist" (never). A name that is no artefact gets no command.
ProjectActivity evaluateProjectActivity(const QUrl& parentDir, const QString& artifactName, Date now);
ProjectActivity evaluateProjectActivity(const QUrl& parentDir, const QString& artifactName);

}  // namespace ExtendedRulesEngine
