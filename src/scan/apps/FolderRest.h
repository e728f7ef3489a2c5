#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What is left of a folder once some places inside it belong to someone else.
namespace FolderRest {

// The parts of `folder` that hold none of `taken` (paths strictly inside `folder`): each child of
// `folder` that neither is one of them nor holds one, and, for a child that holds one, the same again
// inside it. Removing every part removes everything in the folder but the taken places and the folders
// on the way to them. Only real folders are entered (never a link): a folder on the way that is a link,
// or that cannot be listed, is left out whole, and so is `folder` itself when it is no real folder. A
// child whose name does not survive as text is left out too (see listChildNames). Sorted by path, so
// the same tree gives the same parts.
QStringList partsWithout(const QString& folder, const QList<QString>& taken);

}  // namespace FolderRest
