#pragma once

#include <QByteArray>
#include <QVariant>
#include <optional>

// Our own reader of the XML property-list form, on QXmlStreamReader (which keeps its own tag stack, so
// no input nests it deeper into the call stack). Nesting of containers stops at
// PropertyListLimits::kMaxDepth, values are capped, strings and keys must be acceptable text, and the
// document must be well formed to its end. A document without a <plist> element around its value is
// read too. Values become Qt values as PropertyList::readDictionary describes.
namespace XmlPropertyList {

// The root value; none when the bytes are not such a document or break a limit.
std::optional<QVariant> parse(const QByteArray& bytes);

}  // namespace XmlPropertyList
