#include <gtest/gtest.h>

#include "platform/trash/TrashInfo.h"
#include "platform/trash/TrashNames.h"

TEST(TrashInfo, EncodedTextReadsBack) {
    const Date when = Date::fromUnixSeconds(1'712'345'678);
    for (const QString& path : {QStringLiteral("/home/u/a b/c.txt"), QStringLiteral("/home/u/文件%41"),
                               QStringLiteral("/home/u/line\nbreak"), QStringLiteral("/x/=;#[]")}) {
        const auto decoded = TrashInfoFormat::decode(TrashInfoFormat::encode(path, when));
        ASSERT_TRUE(decoded.has_value()) << path.toStdString();
        EXPECT_EQ(decoded->originalPath, path);
        EXPECT_EQ(decoded->deletionDate, when);
    }
}

TEST(TrashInfo, ReadsWhatOtherProgramsWriteAndRejectsTheRest) {
    const struct {
        const char* text;
        std::optional<QString> path;
        bool hasDate;
    } cases[] = {
        {"[Trash Info]\nPath=/a/b%20c\nDeletionDate=2024-03-01T10:20:30\n", "/a/b c", true},
        {"# comment\n[Trash Info]\r\nDeletionDate=2024-03-01T10:20:30\r\nPath=/a\r\n", "/a", true},
        {"[Trash Info]\nPath=/a\nDeletionDate=yesterday\n", "/a", false},
        {"[Other]\nPath=/a\n[Trash Info]\nPath=/b\n", "/b", false},
        {"[Trash Info]\nDeletionDate=2024-03-01T10:20:30\n", std::nullopt, false},
        {"Path=/a\n", std::nullopt, false},
        {"", std::nullopt, false},
    };
    for (const auto& c : cases) {
        const auto decoded = TrashInfoFormat::decode(c.text);
        ASSERT_EQ(decoded.has_value(), c.path.has_value()) << c.text;
        if (!decoded) continue;
        EXPECT_EQ(decoded->originalPath, *c.path) << c.text;
        EXPECT_EQ(decoded->deletionDate.has_value(), c.hasDate) << c.text;
    }
}

TEST(TrashNames, NumbersGoBeforeTheExtensionAndLongNamesFit) {
    const struct {
        const char* name;
        int n;
        const char* expected;
    } cases[] = {
        {"report.pdf", 1, "report.pdf"},   {"report.pdf", 2, "report (2).pdf"},
        {"archive.tar.gz", 12, "archive.tar (12).gz"}, {"Photos", 3, "Photos (3)"},
        {".bashrc", 2, ".bashrc (2)"},     {"name.", 2, "name. (2)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TrashNames::candidate(QString::fromUtf8(c.name), c.n), QString::fromUtf8(c.expected)) << c.name;
    }
    const QString longName = QString(120, QChar(0x6587)) + QStringLiteral(".txt");  // 3 bytes each in UTF-8
    const QString fitted = TrashNames::candidate(longName, 7);
    EXPECT_LE(fitted.toUtf8().size() + 10, 255);
    EXPECT_TRUE(fitted.endsWith(" (7).txt"));
    EXPECT_TRUE(fitted.startsWith(QString(10, QChar(0x6587))));
}
