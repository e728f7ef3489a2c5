#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

class IgnoreListManager;

// What the cleaning operations take from outside the scanner: the desktop (sounds, reveal, open), the pace
// of a purge and the ignore list. A function left empty does nothing (no sound, no pause, no reveal), which
// is what tests want; system() is the desktop's.
struct CleaningEnvironment {
    // Plays a feedback sound by its system name ("Glass", "Funk").
    std::function<void(const QString& soundName)> playSound;
    // Shows a location in the file manager, and opens a location in its default application.
    std::function<void(const QUrl& location)> reveal;
    std::function<void(const QUrl& location)> open;
    // Waits between the items of a purge, so the progress can be followed. The system's keeps a cadence
    // (see PurgePacing::pauseEnd): the time an item took is part of the pause after it.
    std::function<void(qint64 nanoseconds)> pause;
    // Items under these folders are deleted rather than kept in the Trash (they live on temporary storage).
    QStringList temporaryPrefixes;
    // Runs a program with an argument list (never through a shell) without blocking, then calls `done`
    // on the main thread with whether it exited with status 0. Empty: nothing runs and `done` gets false.
    std::function<void(const QString& program, const QStringList& arguments, std::function<void(bool succeeded)> done)>
        runCommand;
    // The permanent ignore list; empty means the process-wide one.
    std::function<IgnoreListManager*()> ignoreList;

    static CleaningEnvironment system();
};
