#include "platform/bundles/XmlPropertyList.h"

#include <QDateTime>
#include <QVariantList>
#include <QVariantMap>
#include <QXmlStreamReader>

#include "platform/bundles/PropertyListDate.h"
#include "platform/bundles/PropertyListLimits.h"

namespace XmlPropertyList {
namespace {

class Reader {
public:
    explicit Reader(const QByteArray& bytes) : xml_(bytes) {}

    std::optional<QVariant> read() {
        if (!xml_.readNextStartElement()) return std::nullopt;
        if (xml_.name() == QLatin1String("plist") && !xml_.readNextStartElement()) return std::nullopt;
        std::optional<QVariant> root = value(0);
        if (!root) return std::nullopt;
        // The rest must still be well formed: a cut-off file is not read.
        while (!xml_.atEnd()) xml_.readNext();
        if (xml_.hasError()) return std::nullopt;
        return root;
    }

private:
    // The text of the current element, which holds nothing but text.
    std::optional<QString> elementText() {
        QString text = xml_.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (xml_.hasError() || !PropertyListLimits::isAcceptableText(text)) return std::nullopt;
        return text;
    }

    // The value whose start element was just read; afterwards its end element has been read.
    std::optional<QVariant> value(int depth) {
        if (++values_ > PropertyListLimits::kMaxValues) return std::nullopt;
        const QStringView name = xml_.name();
        if (name == QLatin1String("dict")) return dictionary(depth);
        if (name == QLatin1String("array")) return array(depth);
        if (name == QLatin1String("true") || name == QLatin1String("false")) {
            const bool truth = name == QLatin1String("true");
            if (!elementText()) return std::nullopt;
            return QVariant(truth);
        }
        const QString kind = name.toString();
        std::optional<QString> text = elementText();
        if (!text) return std::nullopt;
        if (kind == QLatin1String("string")) return QVariant(std::move(*text));
        if (kind == QLatin1String("integer")) return integer(text->trimmed());
        if (kind == QLatin1String("real")) {
            bool ok = false;
            const double real = text->trimmed().toDouble(&ok);
            if (!ok) return std::nullopt;
            return QVariant(real);
        }
        if (kind == QLatin1String("data")) return QVariant(QByteArray::fromBase64(text->toLatin1()));
        if (kind == QLatin1String("date")) {
            QDateTime date = QDateTime::fromString(text->trimmed(), Qt::ISODate);
            if (!date.isValid()) return std::nullopt;
            return QVariant(date.toUTC());
        }
        return std::nullopt;
    }

    // Decimal, or hexadecimal after "0x"; values above the signed range keep their bit pattern.
    static std::optional<QVariant> integer(const QString& text) {
        bool ok = false;
        const qint64 value = text.toLongLong(&ok, 10);
        if (ok) return QVariant(value);
        const quint64 large = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)
                                  ? text.mid(2).toULongLong(&ok, 16)
                                  : text.toULongLong(&ok, 10);
        if (!ok) return std::nullopt;
        return QVariant(static_cast<qint64>(large));
    }

    std::optional<QVariant> array(int depth) {
        if (depth >= PropertyListLimits::kMaxDepth) return std::nullopt;
        QVariantList list;
        while (xml_.readNextStartElement()) {
            auto item = value(depth + 1);
            if (!item) return std::nullopt;
            list.append(std::move(*item));
        }
        if (xml_.hasError()) return std::nullopt;
        return QVariant(std::move(list));
    }

    // <key> and value elements in turn.
    std::optional<QVariant> dictionary(int depth) {
        if (depth >= PropertyListLimits::kMaxDepth) return std::nullopt;
        QVariantMap map;
        while (xml_.readNextStartElement()) {
            if (xml_.name() != QLatin1String("key")) return std::nullopt;
            std::optional<QString> key = elementText();
            if (!key || !xml_.readNextStartElement()) return std::nullopt;
            auto item = value(depth + 1);
            if (!item) return std::nullopt;
            map.insert(std::move(*key), std::move(*item));
        }
        if (xml_.hasError()) return std::nullopt;
        return QVariant(std::move(map));
    }

    QXmlStreamReader xml_;
    qsizetype values_ = 0;
};

}  // namespace

std::optional<QVariant> parse(const QByteArray& bytes) { return Reader(bytes).read(); }

}  // namespace XmlPropertyList
