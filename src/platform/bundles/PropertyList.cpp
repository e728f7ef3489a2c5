#include "platform/bundles/PropertyList.h"

#include "platform/bundles/BinaryPropertyList.h"
#include "platform/bundles/PropertyListLimits.h"
#include "platform/bundles/XmlPropertyList.h"
#include "platform/files/RegularFileRead.h"

namespace PropertyList {

std::optional<QVariantMap> parseDictionary(const QByteArray& bytes) {
    if (bytes.isEmpty() || bytes.size() > PropertyListLimits::kMaxFileBytes) return std::nullopt;
    const std::optional<QVariant> root =
        BinaryPropertyList::looksBinary(bytes) ? BinaryPropertyList::parse(bytes) : XmlPropertyList::parse(bytes);
    if (!root || root->typeId() != QMetaType::QVariantMap) return std::nullopt;
    return root->toMap();
}

std::optional<QVariantMap> readDictionary(const QString& path) {
    const std::optional<QByteArray> bytes = RegularFileRead::readAll(path, PropertyListLimits::kMaxFileBytes);
    if (!bytes) return std::nullopt;
    return parseDictionary(*bytes);
}

std::optional<QString> stringValue(const QVariantMap& dictionary, const QString& key) {
    const auto it = dictionary.constFind(key);
    if (it == dictionary.constEnd() || it->typeId() != QMetaType::QString) return std::nullopt;
    return it->toString();
}

std::optional<QString> readString(const QString& path, const QString& key) {
    const auto dictionary = readDictionary(path);
    if (!dictionary) return std::nullopt;
    return stringValue(*dictionary, key);
}

}  // namespace PropertyList
