#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// Keeps a file that could not be read out of the way of the next write, instead of letting that write
// destroy it: the file is renamed beside itself to "<name>.unreadable-YYYYMMDD-HHMMSS" (local time), with
// "-2", "-3", ... added when that name is taken. Nothing is ever replaced.
namespace SetAside {

// The name for the n-th attempt (n from 1) at `when`: "<name>.unreadable-20250314-091500", then "...-2".
QString asideName(const QString& name, const QDateTime& when, int n);

// Moves the file at `path` aside. Gives the new path, or none with `error` set to the errno of the
// failed rename (EEXIST when 999 names are taken); the file is then still at `path`.
std::optional<QString> moveAside(const QString& path, const QDateTime& when, int* error = nullptr);

}  // namespace SetAside
