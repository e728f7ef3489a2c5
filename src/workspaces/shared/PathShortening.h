#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// A path shown on one line where it does not fit keeps what tells it apart: the application's folder (the
// first component that is not one of the home's shared folders: "~", ".cache", ".config", ".local",
// "share", "state", ".var", "app", "snap") and the last two components (a browser's profile and the cache
// folder in it). "~/.cache/mozilla/firefox/x652rug.default-esr/cache2" and
// "~/.config/chromium/Work/Code Cache" are never cut to the same start and end as their neighbours: a
// cut in the middle of the letters took the browser's name and the profile first.
//
// In this order until it fits: the components between the application's folder and the tail become
// "…"; the shared folders before the application's folder become "…"; the tail's first component (the
// profile) is cut in its middle; then the application's folder in its middle; the last component is cut
// in its middle only when nothing else is left to cut. `advance` measures a text as it would be drawn.
QString shortenedPath(const QString& path, qreal width, const std::function<qreal(const QString&)>& advance);

// The same path on two lines of `width` where it does not fit on one, broken after a "/": the first line
// leads to the application's folder (and the folders after it that fit), the second holds the profile and
// the last folder, each line shortened as above only where it must be.
QStringList wrappedPath(const QString& path, qreal width, const std::function<qreal(const QString&)>& advance);
