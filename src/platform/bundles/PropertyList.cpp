#include "platform/bundles/PropertyList.h"

#include <QDateTime>
#include <QFile>
#include <QVariantList>
#include <cstdlib>
#include <limits>
#include <memory>
#include <plist/plist.h>

namespace PropertyList {
namespace {

// Information files are small; anything bigger is not one we want to parse.
constexpr qint64 kMaxPlistBytes = 16 * 1024 * 1024;

// Seconds between the Unix epoch and 2001-01-01, the epoch property-list dates count from.
constexpr qint64 kPlistEpochOffset = 978307200;

struct PlistDeleter {
    void operator()(void* node) const { plist_free(static_cast<plist_t>(node)); }
};

QString takeString(char* text) {
    if (text == nullptr) return QString();
    QString out = QString::fromUtf8(text);
    std::free(text);
    return out;
}

QVariant convert(plist_t node, int depth);

QVariantMap convertDictionary(plist_t node, int depth) {
    QVariantMap map;
    plist_dict_iter it = nullptr;
    plist_dict_new_iter(node, &it);
    if (it == nullptr) return map;
    for (;;) {
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(node, it, &key, &value);
        if (key == nullptr) break;
        map.insert(takeString(key), convert(value, depth + 1));
    }
    std::free(it);
    return map;
}

QVariant convert(plist_t node, int depth) {
    // Deeply nested input is not a real information file; stop rather than exhaust the stack.
    if (node == nullptr || depth > 64) return QVariant();
    switch (plist_get_node_type(node)) {
    case PLIST_STRING: {
        char* text = nullptr;
        plist_get_string_val(node, &text);
        return takeString(text);
    }
    case PLIST_BOOLEAN: {
        uint8_t value = 0;
        plist_get_bool_val(node, &value);
        return value != 0;
    }
    case PLIST_UINT: {
        uint64_t value = 0;
        plist_get_uint_val(node, &value);
        // libplist keeps negative integers as their two's complement bit pattern.
        return static_cast<qint64>(value);
    }
    case PLIST_REAL: {
        double value = 0;
        plist_get_real_val(node, &value);
        return value;
    }
    case PLIST_DATA: {
        char* bytes = nullptr;
        uint64_t length = 0;
        plist_get_data_val(node, &bytes, &length);
        QByteArray out(bytes, static_cast<qsizetype>(length));
        std::free(bytes);
        return out;
    }
    case PLIST_DATE: {
        int32_t sec = 0;
        int32_t usec = 0;
        plist_get_date_val(node, &sec, &usec);
        const qint64 ms = (static_cast<qint64>(sec) + kPlistEpochOffset) * 1000 + usec / 1000;
        return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
    }
    case PLIST_ARRAY: {
        QVariantList list;
        const uint32_t size = plist_array_get_size(node);
        list.reserve(static_cast<qsizetype>(size));
        for (uint32_t i = 0; i < size; ++i) list.append(convert(plist_array_get_item(node, i), depth + 1));
        return list;
    }
    case PLIST_DICT:
        return convertDictionary(node, depth);
    case PLIST_UID: {
        uint64_t value = 0;
        plist_get_uid_val(node, &value);
        return static_cast<quint64>(value);
    }
    default:
        return QVariant();
    }
}

}  // namespace

std::optional<QVariantMap> parseDictionary(const QByteArray& bytes) {
    if (bytes.isEmpty() || bytes.size() > kMaxPlistBytes) return std::nullopt;
    plist_t root = nullptr;
    plist_from_memory(bytes.constData(), static_cast<uint32_t>(bytes.size()), &root);
    std::unique_ptr<void, PlistDeleter> owner(root);
    if (root == nullptr || plist_get_node_type(root) != PLIST_DICT) return std::nullopt;
    return convertDictionary(root, 0);
}

std::optional<QVariantMap> readDictionary(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    if (file.size() > kMaxPlistBytes) return std::nullopt;
    return parseDictionary(file.read(kMaxPlistBytes + 1));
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
