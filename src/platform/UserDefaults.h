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

// The settings file in use. Defaults to settledFilePath() of the real home, its $XDG_CONFIG_HOME and its
// resolved folders, worked out once per process.
QString filePath();
void setFilePath(const QString& path);

// The settings file of the user of `home` where the desktop's conventions put it: <$XDG_CONFIG_HOME>/Kestrale/
// Kestrale.ini when `configHomeVariable` is an absolute path, else <home>/.config/Kestrale/Kestrale.ini. The
// program's own settings are no cleaning target, so the variable is followed as every other program on the
// desktop follows it, wherever it points.
QString filePathFor(const QString& home, const QByteArray& configHomeVariable);

// Where earlier versions kept it: in the config home the resolver settled for cleaning, which keeps the
// default where a moved one is not followed.
QString earlierFilePathFor(const XdgHomes& homes);

enum class TakeOver {
    nothingToTake,  // no regular file (nor a link to one) at `earlier`, or it is `current`
    keptCurrent,    // something is at `current` already: it is the one in use, and `earlier` stays
    tookOver,       // a copy of the earlier file is now at `current`
    failed,         // the earlier file is there but could not be brought over; both are as they were
};

// Brings an earlier settings file to `current` when nothing is there yet: copied whole, the earlier one
// staying where it is; never replacing what is at `current`, and `current` shows no part-written file at
// any moment. Only a regular file (or a link to one) is taken.
TakeOver takeOver(const QString& earlier, const QString& current);

// The settings file for `home`: filePathFor(home, configHomeVariable), after taking over the file at
// earlierFilePathFor(homes); the earlier file itself while it could not be taken over, so the settings the
// user made (the ignore list among them) stay in force.
QString settledFilePath(const QString& home, const QByteArray& configHomeVariable, const XdgHomes& homes);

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
