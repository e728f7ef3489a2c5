#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The stored form of the ignore list: a compact JSON array of strings, every "/" written as "\/". The
// text lives in the user's settings file, which anyone with the account can edit, so reading it accepts
// nothing but that shape.
namespace IgnoreListText {

QString encode(const QStringList& paths);

// None unless the text is a JSON array whose every element is a string.
std::optional<QStringList> decode(const QString& text);

}  // namespace IgnoreListText
