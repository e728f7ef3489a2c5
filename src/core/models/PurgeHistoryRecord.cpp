#include "core/models/PurgeHistoryRecord.h"

#include "platform/Paths.h"

#include <QHashFunctions>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Only the canonical 8-4-4-4-12 form (either case); QUuid::fromString alone would also take braces.
std::optional<QUuid> parseCanonicalUuid(const QString& text) {
    if (text.size() != 36) return std::nullopt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != u'-') return std::nullopt;
        } else if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'))) {
            return std::nullopt;
        }
    }
    return QUuid::fromString(text);
}

// An integral number within 64 bits. toInteger gives its fallback for a fraction or an out-of-range
// double, so two different fallbacks agree only when the number really converted.
std::optional<qint64> integral(const QJsonValue& value) {
    if (!value.isDouble()) return std::nullopt;
    const qint64 a = value.toInteger(0);
    const qint64 b = value.toInteger(1);
    if (a != b) return std::nullopt;
    return a;
}

std::optional<QString> string(const QJsonObject& object, QLatin1String key) {
    const QJsonValue value = object.value(key);
    if (!value.isString()) return std::nullopt;
    return value.toString();
}

std::optional<QUrl> location(const QJsonObject& object, QLatin1String key) {
    const std::optional<QString> text = string(object, key);
    if (!text) return std::nullopt;
    return Paths::parseUrlText(*text);
}

}  // namespace

QJsonObject PurgeHistoryRecord::toJson() const {
    QJsonObject object;
    object.insert(QLatin1String("id"), id);
    object.insert(QLatin1String("batchID"), batchID.toString(QUuid::WithoutBraces).toUpper());
    object.insert(QLatin1String("name"), name);
    object.insert(QLatin1String("originalURL"), Paths::urlText(originalURL));
    object.insert(QLatin1String("trashedURL"), Paths::urlText(trashedURL));
    object.insert(QLatin1String("sizeBytes"), sizeBytes);
    object.insert(QLatin1String("cleanedAt"), cleanedAt.secondsSince2001);
    object.insert(QLatin1String("categoryLabel"), categoryLabel);
    return object;
}

std::optional<PurgeHistoryRecord> PurgeHistoryRecord::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    PurgeHistoryRecord record;

    const auto id = string(object, QLatin1String("id"));
    if (!id) return std::nullopt;
    record.id = *id;

    const QJsonValue batch = object.value(QLatin1String("batchID"));
    if (batch.isUndefined() || batch.isNull()) {
        // Records written before batches existed each become a batch of their own.
        record.batchID = QUuid::createUuid();
    } else {
        if (!batch.isString()) return std::nullopt;
        const auto uuid = parseCanonicalUuid(batch.toString());
        if (!uuid) return std::nullopt;
        record.batchID = *uuid;
    }

    const auto name = string(object, QLatin1String("name"));
    const auto original = location(object, QLatin1String("originalURL"));
    const auto trashed = location(object, QLatin1String("trashedURL"));
    const auto size = integral(object.value(QLatin1String("sizeBytes")));
    const QJsonValue cleanedAt = object.value(QLatin1String("cleanedAt"));
    const auto label = string(object, QLatin1String("categoryLabel"));
    if (!name || !original || !trashed || !size || !cleanedAt.isDouble() || !label) return std::nullopt;

    record.name = *name;
    record.originalURL = *original;
    record.trashedURL = *trashed;
    record.sizeBytes = *size;
    record.cleanedAt = Date{cleanedAt.toDouble()};
    record.categoryLabel = *label;
    return record;
}

size_t qHash(const PurgeHistoryRecord& r, size_t seed) {
    return qHashMulti(seed, r.id, r.batchID, r.name, r.originalURL, r.trashedURL, r.sizeBytes, r.cleanedAt,
                      r.categoryLabel);
}

QByteArray encodeHistory(const QList<PurgeHistoryRecord>& records) {
    QJsonArray array;
    for (const PurgeHistoryRecord& record : records) array.append(record.toJson());
    // A "/" can only occur inside a JSON string, so escaping every one keeps the document valid.
    return QJsonDocument(array).toJson(QJsonDocument::Compact).replace("/", "\\/");
}

std::optional<QList<PurgeHistoryRecord>> decodeHistory(const QByteArray& json) {
    DecodedHistory decoded = decodeReadableRecords(json);
    if (!decoded.whole) return std::nullopt;
    return std::move(decoded.records);
}

namespace {

bool isJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The objects at the top of an array whose text breaks off (a write or a copy cut short) or is damaged
// after them: every element that is a whole object, up to the first that is not.
QList<QByteArray> leadingObjects(const QByteArray& json) {
    QList<QByteArray> objects;
    qsizetype i = 0;
    const qsizetype n = json.size();
    auto skipSpace = [&] {
        while (i < n && isJsonSpace(json[i])) ++i;
    };
    skipSpace();
    if (i >= n || json[i] != '[') return objects;
    ++i;
    for (;;) {
        skipSpace();
        if (i < n && json[i] == ',' && !objects.isEmpty()) {
            ++i;
            skipSpace();
        }
        if (i >= n || json[i] != '{') return objects;
        const qsizetype start = i;
        int depth = 0;
        bool inString = false;
        for (; i < n; ++i) {
            const char c = json[i];
            if (inString) {
                if (c == '\\') ++i;
                else if (c == '"') inString = false;
            } else if (c == '"') {
                inString = true;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if ((c == '}' || c == ']') && --depth == 0) {
                break;
            }
        }
        if (i >= n) return objects;  // the last one breaks off
        ++i;
        objects.append(json.mid(start, i - start));
    }
}

}  // namespace

DecodedHistory decodeReadableRecords(const QByteArray& json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        // Not a whole document: the records before the break can still be read.
        DecodedHistory salvaged{{}, false};
        for (const QByteArray& text : leadingObjects(json)) {
            const QJsonDocument one = QJsonDocument::fromJson(text);
            auto record = PurgeHistoryRecord::fromJson(one.isObject() ? QJsonValue(one.object()) : QJsonValue());
            if (record) salvaged.records.append(std::move(*record));
        }
        return salvaged;
    }
    if (!document.isArray()) return {{}, false};
    const QJsonArray array = document.array();
    DecodedHistory decoded;
    decoded.records.reserve(array.size());
    for (const QJsonValue& value : array) {
        auto record = PurgeHistoryRecord::fromJson(value);
        if (record) decoded.records.append(std::move(*record));
        else decoded.whole = false;
    }
    return decoded;
}
