#pragma once

#include <plist/plist.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

// Property list files for fixtures, written as the bytes a file holds.

// An XML property list document around `body`, its one root element written as given (so a test can
// also write odd or broken content inside a valid frame).
QByteArray xmlPlist(const QByteArray& body);

// An XML property list whose root is a dictionary of string values, keys in the given order.
QByteArray xmlStringDictionaryPlist(const QList<std::pair<QString, QString>>& entries);

// A libplist node encoded in binary form or as XML; the node stays owned by the caller.
QByteArray encodedPlist(plist_t node, bool binary);

// A binary property list written object by object, for content libplist will not write: strings
// holding U+0000, nesting far deeper than any real file, containers shared or holding themselves.
// Each call adds one object and returns its reference; a reference may name an object added later.
class BinaryPlistWriter {
public:
    int asciiString(const QByteArray& text);
    int utf16String(const QString& text);  // written unit by unit, unpaired surrogates included
    int integer(qint64 value);
    int array(const QList<int>& items);
    int dictionary(const QList<std::pair<int, int>>& keysAndValues);
    // The reference the next added object will get.
    int next() const { return static_cast<int>(objects_.size()); }
    // The whole file with `top` as its root object.
    QByteArray bytes(int top = 0) const;

private:
    int add(QByteArray object);
    QList<QByteArray> objects_;
};

// An XML property list whose root dictionary holds, under "k", `depth` arrays nested one in the other.
QByteArray deepXmlPlist(int depth);
