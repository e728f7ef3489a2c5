#pragma once

#include <QString>
#include <optional>

// The absolute path with every symbolic link and "."/".." resolved (realpath); none when nothing
// exists there or a link on the way dangles.
std::optional<QString> resolvedPath(const QString& path);
