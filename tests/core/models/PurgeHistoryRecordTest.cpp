#include <gtest/gtest.h>

#include "core/models/PurgeHistoryRecord.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>
#include <limits>

namespace {

PurgeHistoryRecord sampleRecord(double cleanedAt = 123.456789, qint64 size = 8192) {
    return PurgeHistoryRecord{QStringLiteral("rec-1"),
                              QUuid::fromString(QStringLiteral("6f1c2a9e-0b7d-4c3e-9a51-2d8e4f6a7b90")),
                              QStringLiteral("Chrome Cache"),
                              QUrl::fromLocalFile(QStringLiteral("/home/u/Library/Caches/My App/data")),
                              QUrl::fromLocalFile(QStringLiteral("/home/u/.local/share/Trash/files/data")),
                              size,
                              Date{cleanedAt},
                              QStringLiteral("Browser caches")};
}

// A valid stored object, as text, that the failure cases below change one key at a time.
QJsonObject sampleObject() { return sampleRecord().toJson(); }

std::optional<PurgeHistoryRecord> decodeOne(const QByteArray& objectText) {
    return PurgeHistoryRecord::fromJson(QJsonDocument::fromJson("[" + objectText + "]").array().at(0));
}

QByteArray objectText(const QJsonObject& object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }

}  // namespace

TEST(PurgeHistoryRecord, RoundTripKeepsEveryField) {
    const double dates[] = {123.456789,
                            0.1 + 0.2,
                            1.0 / 3.0,
                            7.23456789012345e8,
                            -978307200.000001,
                            0.0,
                            42.0,
                            std::numeric_limits<double>::denorm_min(),
                            1e300};
    const qint64 sizes[] = {0, 1, -1, std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min(),
                            (qint64(1) << 53) + 1};
    QList<PurgeHistoryRecord> records;
    for (double date : dates) records.append(sampleRecord(date));
    for (qint64 size : sizes) records.append(sampleRecord(1.5, size));
    records[1].originalURL = QUrl::fromLocalFile(QStringLiteral("/home/u/Téléchargements/文件 #1%?.zip"));
    records[1].batchID = QUuid::createUuid();

    const auto decoded = decodeHistory(encodeHistory(records));
    ASSERT_TRUE(decoded.has_value());
    ASSERT_EQ(decoded->size(), records.size());
    for (qsizetype i = 0; i < records.size(); ++i) {
        EXPECT_EQ(decoded->at(i), records.at(i)) << i;
        EXPECT_EQ(decoded->at(i).cleanedAt.secondsSince2001, records.at(i).cleanedAt.secondsSince2001) << i;
        EXPECT_EQ(decoded->at(i).originalURL.path(), records.at(i).originalURL.path()) << i;
    }
}

TEST(PurgeHistoryRecord, WritesCompactTextWithEscapedSlashesAndUpperCaseBatch) {
    EXPECT_EQ(encodeHistory({sampleRecord()}),
              QByteArray(R"([{"batchID":"6F1C2A9E-0B7D-4C3E-9A51-2D8E4F6A7B90","categoryLabel":"Browser caches",)"
                         R"("cleanedAt":123.456789,"id":"rec-1","name":"Chrome Cache",)"
                         R"("originalURL":"file:\/\/\/home\/u\/Library\/Caches\/My%20App\/data","sizeBytes":8192,)"
                         R"("trashedURL":"file:\/\/\/home\/u\/.local\/share\/Trash\/files\/data"}])"));

    const QJsonObject object = QJsonDocument::fromJson(encodeHistory({sampleRecord()})).array().at(0).toObject();
    EXPECT_EQ(object.keys(), QStringList({"batchID", "categoryLabel", "cleanedAt", "id", "name", "originalURL",
                                          "sizeBytes", "trashedURL"}));
    EXPECT_EQ(object.value("batchID").toString(), QStringLiteral("6F1C2A9E-0B7D-4C3E-9A51-2D8E4F6A7B90"));
    EXPECT_EQ(object.value("originalURL").toString(),
              QStringLiteral("file:///home/u/Library/Caches/My%20App/data"));
    EXPECT_EQ(object.value("sizeBytes").toInteger(), 8192);
    EXPECT_EQ(encodeHistory({}), QByteArray("[]"));
}

