#pragma once

#include <QString>
#include <QVariantMap>
#include <optional>

// Reading property-list files, in XML or binary form, with our own bounded readers: these files come
// from bundles and folders anyone can write to, so no file may crash, hang or exhaust the program.
namespace PropertyList {

// The root dictionary of the property list at `path`, converted to Qt values:
// string -> QString, integer -> qint64, real -> double, boolean -> bool,
// data -> QByteArray, date -> QDateTime (UTC), array -> QVariantList, dictionary -> QVariantMap,
// uid -> quint64. None when the file cannot be read, does not parse, or its root is not a dictionary.
// Only a regular file is read (a symbolic link, a pipe or a device at the path is not, and nothing
// blocks on it), of at most PropertyListLimits::kMaxFileBytes; a file that nests deeper than
// PropertyListLimits::kMaxDepth, or holds a string or key with U+0000, is unreadable as a whole.
std::optional<QVariantMap> readDictionary(const QString& path);

// The same for property-list bytes already in memory.
std::optional<QVariantMap> parseDictionary(const QByteArray& bytes);

// The string stored under `key` at the top level of the dictionary; none when absent or not a string.
std::optional<QString> stringValue(const QVariantMap& dictionary, const QString& key);

// Convenience: `stringValue` of the file's root dictionary.
std::optional<QString> readString(const QString& path, const QString& key);

}  // namespace PropertyList
