#pragma once

#include "platform/Date.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QUrl>
#include <QUuid>
#include <QtGlobal>
#include <optional>

// One item that a purge moved into the Trash. Every record of one purge shares its batchID.
struct PurgeHistoryRecord {
    QString id;
    QUuid batchID;
    QString name;
    QUrl originalURL;
    QUrl trashedURL;
    qint64 sizeBytes = 0;
    Date cleanedAt;
    QString categoryLabel;

    // All eight keys: batchID as upper-case canonical text, locations as percent-encoded URL text,
    // cleanedAt as seconds since 2001.
    QJsonObject toJson() const;
    // None when `value` is no object, a required key is missing, null or of the wrong type, batchID is
    // present but not a canonical UUID, a location does not parse, or sizeBytes is not an integral
    // number within 64 bits. An absent or null batchID gets a fresh random one. Extra keys are ignored.
    static std::optional<PurgeHistoryRecord> fromJson(const QJsonValue& value);

    bool operator==(const PurgeHistoryRecord&) const = default;
};

size_t qHash(const PurgeHistoryRecord& record, size_t seed = 0);

// The stored form of a history: a compact JSON array of records with every "/" written as "\/".
QByteArray encodeHistory(const QList<PurgeHistoryRecord>& records);
// None when the text is no JSON array or any one record fails to decode.
std::optional<QList<PurgeHistoryRecord>> decodeHistory(const QByteArray& json);

// Every record of a JSON array that decodes, in order, and whether any element did not. Of a text that
// breaks off (cut short), the whole records before the break.
struct DecodedHistory {
    QList<PurgeHistoryRecord> records;
    bool whole = true;  // false: the text is no JSON array, or some element is no readable record
};
DecodedHistory decodeReadableRecords(const QByteArray& json);
