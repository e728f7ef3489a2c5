#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

#include "platform/dirs/XdgHomes.h"

// The program's stored settings: one INI file under the organisation and application "Kestrale".
// Every call opens a fresh QSettings, so workers may read settings while the main thread writes them.
// Tests point the store at a temporary file with setFilePath before anything reads it.
namespace UserDefaults {

// The settings file in use. Defaults to filePathFor(XdgHomes::ofRealHome()).
QString filePath();
void setFilePath(const QString& path);
// The settings file of a user whose desktop folders are `homes`: <config home>/Kestrale/Kestrale.ini, the
// config home being the one the resolver settled (a moved one only when it was followed).
QString filePathFor(const XdgHomes& homes);

std::unique_ptr<QSettings> open();

bool contains(const QString& key);
std::optional<QVariant> value(const QString& key);
// The stored value as text; none when absent or not representable as text.
std::optional<QString> string(const QString& key);
// A boolean read the way user defaults read one: true for "YES"/"true" (any case) and non-zero numbers,
// false for "NO"/"false"/"0"; none when absent or unrecognised.
std::optional<bool> boolean(const QString& key);
std::optional<QByteArray> data(const QString& key);

void setValue(const QString& key, const QVariant& value);
void setString(const QString& key, const QString& value);
void setBool(const QString& key, bool value);
void remove(const QString& key);

// A number that changes whenever this process writes or removes `key`, or points the store at another
// file. A value kept in memory together with the number it was read at is still the stored one while the
// number stays the same (unless another process edits the file), so it can stand in for a read.
quint64 writeGeneration(const QString& key);

}  // namespace UserDefaults
