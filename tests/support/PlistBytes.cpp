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
