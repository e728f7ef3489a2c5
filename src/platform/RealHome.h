#pragma once

#include <QString>

// The user's real home folder from the password database (getpwuid), never from $HOME;
// "/home/<login>" when the database has no entry.
namespace RealHome {
QString path();

// For tests and benchmarks only: the application takes its home from $KESTRALE_TEST_HOME when it runs
// on the offscreen platform, which no desktop start does, and StoredRoots puts the home in its sandbox.
// Call before any other thread starts.
void useForTesting(const QString& home);
}
