#pragma once

#include <QSet>
#include <QString>
#include <QUrl>
#include <optional>
#include <vector>

#include "core/models/ProjectBloatItem.h"
#include "platform/Date.h"

namespace ScanRulesEngine {

// Finds the rebuildable dependency and build folders of the projects below `home` (its Developer,
// Projects, projects, Code, Documents and Desktop folders, five levels deep), leaves out those that
// are, lie in or hold a place of `ignoredSet` (removing one takes all it holds), keeps those of at
// least 15 MiB and judges each by its project folder as of `now`. `displayPath` shows `realHomePath`
// (else the path of `home`) as "~". Returns the items largest first; equal sizes keep the order of
// discovery. Polls cancellation per root and per entry and returns what it found so far when the job
// is cancelled.
std::vector<ProjectBloatItem> scanDeveloperBloats(const QUrl& home, const std::optional<QString>& realHomePath,
                                                  const QSet<QString>& ignoredSet, Date now);
std::vector<ProjectBloatItem> scanDeveloperBloats(const QUrl& home, const std::optional<QString>& realHomePath,
                                                  const QSet<QString>& ignoredSet);

}  // namespace ScanRulesEngine
