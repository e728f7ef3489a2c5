#pragma once

#include <QString>
#include <QUrl>

#include "platform/dirs/XdgHomes.h"

// The folders a card builder looks in: the folder treated as home, where macOS's places
// are (Library/Caches, Library/Application Support ...), and the desktop's base folders of that home,
// where the Linux places are. The scan hands in the folders it resolved from the user's environment; a
// home alone has them at their defaults, which is what tests and a scanned folder other than the real
// home get.
struct CardRoots {
    // `home` with its XDG folders at their defaults (~/.cache, ~/.config, ~/.local/share, ~/.local/state).
    // Not explicit: wherever a builder is handed a home alone, that is what it means.
    CardRoots(const QUrl& home);
    CardRoots(const QUrl& home, const XdgHomes& xdg);

    QUrl homeUrl;
    QString home;  // homeUrl as a local path
    XdgHomes xdg;

    // A place written relative to the home with the default base folders (".cache/uv",
    // ".config/google-chrome", ".local/share/pnpm/store", ".local/state/x"): under the folder the desktop
    // actually uses for it. Every other relative path stays under the home.
    QString place(const QString& relative) const;
    QString place(const char* relative) const { return place(QString::fromUtf8(relative)); }
};
