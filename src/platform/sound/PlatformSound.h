#pragma once

#include <QString>
#include <functional>
#include <optional>

// Short feedback sounds by their system name ("Glass" when something was cleaned, "Funk" when nothing
// was), taken from the freedesktop sound theme. The sound itself is played by a player the application
// installs (it needs an audio stack); without one, or without the theme file, nothing is heard.
namespace PlatformSound {

// The theme file for a system name: "Glass" is "complete", "Funk" is "dialog-warning"; none for another
// name or when the file is missing under `themeRoot`.
std::optional<QString> themeFile(const QString& name,
                                 const QString& themeRoot = QStringLiteral("/usr/share/sounds/freedesktop/stereo"));

// Installs the function that plays a sound file; empty uninstalls it.
void setPlayer(std::function<void(const QString& file)> player);

// Plays the named sound when a player is installed and the file exists; otherwise nothing happens.
void play(const QString& name);

}  // namespace PlatformSound
