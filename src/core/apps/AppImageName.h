#pragma once

#include <QString>
#include <QStringList>

// What an AppImage's file name says of its application. "BigEditor-2.1.0-x86_64.AppImage" is the
// application "BigEditor"; the words before the first that starts with a digit (or "v" and a digit) name
// it, the version and the machine after it do not.
namespace AppImageName {

// The application's name, its words joined by blanks ("Big Editor" for "Big-Editor-1.0.AppImage"); the
// file name without its ending when no word names it.
QString applicationName(const QString& fileName);

// The names the application may keep its folders under in the cache, config, data and state homes: its
// name and, where it differs, the file name's own spelling of it ("Big-Editor").
QStringList folderNames(const QString& fileName);

// Whether the file name ends in ".AppImage" (any case).
bool endsLikeOne(const QString& fileName);

}  // namespace AppImageName
