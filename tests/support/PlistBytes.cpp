#include "PlistBytes.h"

#include <cstdlib>

QByteArray xmlPlist(const QByteArray& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n" +
           body + "\n</plist>\n";
}

QByteArray xmlStringDictionaryPlist(const QList<std::pair<QString, QString>>& entries) {
    QString dict = QStringLiteral("<dict>\n");
    for (const auto& [key, value] : entries) {
        dict += QStringLiteral("  <key>%1</key>\n  <string>%2</string>\n").arg(key.toHtmlEscaped(), value.toHtmlEscaped());
    }
    dict += QStringLiteral("</dict>");
    return xmlPlist(dict.toUtf8());
}

QByteArray encodedPlist(plist_t node, bool binary) {
    char* bytes = nullptr;
    uint32_t length = 0;
    if (binary) plist_to_bin(node, &bytes, &length);
    else plist_to_xml(node, &bytes, &length);
    QByteArray out(bytes, static_cast<qsizetype>(length));
    std::free(bytes);
    return out;
}

namespace {

void appendBigEndian(QByteArray& out, quint64 value, int width) {
    for (int shift = (width - 1) * 8; shift >= 0; shift -= 8) out.append(static_cast<char>((value >> shift) & 0xFF));
}

// A marker whose low four bits hold `length`, or all set and followed by the length as an integer object.
QByteArray marker(quint8 kind, qsizetype length) {
    QByteArray out;
    if (length < 15) {
        out.append(static_cast<char>((kind << 4) | length));
    } else {
        out.append(static_cast<char>((kind << 4) | 0x0F));
        out.append(static_cast<char>(0x12));
        appendBigEndian(out, static_cast<quint64>(length), 4);
    }
    return out;
}

constexpr int kRefBytes = 4;

}  // namespace

int BinaryPlistWriter::add(QByteArray object) {
    objects_.append(std::move(object));
    return static_cast<int>(objects_.size()) - 1;
}

int BinaryPlistWriter::asciiString(const QByteArray& text) { return add(marker(0x5, text.size()) + text); }

int BinaryPlistWriter::utf16String(const QString& text) {
    QByteArray out = marker(0x6, text.size());
    for (const QChar c : text) appendBigEndian(out, c.unicode(), 2);
    return add(out);
}

int BinaryPlistWriter::integer(qint64 value) {
    QByteArray out(1, static_cast<char>(0x13));
    appendBigEndian(out, static_cast<quint64>(value), 8);
    return add(out);
}

int BinaryPlistWriter::array(const QList<int>& items) {
    QByteArray out = marker(0xA, items.size());
    for (int item : items) appendBigEndian(out, static_cast<quint64>(item), kRefBytes);
    return add(out);
}

int BinaryPlistWriter::dictionary(const QList<std::pair<int, int>>& keysAndValues) {
    QByteArray out = marker(0xD, keysAndValues.size());
    for (const auto& [key, value] : keysAndValues) appendBigEndian(out, static_cast<quint64>(key), kRefBytes);
    for (const auto& [key, value] : keysAndValues) appendBigEndian(out, static_cast<quint64>(value), kRefBytes);
    return add(out);
}

QByteArray BinaryPlistWriter::bytes(int top) const {
    QByteArray out("bplist00");
    QList<quint64> offsets;
    for (const QByteArray& object : objects_) {
        offsets.append(static_cast<quint64>(out.size()));
        out += object;
    }
    const quint64 table = static_cast<quint64>(out.size());
    constexpr int kOffsetBytes = 4;
    for (quint64 offset : offsets) appendBigEndian(out, offset, kOffsetBytes);
    out += QByteArray(6, '\0');
    out.append(static_cast<char>(kOffsetBytes));
    out.append(static_cast<char>(kRefBytes));
    appendBigEndian(out, static_cast<quint64>(objects_.size()), 8);
    appendBigEndian(out, static_cast<quint64>(top), 8);
    appendBigEndian(out, table, 8);
    return out;
}

QByteArray deepXmlPlist(int depth) {
    return xmlPlist("<dict><key>k</key>" + QByteArray("<array>").repeated(depth) + QByteArray("</array>").repeated(depth) +
                    "</dict>");
}
