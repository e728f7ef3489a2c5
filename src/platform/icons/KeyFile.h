#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

// A freedesktop key file (index.theme, .desktop): "[Group]" headers and "Key=Value" lines, "#" comments.
// Read with plain file I/O, so any thread may use it. Values are kept as written (no locale variants
// are chosen, no escapes are decoded); later duplicates of a key win.
class KeyFile {
public:
    // None when the file cannot be read or is not a regular file (a link is followed); never blocks.
    static std::optional<KeyFile> read(const QString& path);
    static KeyFile parse(const QByteArray& content);

    std::optional<QString> value(const QString& group, const QString& key) const;
    // A value split at "," with empty items dropped (the last item may end with a ",").
    QStringList list(const QString& group, const QString& key) const;
    int integer(const QString& group, const QString& key, int fallback) const;

private:
    QHash<QString, QHash<QString, QString>> groups_;
};
