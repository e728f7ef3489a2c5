#pragma once

#include <QString>

// Points every place the program stores or looks for its own files (settings, the XDG config, data
// cache and state homes, and so the Trash and the purge history) under one folder, which also stands in
// for the user's home (RealHome), and fixes the preferred language to American English. For programs that must leave the user's own files alone: the test
// programs and the benchmarks. Call before the Qt application object exists.
namespace StoredRoots {

void redirectTo(const QString& root);

}  // namespace StoredRoots
