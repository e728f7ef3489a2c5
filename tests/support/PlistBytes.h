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
