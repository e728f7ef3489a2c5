#pragma once

#include <QtGlobal>

// The floors the applications survey holds every kind of application to alike: a bundle, a package, a
// Flatpak, a Snap and an AppImage are listed by the same rule, and their folders kept by the same one.
namespace AppThresholds {

// An application is listed only when its own size is above this (5 MiB), whatever its caches and data hold.
inline constexpr qint64 kAppListedAbove = 5'242'880;

// A cache or data folder of an application, or what a card left of one, stays on its row only above this.
inline constexpr qint64 kFolderKeptAbove = 256'000;

}  // namespace AppThresholds