TEST(PurgeHistoryRecord, ReadsPlainAndEscapedSlashesInAnyKeyOrder) {
    const QByteArray text =
        R"([{"sizeBytes":4096,"categoryLabel":"L","cleanedAt":7,"trashedURL":"file:\/\/\/t\/a","id":"x",)"
        R"("originalURL":"file:///h/a%20b","name":"a b","batchID":"6f1c2a9e-0b7d-4c3e-9a51-2d8e4f6a7b90"}])";
    const auto decoded = decodeHistory(text);
    ASSERT_TRUE(decoded.has_value());
    ASSERT_EQ(decoded->size(), 1);
    const PurgeHistoryRecord& r = decoded->first();
    EXPECT_EQ(r.originalURL, QUrl::fromLocalFile("/h/a b"));
    EXPECT_EQ(r.trashedURL, QUrl::fromLocalFile("/t/a"));
    EXPECT_EQ(r.cleanedAt, Date{7.0});
    EXPECT_EQ(r.sizeBytes, 4096);
    // A lower-case batch text reads as the same identity and is written back in upper case.
    EXPECT_EQ(r.batchID, sampleRecord().batchID);
    EXPECT_TRUE(encodeHistory(*decoded).contains("6F1C2A9E-0B7D-4C3E-9A51-2D8E4F6A7B90"));
}

TEST(PurgeHistoryRecord, MissingOrNullBatchGivesEachRecordItsOwnBatch) {
    QJsonObject absent = sampleObject();
    absent.remove("batchID");
    QJsonObject null = sampleObject();
    null.insert("batchID", QJsonValue::Null);
    const auto decoded = decodeHistory(QJsonDocument(QJsonArray{absent, null, absent}).toJson());
    ASSERT_TRUE(decoded.has_value());
    ASSERT_EQ(decoded->size(), 3);
    QSet<QUuid> batches;
    for (const PurgeHistoryRecord& r : *decoded) {
        EXPECT_FALSE(r.batchID.isNull());
        batches.insert(r.batchID);
    }
    EXPECT_EQ(batches.size(), 3);
}

TEST(PurgeHistoryRecord, ExtraKeysAreIgnoredAndDroppedOnRewrite) {
    QJsonObject object = sampleObject();
    object.insert("legacyFlag", true);
    object.insert("note", QJsonObject{{"a", 1}});
    const auto record = PurgeHistoryRecord::fromJson(object);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(*record, sampleRecord());
    EXPECT_EQ(record->toJson(), sampleObject());
}

TEST(PurgeHistoryRecord, IntegralSizesWithinSixtyFourBits) {
    const std::pair<const char*, std::optional<qint64>> cases[] = {
        {"12", 12},
        {"-7", -7},
        {"12.0", 12},
        {"1e3", 1000},
        {"9223372036854775807", std::numeric_limits<qint64>::max()},
        {"-9223372036854775808", std::numeric_limits<qint64>::min()},
        {"9223372036854775808", std::nullopt},
        {"1e19", std::nullopt},
        {"-1e19", std::nullopt},
        {"12.5", std::nullopt},
        {"\"12\"", std::nullopt},
        {"null", std::nullopt},
        {"true", std::nullopt},
        {"[12]", std::nullopt},
    };
    for (const auto& [json, expected] : cases) {
        QByteArray text = objectText(sampleObject());
        text.replace("\"sizeBytes\":8192", "\"sizeBytes\":" + QByteArray(json));
        const auto record = decodeOne(text);
        EXPECT_EQ(record.has_value(), expected.has_value()) << json;
        if (record && expected) {
            EXPECT_EQ(record->sizeBytes, *expected) << json;
        }
    }
}

