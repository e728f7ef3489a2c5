#include "platform/dirs/UserDirs.h"

#include <sys/stat.h>

#include <QFile>
#include <QHash>
#include <cerrno>
#include <string_view>

#include "platform/Paths.h"
#include "platform/files/RegularFileRead.h"

namespace UserDirs {

namespace {

// Where the reader stands in a value: outside quotes, or inside one kind of them.
enum class Quoting { none, doubleQuotes, singleQuotes };

bool isNameChar(QChar c) { return c == u'_' || (c.unicode() < 0x80 && c.isLetterOrNumber()); }

// The expansion at `value[i]` (a "$"): the home for $HOME and ${HOME}, with `i` moved past it; none for any
// other variable or form, whose text this reader cannot know.
std::optional<QString> expansion(QStringView value, qsizetype& i, const QString& homePath) {
    qsizetype end = i + 1;
    if (end < value.size() && value[end] == u'{') {
        const qsizetype close = value.indexOf(u'}', end);
        if (close < 0 || value.mid(end + 1, close - end - 1) != QLatin1String("HOME")) return std::nullopt;
        i = close;
        return homePath;
    }
    while (end < value.size() && isNameChar(value[end])) ++end;
    if (value.mid(i + 1, end - i - 1) != QLatin1String("HOME")) return std::nullopt;
    i = end - 1;
    return homePath;
}

// The one word `value` makes, quotes removed, backslashes and $HOME resolved, followed by nothing but
// blanks or a comment; none when the shell would read it otherwise than this reader can tell (another
// variable, a command, a quote left open, more words after it).
std::optional<QString> shellWord(QStringView value, const QString& homePath) {
    QString text;
    Quoting quoting = Quoting::none;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        switch (quoting) {
        case Quoting::singleQuotes:
            if (c == u'\'') quoting = Quoting::none;
            else text += c;
            continue;
        case Quoting::doubleQuotes:
            if (c == u'"') {
                quoting = Quoting::none;
            } else if (c == u'\\') {
                if (++i >= value.size()) return std::nullopt;
                // Inside double quotes a backslash quotes only these; before anything else it stays.
                if (!QStringView(u"$`\"\\").contains(value[i])) text += u'\\';
                text += value[i];
            } else if (c == u'$') {
                const std::optional<QString> home = expansion(value, i, homePath);
                if (!home) return std::nullopt;
                text += *home;
            } else if (c == u'`') {
                return std::nullopt;
            } else {
                text += c;
            }
            continue;
        case Quoting::none:
            break;
        }
        if (c == u' ' || c == u'\t') {
            const QStringView rest = value.mid(i).trimmed();
            if (!rest.isEmpty() && !rest.startsWith(u'#')) return std::nullopt;
            return text;
        }
        if (c == u'"') {
            quoting = Quoting::doubleQuotes;
        } else if (c == u'\'') {
            quoting = Quoting::singleQuotes;
        } else if (c == u'\\') {
            if (++i >= value.size()) return std::nullopt;
            text += value[i];
        } else if (c == u'$') {
            const std::optional<QString> home = expansion(value, i, homePath);
            if (!home) return std::nullopt;
            text += *home;
        } else if (c == u'~' && i == 0 && (value.size() == 1 || value[1] == u'/')) {
            text += homePath;  // the shell's tilde at the start of an assignment's value
        } else if (c == u'~' && i > 0 && value[i - 1] == u':') {
            return std::nullopt;  // a tilde after a colon would be the shell's too
        } else if (QStringView(u"`;&|<>()").contains(c)) {
            return std::nullopt;
        } else {
            text += c;
        }
    }
    if (quoting != Quoting::none) return std::nullopt;  // a quote left open
    return text;
}

// Whether `text`, an absolute path, steps up out of `home` through a ".." on its way: "$HOME/..",
// "${HOME}/../../etc", "~/../x". Such a value was written relative to the home and names some other place.
bool climbsOutOf(const QString& text, const QString& home) {
    if (!text.split(u'/', Qt::SkipEmptyParts).contains(QLatin1String(".."))) return false;
    return !Paths::isSameOrInside(Paths::standardizedPath(text), home);
}

// What a value that reads as `text` makes of the key's folder: the folder strictly inside the home; empty
// when the folder is turned off (xdg-user-dirs writes "$HOME/" for it; an empty value comes to the same) or
// lies elsewhere on the disk ("/mnt/music"); none when this program cannot know which folder it is: a
// relative path, or a value that names the home without the turned-off form, a folder above the home ("/",
// "$HOME/.."), a folder reached by climbing out of the home, or another user's home beside this one. Those
// last would count the home or other people's files as the user's folder turned off, which guards nothing.
std::optional<QString> folderOf(const QString& text, const QString& homePath) {
    const QString home = Paths::standardizedPath(homePath);
    if (text.isEmpty()) return QString();
    if (!text.startsWith(u'/')) return std::nullopt;
    if (text == home + u'/') return QString();
    const QString standardized = Paths::standardizedPath(text);
    if (Paths::isSameOrInside(home, standardized)) return std::nullopt;  // the home or a folder above it
    if (Paths::isSameOrInside(standardized, home)) return standardized;
    if (climbsOutOf(text, home)) return std::nullopt;
    // Beside the home lie the other users' homes (/home/bob); where the home sits right under "/" (/root),
    // everything else is simply elsewhere.
    const QString parent = Paths::parentPath(home);
    if (parent != QLatin1String("/") && Paths::isSameOrInside(standardized, parent)) return std::nullopt;
    return QString();
}

// Whether `line` holds the name of a user folder's variable: "XDG_", a name, "_DIR", not inside a longer name.
bool namesUserFolderVariable(const QString& line) {
    for (qsizetype at = line.indexOf(QLatin1String("XDG_")); at >= 0; at = line.indexOf(QLatin1String("XDG_"), at + 1)) {
        if (at > 0 && isNameChar(line[at - 1])) continue;
        qsizetype end = at + 4;
        while (end < line.size() && isNameChar(line[end])) ++end;
        if (QStringView(line).mid(at, end - at).endsWith(QLatin1String("_DIR")) && end - at > 8) return true;
    }
    return false;
}

}  // namespace

