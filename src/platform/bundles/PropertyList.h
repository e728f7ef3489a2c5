#pragma once

#include <QString>
#include <QVariantMap>
#include <optional>

// Reading property-list files, in XML or binary form.
namespace PropertyList {

// The root dictionary of the property list at `path`, converted to Qt values:
// string -> QString, integer -> qint64, real -> double, boolean -> bool,
// data -> QByteArray, date -> QDateTime (UTC), array -> QVariantList, dictionary -> QVariantMap,
// uid -> quint64. None when the file cannot be read, does not parse, or its root is not a dictionary.
std::optional<QVariantMap> readDictionary(const QString& path);

// The same for property-list bytes already in memory.
std::optional<QVariantMap> parseDictionary(const QByteArray& bytes);

// The string stored under `key` at the top level of the dictionary; none when absent or not a string.
std::optional<QString> stringValue(const QVariantMap& dictionary, const QString& key);

// Convenience: `stringValue` of the file's root dictionary.
std::optional<QString> readString(const QString& path, const QString& key);

}  // namespace PropertyList
