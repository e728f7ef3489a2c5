#pragma once

#include <QString>

// The user's real home folder from the password database (getpwuid), never from $HOME;
// "/home/<login>" when the database has no entry.
namespace RealHome {
QString path();
}
