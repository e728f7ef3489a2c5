#pragma once

#include <QString>
#include <QStringList>

// The names of a folder's immediate children in the order the file system lists them, hidden ones
// included ("." and ".." left out). A folder that is missing or cannot be listed gives an empty list:
// a pattern rule then simply has no candidates. Tests must not rely on the order.
QStringList listChildNames(const QString& folderPath);
