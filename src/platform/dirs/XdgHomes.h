#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// Where a Linux desktop keeps a user's caches, settings, data and state: the XDG base directories of
// one home. The program resolves them once from its environment where it makes its roots and hands
// them to the engines, which never read the environment themselves.
struct XdgHomes {
    QString home;        // the home folder they belong to
    QString cacheHome;   // $XDG_CACHE_HOME, else <home>/.cache
    QString configHome;  // $XDG_CONFIG_HOME, else <home>/.config
    QString dataHome;    // $XDG_DATA_HOME, else <home>/.local/share
    QString stateHome;   // $XDG_STATE_HOME, else <home>/.local/state

    // The four folders at their defaults under `home` (a folder scanned as home has no variables of its own).
    static XdgHomes defaultsFor(const QString& home);

    // The four folders for `home` as `getenv` sets them. A value that is unset, empty or relative is
    // ignored and the default used, as desktops do; an absolute one is taken in standardised form.
    static XdgHomes resolve(const QString& home, const std::function<QByteArray(const char*)>& getenv);

    // resolve() with this process's environment.
    static XdgHomes fromEnvironment(const QString& home);

    // These folders when they were resolved for `otherHome`, else the defaults under `otherHome`.
    XdgHomes forHome(const QString& otherHome) const;

    bool operator==(const XdgHomes&) const = default;
};
