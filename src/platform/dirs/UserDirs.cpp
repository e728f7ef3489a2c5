#include "platform/dirs/UserDirs.h"

#include <sys/stat.h>

#include <QFile>
#include <cerrno>
#include <QHash>

#include "platform/Paths.h"
#include "platform/files/RegularFileRead.h"

namespace UserDirs {

namespace {

// The text between the double quotes of `value`, backslash escapes resolved; none when the value is not
// one double-quoted text followed by nothing but blanks or a comment.
std::optional<QString> unquoted(QStringView value) {
    if (!value.startsWith(u'"')) return std::nullopt;
    QString text;
    for (qsizetype i = 1; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u'\\') {
            if (++i >= value.size()) return std::nullopt;
            text += value[i];
        } else if (c == u'"') {
            const QStringView rest = value.mid(i + 1).trimmed();
            if (!rest.isEmpty() && !rest.startsWith(u'#')) return std::nullopt;
            return text;
        } else {
            text += c;
        }
    }
    return std::nullopt;  // no closing quote
}

// The absolute folder a value names, or none.
std::optional<QString> resolved(const QString& value, const QString& homePath) {
    QString path;
    if (value == QLatin1String("$HOME")) {
        path = homePath;
    } else if (value.startsWith(QLatin1String("$HOME/"))) {
        path = homePath + value.mid(5);
    } else if (value.startsWith(u'/')) {
        path = value;
    } else {
        return std::nullopt;
    }
    // A "$" left in the text would be another variable, which this file may not use.
    if (value.indexOf(u'$', 1) >= 0) return std::nullopt;
    const QString standardized = Paths::standardizedPath(path);
    const QString home = Paths::standardizedPath(homePath);
    if (standardized == home || !Paths::isSameOrInside(standardized, home)) return std::nullopt;
    return standardized;
}

}  // namespace

QList<Entry> parse(const QByteArray& text, const QString& homePath) {
    QList<Entry> entries;
    if (homePath.isEmpty()) return entries;
    QHash<QString, qsizetype> indexOfKey;
    for (const QByteArray& rawLine : text.split('\n')) {
        // A NUL byte would end the path the system calls see, at the home or a folder above the one
        // named: the line is not read at all, so its folder keeps the default name.
        if (rawLine.contains('\0')) continue;
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0) continue;
        const QString name = line.left(equals).trimmed();
        if (!name.startsWith(QLatin1String("XDG_")) || !name.endsWith(QLatin1String("_DIR"))) continue;
        const QString key = name.mid(4, name.size() - 8);
        if (key.isEmpty()) continue;
        const std::optional<QString> value = unquoted(QStringView(line).mid(equals + 1).trimmed());
        const std::optional<QString> path = value ? resolved(*value, homePath) : std::nullopt;
        // The file is a shell fragment that xdg-user-dir and the desktop's libraries read to the end: a key
        // set again takes its last value.
        if (const auto known = indexOfKey.constFind(key); known != indexOfKey.constEnd()) {
            entries[*known].path = path.value_or(QString());
            continue;
        }
        indexOfKey.insert(key, entries.size());
        entries.append({key, path.value_or(QString())});
    }
    return entries;
}

File read(const QString& homePath, const QString& configHome) {
    const QString folder = configHome.isEmpty() ? Paths::appending(homePath, QStringLiteral(".config")) : configHome;
    const QString path = Paths::appending(folder, QStringLiteral("user-dirs.dirs"));
    // A link (dotfile managers make them) is followed, but only to a regular file: a pipe or a device
    // there is never read.
    const std::optional<QByteArray> content =
        RegularFileRead::readAll(path, kMaxFileBytes, RegularFileRead::Links::followed);
    if (content) return {parse(*content, homePath), false};
    // Only a file that is not there at all is the desktop's "no file": anything else at the name may name
    // folders this program cannot know of.
    struct stat info {};
    const bool missing = ::lstat(QFile::encodeName(path).constData(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR);
    return {{}, !missing};
}

QString folderFor(const QList<Entry>& entries, const QString& key, const QString& homePath,
                  const QString& englishDefault) {
    for (const Entry& entry : entries) {
        if (entry.key == key) return entry.path;  // empty when the file's value was left out
    }
    return Paths::appending(homePath, englishDefault);
}

}  // namespace UserDirs
