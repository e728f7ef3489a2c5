#pragma once

#include <QString>
#include <QStringList>

// Finds the folders (or files) that an application keeps under one fixed name somewhere inside its own
// folder tree, such as a video library's render folders.
//
// Returns the paths (rootPath + "/" + the names walked) of every entry called exactly `name`
// (case-sensitive) at levels 1 to `maxLevel` below `rootPath`, level 1 being the entries directly
// inside it, in the depth-first order in which the listings meet them. A match is never entered, so
// an entry of that name inside another one is not reported; nothing deeper than `maxLevel` is looked
// at. Symbolic links are never followed, the root included; hidden entries are walked; folders that
// cannot be opened are passed over. A missing or unreadable root gives an empty list. A match whose path
// does not survive the trip to text (Paths::pathSurvivesAsText) is left out, and is not entered either.
QStringList findEntriesNamed(const QString& rootPath, const QString& name, int maxLevel);