TEST(PurgeHistoryRecord, EachMalformedFieldFailsTheRecord) {
    struct Case {
        const char* key;
        QJsonValue value;  // Undefined removes the key
    };
    const QJsonValue missing(QJsonValue::Undefined);
    const Case cases[] = {
        {"id", missing},          {"id", QJsonValue::Null},           {"id", 5},
        {"name", missing},        {"name", QJsonValue::Null},         {"name", QJsonArray{}},
        {"originalURL", missing}, {"originalURL", QJsonValue::Null},  {"originalURL", "not a url"},
        {"originalURL", ""},      {"originalURL", 3},                 {"trashedURL", missing},
        {"trashedURL", "%%"},     {"trashedURL", QJsonValue::Null},   {"sizeBytes", missing},
        // A fragment or query would make the location another place than its text shows.
        {"trashedURL", "file:///home/u/.local/sha#re/Trash/files/x"},   {"originalURL", "file:///home/u/x?y"},
        {"sizeBytes", QJsonValue::Null},                              {"cleanedAt", missing},
        {"cleanedAt", QJsonValue::Null},                              {"cleanedAt", "123.5"},
        {"cleanedAt", false},     {"categoryLabel", missing},         {"categoryLabel", QJsonValue::Null},
        {"categoryLabel", 1},     {"batchID", "not-a-uuid"},          {"batchID", ""},
        {"batchID", "{6f1c2a9e-0b7d-4c3e-9a51-2d8e4f6a7b90}"},        {"batchID", "6f1c2a9e0b7d4c3e9a512d8e4f6a7b90"},
        {"batchID", "6f1c2a9e-0b7d-4c3e-9a51-2d8e4f6a7b9g"},          {"batchID", "6f1c2a9e-0b7d-4c3e-9a51-2d8e4f6a7b900"},
        {"batchID", " 6f1c2a9e-0b7d-4c3e-9a51-2d8e4f6a7b9"},          {"batchID", 17},
    };
    for (const Case& c : cases) {
        QJsonObject object = sampleObject();
        if (c.value.isUndefined()) {
            object.remove(c.key);
        } else {
            object.insert(c.key, c.value);
        }
        EXPECT_FALSE(PurgeHistoryRecord::fromJson(object).has_value()) << c.key << " " << objectText(object).data();
        // One failed record fails the whole history.
        EXPECT_FALSE(decodeHistory(QJsonDocument(QJsonArray{sampleObject(), object}).toJson()).has_value()) << c.key;
    }
}

TEST(PurgeHistoryRecord, HistoryTextThatIsNoArrayOfObjectsFails) {
    for (const char* text : {"", "{}", "null", "[1]", "[[]]", "[{}]", "[", "garbage", "\"[]\""})
        EXPECT_FALSE(decodeHistory(QByteArray(text)).has_value()) << text;
    const auto empty = decodeHistory(" [ ] ");
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->isEmpty());
}

TEST(PurgeHistoryRecord, EqualityAndHashCoverEveryField) {
    const PurgeHistoryRecord base = sampleRecord();
    QList<PurgeHistoryRecord> variants(8, base);
    variants[0].id = "rec-2";
    variants[1].batchID = QUuid::createUuid();
    variants[2].name = "other";
    variants[3].originalURL = QUrl::fromLocalFile("/x");
    variants[4].trashedURL = QUrl::fromLocalFile("/y");
    variants[5].sizeBytes = 1;
    variants[6].cleanedAt = Date{123.45678900001};
    variants[7].categoryLabel = "other";
    for (qsizetype i = 0; i < variants.size(); ++i) {
        EXPECT_NE(variants[i], base) << i;
        EXPECT_NE(qHash(variants[i]), qHash(base)) << i;
    }
    EXPECT_EQ(qHash(sampleRecord()), qHash(base));
}
