#pragma once

#include <QString>
#include <QStringList>

// The names of a folder's immediate children in the order the file system lists them, hidden ones
// included ("." and ".." left out). A folder that is missing or cannot be listed gives an empty list:
// whoever looks for candidates there simply finds none. Callers must not rely on the order.
// A child whose path does not survive the trip to text (Paths::pathSurvivesAsText) is left out: what is
// listed here may be offered for removal, and its text would name another entry.
QStringList listChildNames(const QString& folderPath);
