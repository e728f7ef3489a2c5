#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Leftover locations are composed from texts that any bundle controls: its file name and the
// identifier in its Info.plist. These helpers keep such a text from pointing anywhere else.
namespace LeftoverPath {

// True when `component` can name one entry of a folder: not empty, not "." or "..", and without "/".
bool isSafeComponent(const QString& component);

// `base` + "/" + `relative` when every component of `relative` is safe, the result lies strictly
// inside `base`, and, with symbolic links resolved, it exists and still lies strictly inside the
// resolved `base`, and its path survives the trip to text (Paths::pathSurvivesAsText). None otherwise
// (also when nothing exists there).
std::optional<QString> existingInside(const QString& base, const QStringList& relative);

}  // namespace LeftoverPath
