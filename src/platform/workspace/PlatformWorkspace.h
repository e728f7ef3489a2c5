#pragma once

#include <QString>

// Handing a location to the desktop: showing it in the file manager, or opening it in its default
// application. Paths go to the desktop as file URLs, never through a shell.
namespace PlatformWorkspace {

// Asks the file manager to show the item selected (org.freedesktop.FileManager1.ShowItems on the session
// bus); when no file manager answers, opens the folder that holds it. Returns at once.
void reveal(const QString& path);

// Opens the item with the application the desktop associates with it.
void open(const QString& path);

}  // namespace PlatformWorkspace
