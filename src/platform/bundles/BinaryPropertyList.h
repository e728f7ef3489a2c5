#pragma once

#include <QByteArray>
#include <QVariant>
#include <optional>

// Our own reader of the binary property-list form ("bplist00"), bounded in every direction: object
// references and lengths are checked against the file, nesting stops at PropertyListLimits::kMaxDepth
// (a container that refers back to itself ends there too), the number of values produced is capped,
// and strings or keys holding U+0000 or broken UTF-16 make the file unreadable. Values become Qt values
// as PropertyList::readDictionary describes; a dictionary key must be a string.
namespace BinaryPropertyList {

// Whether the bytes claim to be a binary property list (their first eight bytes).
bool looksBinary(const QByteArray& bytes);

// The root value; none when the bytes break the form or a limit.
std::optional<QVariant> parse(const QByteArray& bytes);

}  // namespace BinaryPropertyList
