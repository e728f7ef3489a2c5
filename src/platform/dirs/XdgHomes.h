#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/dirs/UserDirs.h"

// Where a Linux desktop keeps a user's caches, settings, data and state: the XDG base directories of
// one home, and the user folders its config home names. The program resolves them once, here, and every
// card, survey, leftover list, explorer place, icon lookup and thumbnail asks this resolver; no engine
// reads the environment itself.
//
// The cards treat children of these folders as caches and leftovers, so a moved folder is followed only
// when it cannot make the user's own files look like them: an absolute path to a real folder (no link on
// its way below the home) strictly inside the home, not the home, that neither is, holds nor lies inside
// a user folder, the home Trash, the data home (which holds the purge history) or another of the four.
// Anything else keeps the default, and the refusal is kept so the window can say so. When a user-dirs.dirs
// the resolver reads is there but cannot be read whole, or sets a user folder in a form that cannot be
// told, the user folders are unknown and no moved folder is followed at all.
struct XdgHomes {
    enum class Folder { cache, config, data, state };
    enum class Refusal {
        outsideHome,    // not strictly inside the home: the home itself, above it, or elsewhere
        notRealFolder,  // missing, not a folder, or reached through a symbolic link
        overlaps,       // is, holds or lies inside a user folder, the Trash, the data home or another XDG folder
        userDirsUnreadable,  // user-dirs.dirs is there but could not be read whole (UserDirs::File::unreadable)
        userDirsUnclear,     // user-dirs.dirs sets a user folder in a form that cannot be told (UserDirs::File::unclear)
    };
    struct Refused {
        Folder folder;
        Refusal why;
        bool operator==(const Refused&) const = default;
    };

    QString home;        // the home folder they belong to
    QString cacheHome;   // $XDG_CACHE_HOME when followed, else <home>/.cache
    QString configHome;  // $XDG_CONFIG_HOME when followed, else <home>/.config
    QString dataHome;    // $XDG_DATA_HOME when followed, else <home>/.local/share
    QString stateHome;   // $XDG_STATE_HOME when followed, else <home>/.local/state
    QList<Refused> refused;   // the variables that were set and not followed, in Folder order
    QStringList userFolders;  // the user folders (Desktop, Downloads, ...) of the config home, standardised
    QList<UserDirs::Entry> userDirs;  // what user-dirs.dirs of the config home names, key by key
    // The program's own folders where this home keeps them: its settings folder (wherever $XDG_CONFIG_HOME
    // puts it, also inside a folder the program cleans, and where earlier versions kept it) and the folder
    // of its purge history in the data home. Never offered, never removed, nor anything that holds them.
    QStringList ownFolders;

    // The four folders at their defaults under `home` (a folder scanned as home has no variables of its
    // own); no user folders, nothing read from disk.
    static XdgHomes defaultsFor(const QString& home);

    // The four folders at their defaults under `home`, with the user folders its own user-dirs.dirs names.
    static XdgHomes unmovedFor(const QString& home);

    // The four folders for `home` as `getenv` sets them, each checked as above (reads the disk: the
    // folders and user-dirs.dirs), with the user folders of the config home. An unset, empty or relative
    // value is not a move and is not reported.
    static XdgHomes resolve(const QString& home, const std::function<QByteArray(const char*)>& getenv);

    // resolve() with this process's environment.
    static XdgHomes fromEnvironment(const QString& home);

    // fromEnvironment() of the real home, resolved on first use and kept for the process: the
    // environment does not change while the program runs.
    static const XdgHomes& ofRealHome();

    // These folders when they were resolved for `otherHome`, else unmovedFor(otherHome).
    XdgHomes forHome(const QString& otherHome) const;

    // The user folder `key` ("DESKTOP", "DOWNLOAD", ...): what user-dirs.dirs names (empty when it turned
    // the folder off), else <home>/<englishName>.
    QString userFolder(const QString& key, const QString& englishName) const;

    // A place written relative to the home with the default base folders (".cache/uv",
    // ".config/google-chrome", ".local/share/pnpm/store", ".local/state/x"): under the folder these homes
    // use for it. Every other relative path stays under the home.
    QString place(const QString& relative) const;

    QString folder(Folder which) const;
    static QString defaultFolder(const QString& home, Folder which);
    static const char* variableName(Folder which);  // "XDG_CACHE_HOME", ...
    static const char* defaultRelative(Folder which);  // ".cache", ".config", ".local/share", ".local/state"

    bool operator==(const XdgHomes&) const = default;
};
