#pragma once

#include <QString>
#include <QStringList>
#include <span>

// The browsers and Electron applications of a Linux desktop whose folders the cache cards and the
// application rows offer: one row each, from which the running-application guard learns whose a place is,
// the application rows learn which card places are theirs, and the browser and Electron cards learn where
// to look. Adding a browser is adding its row.
namespace DesktopApplications {

enum class Engine {
    gecko,     // Firefox and its kind: profiles in a dot folder of the home, disk caches in the cache home
    chromium,  // a Chromium browser: profiles in its data folder of the config home, disk caches in the cache home
    electron,  // an Electron application: one folder of the config home holding its engine's caches
};

struct Application {
    QString name;            // shown name ("Firefox", "VS Code")
    QString cardLabel;       // how the cache cards name its rows ("Chrome", "Edge"); `name` when empty
    Engine engine = Engine::electron;
    QStringList programs;    // lower-case process or executable names as /proc shows them (a process name
                             // is cut to 15 bytes; an executable's file name is whole)
    QStringList packageNames;  // lower-case names its desktop entry, package or shown name go by
    QStringList flatpakIds;  // the Flatpak ids it is published under, as published; the first one is the
                             // one the cards look in
    QStringList snapNames;   // the Snap names it is installed under
    // Its folders relative to the home with the default base folders (".config/Code", ".mozilla"). The
    // config folder is a Chromium browser's data folder (its profiles), an Electron application's folder,
    // or a Gecko browser's profiles folder; the cache folder holds a browser's disk caches by profile.
    QString configFolder;
    QString cacheFolder;
    bool dataFolderIsProfile = false;  // a Chromium browser that keeps its one profile in the folders themselves

    QString shownOnCards() const { return cardLabel.isEmpty() ? name : cardLabel; }
};

// Every application, browsers first, in the order the guard tries them and the cards list them.
std::span<const Application> all();

// The folders of `app` relative to the home: its config and cache folders, then ".var/app/<id>" for each
// Flatpak id and "snap/<name>" for each Snap name.
QStringList places(const Application& app);

// A folder of `app` relative to the home (".config/Slack", ".cache/chromium") as its Flatpak keeps it,
// relative to the home (".var/app/<id>/config/Slack"); empty when it has no Flatpak.
QString inFlatpak(const Application& app, const QString& folder);
// The same as its Snap `snapName` keeps it ("snap/<name>/common/chromium", "snap/<name>/common/.cache/chromium").
QString inSnap(const QString& snapName, const QString& folder);

// The lower-case names an application is known by: its shown name, programs, package names, Flatpak ids
// and Snap names, each once.
QStringList lowerNames(const Application& app);

// The lower-case path of `folder` below the base folder that holds it (".config/Microsoft/Microsoft Teams"
// -> "microsoft/microsoft teams", ".cache/mozilla/firefox" -> "mozilla/firefox"); a dot folder of the home
// keeps its own name (".mozilla").
QString belowBase(const QString& folder);

}  // namespace DesktopApplications
