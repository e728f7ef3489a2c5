#pragma once

#include <QString>
#include <QStringList>
#include <span>

// The programs of a Linux desktop whose folders the cache cards and the application rows offer, and the
// folders each keeps: the one table that says who owns a browser's or an Electron application's place.
// The running-application guard reads it; the cards learn from the guard whether a place's owner runs.
namespace DesktopAppOwners {

struct Owner {
    QString name;             // display name ("Firefox", "VS Code")
    QStringList programs;     // lower-case process or executable names as /proc shows them (a process
                              // name is cut to 15 bytes; the executable's file name is whole)
    QStringList flatpakIds;   // the Flatpak ids it runs under, as published
    QStringList snapNames;    // the Snap names it is installed under
    QStringList places;       // its folders, relative to the home with the default base folders
                              // (".cache/mozilla", ".config/Code"); the Flatpak's ~/.var/app/<id> and the
                              // Snap's ~/snap/<name> are its folders too
};

// Every owner, in the order the guard tries them.
std::span<const Owner> owners();

// The folders of `owner` relative to the home: `places`, then ".var/app/<id>" for each Flatpak id and
// "snap/<name>" for each Snap name.
QStringList allPlaces(const Owner& owner);

}  // namespace DesktopAppOwners
