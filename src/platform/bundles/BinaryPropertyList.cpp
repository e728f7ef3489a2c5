#include "platform/bundles/BinaryPropertyList.h"

#include <QDateTime>
#include <QVariantList>
#include <QVariantMap>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "platform/bundles/PropertyListDate.h"
#include "platform/bundles/PropertyListLimits.h"

namespace BinaryPropertyList {
namespace {

constexpr qsizetype kHeaderBytes = 8;
constexpr qsizetype kTrailerBytes = 32;

// Object markers: the high four bits name the kind, the low four bits a size or a length.
enum Kind : quint8 {
    kSimple = 0x0,  // 0x08 false, 0x09 true
    kInteger = 0x1,
    kReal = 0x2,
    kDate = 0x3,
    kData = 0x4,
    kAsciiString = 0x5,
    kUtf16String = 0x6,
    kUid = 0x8,
    kArray = 0xA,
    kDictionary = 0xD,
};

class Reader {
public:
    explicit Reader(const QByteArray& bytes)
        : data_(reinterpret_cast<const quint8*>(bytes.constData())), size_(bytes.size()) {}

    std::optional<QVariant> read() {
        if (!readTrailer()) return std::nullopt;
        return object(topObject_, 0);
    }

private:
    // A big-endian unsigned number of `width` bytes (1 to 8) at `pos`, inside [0, end).
    std::optional<quint64> number(qsizetype pos, qsizetype width, qsizetype end) const {
        if (width < 1 || width > 8 || pos < 0 || pos > end - width) return std::nullopt;
        quint64 value = 0;
        for (qsizetype i = 0; i < width; ++i) value = (value << 8) | data_[pos + i];
        return value;
    }

    bool readTrailer() {
        if (size_ < kHeaderBytes + 1 + kTrailerBytes) return false;
        const qsizetype trailer = size_ - kTrailerBytes;
        offsetWidth_ = data_[trailer + 6];
        refWidth_ = data_[trailer + 7];
        const auto count = number(trailer + 8, 8, size_);
        const auto top = number(trailer + 16, 8, size_);
        const auto table = number(trailer + 24, 8, size_);
        if (!count || !top || !table) return false;
        if (offsetWidth_ < 1 || offsetWidth_ > 8 || refWidth_ < 1 || refWidth_ > 8) return false;
        // Every object takes at least one byte between the header and the offset table.
        if (*table < static_cast<quint64>(kHeaderBytes) || *table > static_cast<quint64>(trailer)) return false;
        if (*count == 0 || *count > *table - kHeaderBytes || *top >= *count) return false;
        if (*count > static_cast<quint64>(trailer - static_cast<qsizetype>(*table)) / offsetWidth_) return false;
        objectCount_ = *count;
        topObject_ = *top;
        offsetTable_ = static_cast<qsizetype>(*table);
        return true;
    }

    // Where object `ref` starts; its bytes all lie before the offset table.
    std::optional<qsizetype> objectOffset(quint64 ref) const {
        if (ref >= objectCount_) return std::nullopt;
        const auto offset = number(offsetTable_ + static_cast<qsizetype>(ref) * offsetWidth_, offsetWidth_,
                                   size_ - kTrailerBytes);
        if (!offset || *offset < static_cast<quint64>(kHeaderBytes) || *offset >= static_cast<quint64>(offsetTable_)) {
            return std::nullopt;
        }
        return static_cast<qsizetype>(*offset);
    }

    // The length of a string, data, array or dictionary object whose marker is at `offset`: the low
    // bits of the marker, or an integer object after it when they are all set. `start` is where the
    // object's contents begin. The contents of `length` items of `unit` bytes must fit before the
    // offset table.
    bool lengthAndStart(qsizetype offset, qsizetype unit, qsizetype& length, qsizetype& start) const {
        const quint8 low = data_[offset] & 0x0F;
        start = offset + 1;
        quint64 count = low;
        if (low == 0x0F) {
            if (start >= offsetTable_) return false;
            const quint8 marker = data_[start];
            if ((marker >> 4) != kInteger || (marker & 0x0F) > 3) return false;
            const qsizetype width = qsizetype(1) << (marker & 0x0F);
            const auto value = number(start + 1, width, offsetTable_);
            if (!value) return false;
            count = *value;
            start += 1 + width;
        }
        if (count > static_cast<quint64>(offsetTable_ - start) / static_cast<quint64>(unit)) return false;
        length = static_cast<qsizetype>(count);
        return true;
    }

    bool countValue() { return ++values_ <= PropertyListLimits::kMaxValues; }