File parse(const QByteArray& text, const QString& homePath) {
    File file;
    if (homePath.isEmpty()) return file;
    QList<Entry>& entries = file.entries;
    QHash<QString, qsizetype> indexOfKey;
    for (const QByteArray& rawLine : text.split('\n')) {
        QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        if (line.startsWith(QLatin1String("export")) && line.size() > 6 && (line[6] == u' ' || line[6] == u'\t')) {
            line = line.mid(7).trimmed();
        }
        const qsizetype equals = line.indexOf(u'=');
        const QString name = equals > 0 ? line.left(equals) : QString();
        // A shell takes "NAME=" as an assignment only with nothing between the name and "=": with a blank
        // there, "XDG_MUSIC_DIR =x" runs a command of that name and sets nothing.
        qsizetype nameEnd = 0;
        while (nameEnd < name.size() && isNameChar(name[nameEnd])) ++nameEnd;
        if (nameEnd > 0 && nameEnd < name.size() && QStringView(name).mid(nameEnd).trimmed().isEmpty()) continue;
        const QString key = name.startsWith(QLatin1String("XDG_")) && name.endsWith(QLatin1String("_DIR"))
                                ? name.mid(4, name.size() - 8)
                                : QString();
        if (key.isEmpty()) {
            // Any other assignment that names a user folder's variable may set it in a form this reader
            // does not work out ("+=", "readonly", "declare", one assignment after another).
            if (equals > 0 && namesUserFolderVariable(line)) file.unclear = true;
            continue;
        }
        // A NUL byte would end the path the system calls see, and bytes that are no text cannot be told
        // apart from others: such a line names a folder this program cannot know.
        std::optional<QString> path;
        if (Paths::pathSurvivesAsText(std::string_view(rawLine.constData(), size_t(rawLine.size())))) {
            if (const std::optional<QString> word = shellWord(QStringView(line).mid(equals + 1), homePath)) {
                path = folderOf(*word, homePath);
            }
        }
        if (!path) {
            // Its folder keeps what it had before the line: the English default stands in for it, as for
            // a file that cannot be read.
            file.unclear = true;
            continue;
        }
        // The file is a shell fragment that xdg-user-dir and the desktop's libraries read to the end: a key
        // set again takes its last value.
        if (const auto known = indexOfKey.constFind(key); known != indexOfKey.constEnd()) {
            entries[*known].path = *path;
            continue;
        }
        indexOfKey.insert(key, entries.size());
        entries.append({key, *path});
    }
    return file;
}

File read(const QString& homePath, const QString& configHome) {
    const QString folder = configHome.isEmpty() ? Paths::appending(homePath, QStringLiteral(".config")) : configHome;
    const QString path = Paths::appending(folder, QStringLiteral("user-dirs.dirs"));
    // A link (dotfile managers make them) is followed, but only to a regular file: a pipe or a device
    // there is never read.
    const std::optional<QByteArray> content =
        RegularFileRead::readAll(path, kMaxFileBytes, RegularFileRead::Links::followed);
    if (content) return parse(*content, homePath);
    // Only a file that is not there at all is the desktop's "no file": anything else at the name may name
    // folders this program cannot know of.
    struct stat info {};
    const bool missing = ::lstat(QFile::encodeName(path).constData(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR);
    return {{}, !missing, false};
}

QString folderFor(const QList<Entry>& entries, const QString& key, const QString& homePath,
                  const QString& englishDefault) {
    for (const Entry& entry : entries) {
        if (entry.key == key) return entry.path;  // empty when the file's value was left out
    }
    return Paths::appending(homePath, englishDefault);
}

}  // namespace UserDirs
