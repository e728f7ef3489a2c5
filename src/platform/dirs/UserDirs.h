#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The desktop's user folders as ~/.config/user-dirs.dirs names them (XDG_DESKTOP_DIR="$HOME/Bureau"),
// read from the home handed in, never from the environment.
namespace UserDirs {

struct Entry {
    QString key;   // the part between "XDG_" and "_DIR": "DESKTOP", "DOWNLOAD", "VIDEOS", ...
    QString path;  // standardised, strictly inside the home folder; empty when the folder is turned off or
                   // lies outside the home
    bool operator==(const Entry&) const = default;
};

// What user-dirs.dirs says.
struct File {
    QList<Entry> entries;     // each key once where it first appears, with the value of its last line
    bool unreadable = false;  // something stands at its name that could not be read whole: a pipe, a
                              // device, a link to nothing, a file over kMaxFileBytes or one the user may
                              // not read. The user's folders are then unknown, not the defaults.
    bool unclear = false;     // a line sets a user folder in a form this reader cannot tell the value of
                              // (see parse): the user's folders are unknown too.
    bool operator==(const File&) const = default;
};

// The entries of a user-dirs.dirs text. The file is a shell fragment (xdg-user-dir sources it), so a
// value is read as a shell reads one word: quoted or not, with $HOME, ${HOME} or a leading ~ for the
// home, backslash escapes, and "export" before the line; blanks and a comment may follow. A line with a
// blank between the name and "=" is no assignment for a shell and is passed over. A value of the form
// xdg-user-dirs writes for a folder the user turned off ("$HOME/"), an empty one, or a folder elsewhere on
// the disk ("/mnt/music") keeps its key with an empty path, so the program is never pointed outside the
// home. A value that names the home in another form ("$HOME"), a folder above it ("/", "$HOME/.."), a
// folder reached by climbing out of the home ("${HOME}/../../etc", "~/../x") or another user's home
// beside it ("$HOME/../bob") would leave the user's real folder unguarded as "turned off": like a line for
// an XDG_..._DIR key whose value cannot be told for sure (another variable, a command, a relative path, a
// quote left open, more words after it, a NUL byte or bytes that are no text), it is passed over (its
// folder keeps what an earlier line or the English default gives it) and makes the file `unclear`, as does
// any other line with an "=" that names such a variable ("XDG_MUSIC_DIR+=...", "readonly XDG_MUSIC_DIR=...").
// Other lines are passed over.
File parse(const QByteArray& text, const QString& homePath);

// user-dirs.dirs is read whole up to this size. The desktop's own tools read it to its end, whatever its
// length; a long but honest file (comments, say) is far smaller.
inline constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;

// user-dirs.dirs in `configHome` (the XDG config home; empty: <home>/.config), read without blocking and
// only as a regular file (a link is followed to one).
File read(const QString& homePath, const QString& configHome = {});

// The folder for `key`: the file's entry when it has one (empty when its value was left out), else
// <home>/<englishDefault>.
QString folderFor(const QList<Entry>& entries, const QString& key, const QString& homePath,
                  const QString& englishDefault);

}  // namespace UserDirs
