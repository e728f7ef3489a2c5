#pragma once

#include "core/models/LargeFileCategory.h"
#include "platform/Date.h"

#include <QSet>
#include <QString>
#include <QtGlobal>

// How a large personal file is categorised and whether it starts selected.
namespace LargeFileRules {

// A file is large from this allocated size on.
inline constexpr qint64 kLargeFileBytes = 25'000'000;
// An installer must have lain in Downloads this long before it is offered for removal.
inline constexpr double kInstallerAgeSeconds = 1'209'600.0;

struct Verdict {
    LargeFileCategory category = LargeFileCategory::other;
    QString badge;   // in the active language
    QString reason;  // in the active language
    bool selected = false;
};

// The category and texts for a lower-cased extension. `installedAppMatch` only counts for disk images
// and installer packages ("dmg", "pkg"), the one kind of large file that may start selected.
Verdict classifyLargeFile(const QString& lowerExtension, bool installedAppMatch);

// The application name an installer's file name stands for: the name without its last extension,
// lower-cased, cut before a version ("Slack-4.33.73-macOS.dmg" -> "slack"), trimmed. May be empty.
QString installerBaseName(const QString& fileName);

// An installer whose application is installed: its base name is non-empty and among
// `installedAppNames` (lower-cased), its path contains "/Downloads/", and it was last modified
// strictly before `cutoff`.
bool isInstalledAppMatch(const QString& path, const QSet<QString>& installedAppNames, Date modified, Date cutoff);

}  // namespace LargeFileRules
