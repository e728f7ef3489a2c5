#pragma once

#include <QString>
#include <QUrl>

// Handing a location to the desktop: showing it in the file manager, or opening it in its default
// application. Paths go to the desktop as file URLs, never through a shell. Both return at once: reaching
// the session bus, looking up and starting the desktop's opener happen on a worker of their own, one
// request after the other in the order they were made.
namespace PlatformWorkspace {

// Asks the file manager to show the item selected (org.freedesktop.FileManager1.ShowItems on the session
// bus); when no file manager answers, opens the folder that holds it.
void reveal(const QString& path);

// Opens the item with the application the desktop associates with it.
void open(const QString& path);

// The file URL a path is handed over as ("file:///..."), so that no name, however it begins, can reach
// the file manager or the desktop's opener as anything but a location; an empty URL for a path that is
// not absolute or holds a NUL, which nothing is then asked to show.
QUrl locationUrl(const QString& path);

}  // namespace PlatformWorkspace