    std::optional<QString> text(quint64 ref) {
        const auto offset = objectOffset(ref);
        if (!offset) return std::nullopt;
        const quint8 kind = data_[*offset] >> 4;
        qsizetype length = 0;
        qsizetype start = 0;
        QString out;
        if (kind == kAsciiString) {
            if (!lengthAndStart(*offset, 1, length, start)) return std::nullopt;
            out = QString::fromLatin1(reinterpret_cast<const char*>(data_ + start), length);
        } else if (kind == kUtf16String) {
            if (!lengthAndStart(*offset, 2, length, start)) return std::nullopt;
            out.resize(length);
            for (qsizetype i = 0; i < length; ++i) {
                out[i] = QChar(static_cast<char16_t>((data_[start + 2 * i] << 8) | data_[start + 2 * i + 1]));
            }
        } else {
            return std::nullopt;
        }
        if (!PropertyListLimits::isAcceptableText(out)) return std::nullopt;
        return out;
    }

    std::optional<QVariant> object(quint64 ref, int depth) {
        if (!countValue()) return std::nullopt;
        const auto offset = objectOffset(ref);
        if (!offset) return std::nullopt;
        const quint8 marker = data_[*offset];
        const quint8 low = marker & 0x0F;
        qsizetype length = 0;
        qsizetype start = 0;
        switch (marker >> 4) {
        case kSimple:
            if (marker == 0x08) return QVariant(false);
            if (marker == 0x09) return QVariant(true);
            return std::nullopt;
        case kInteger: {
            // 1, 2, 4 or 8 bytes; a 16-byte integer keeps its low 64 bits, as a 64-bit reader would.
            if (low > 4) return std::nullopt;
            const qsizetype width = qsizetype(1) << low;
            const auto value = number(*offset + 1 + (width > 8 ? width - 8 : 0), std::min<qsizetype>(width, 8),
                                      offsetTable_);
            if (!value) return std::nullopt;
            return QVariant(static_cast<qint64>(*value));
        }
        case kReal: {
            if (low != 2 && low != 3) return std::nullopt;
            const auto value = number(*offset + 1, qsizetype(1) << low, offsetTable_);
            if (!value) return std::nullopt;
            if (low == 2) return QVariant(static_cast<double>(std::bit_cast<float>(static_cast<quint32>(*value))));
            return QVariant(std::bit_cast<double>(*value));
        }
        case kDate: {
            if (low != 3) return std::nullopt;
            const auto value = number(*offset + 1, 8, offsetTable_);
            if (!value) return std::nullopt;
            return QVariant(PropertyListDate::fromSecondsSince2001(std::bit_cast<double>(*value)));
        }
        case kData:
            if (!lengthAndStart(*offset, 1, length, start)) return std::nullopt;
            return QVariant(QByteArray(reinterpret_cast<const char*>(data_ + start), length));
        case kAsciiString:
        case kUtf16String: {
            auto value = text(ref);
            if (!value) return std::nullopt;
            return QVariant(std::move(*value));
        }
        case kUid: {
            const auto value = number(*offset + 1, low + 1, offsetTable_);
            if (!value) return std::nullopt;
            return QVariant(static_cast<quint64>(*value));
        }
        case kArray: {
            if (depth >= PropertyListLimits::kMaxDepth) return std::nullopt;
            if (!lengthAndStart(*offset, refWidth_, length, start)) return std::nullopt;
            QVariantList list;
            list.reserve(length);
            for (qsizetype i = 0; i < length; ++i) {
                const auto item = number(start + i * refWidth_, refWidth_, offsetTable_);
                if (!item) return std::nullopt;
                auto value = object(*item, depth + 1);
                if (!value) return std::nullopt;
                list.append(std::move(*value));
            }
            return QVariant(std::move(list));
        }
        case kDictionary: {
            if (depth >= PropertyListLimits::kMaxDepth) return std::nullopt;
            // Key references, then as many value references.
            if (!lengthAndStart(*offset, 2 * qsizetype(refWidth_), length, start)) return std::nullopt;
            QVariantMap map;
            for (qsizetype i = 0; i < length; ++i) {
                const auto keyRef = number(start + i * refWidth_, refWidth_, offsetTable_);
                const auto valueRef = number(start + (length + i) * refWidth_, refWidth_, offsetTable_);
                if (!keyRef || !valueRef || !countValue()) return std::nullopt;
                auto key = text(*keyRef);
                if (!key) return std::nullopt;
                auto value = object(*valueRef, depth + 1);
                if (!value) return std::nullopt;
                map.insert(std::move(*key), std::move(*value));
            }
            return QVariant(std::move(map));
        }
        default:
            return std::nullopt;
        }
    }

    const quint8* data_;
    qsizetype size_;
    int offsetWidth_ = 0;
    int refWidth_ = 0;
    quint64 objectCount_ = 0;
    quint64 topObject_ = 0;
    qsizetype offsetTable_ = 0;
    qsizetype values_ = 0;
};

}  // namespace

bool looksBinary(const QByteArray& bytes) { return bytes.startsWith("bplist00"); }

std::optional<QVariant> parse(const QByteArray& bytes) {
    if (!looksBinary(bytes)) return std::nullopt;
    return Reader(bytes).read();
}

}  // namespace BinaryPropertyList
